#pragma once

#include <cstdint>

// What `VylObject::typeId` answers: the kinds the engine tells apart without RTTI.
namespace VylTypeId {
constexpr int32_t Plain = 0;
constexpr int32_t Updater = 1;
constexpr int32_t Object3D = 2;
constexpr int32_t Camera = 3;
constexpr int32_t TimeLine = 4;
constexpr int32_t Scene = 5;
}
