#pragma once

#include <cstdint>

// How large an image the program reads. Every image it reads becomes a GL
// texture, so a file that asks for more than the GL can hold is refused
// before its pixels are decoded; readers that run without a context (tools,
// fuzzers) get the fixed bound.
namespace host {

// The fixed bound on either side: four times the show's largest picture,
// and small enough that decoding and mipmap building take seconds, not
// minutes, on a software renderer.
constexpr uint32_t SafeImageSide = 4096;

// GL_MAX_TEXTURE_SIZE of the current GL context, held to SafeImageSide;
// SafeImageSide when no context is current.
uint32_t largestImageSide();

}  // namespace host
