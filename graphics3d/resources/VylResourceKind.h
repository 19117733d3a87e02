#pragma once

#include <cstdint>

// The kinds of the resources list: what a resource's file holds and how the
// manager makes its object. The numbers and names are those of the list file.
namespace VylResourceKind {

constexpr int32_t Unknown = -1;
constexpr int32_t Mesh = 0;
constexpr int32_t Texture = 1;
constexpr int32_t Scene = 2;
constexpr int32_t Sound = 3;
constexpr int32_t Music = 4;
constexpr int32_t MusicStream = 5;
constexpr int32_t Particles = 6;
constexpr int32_t Font = 7;
constexpr int32_t FontInfo = 8;
constexpr int32_t FontInfoSet = 9;
constexpr int32_t MeshAnimFrames = 10;
constexpr int32_t TextureAnimFrames = 11;
constexpr int32_t TimeLine = 12;
constexpr int32_t Count = 13;

}  // namespace VylResourceKind
