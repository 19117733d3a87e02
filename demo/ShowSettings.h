#pragma once

#include <cstdint>

#include "demo/AppPreferences.h"

// The preferences the show reads while it runs; without preferences the
// show is silent, without counter and without report.
namespace ShowSettings {

constexpr int32_t SoundOff = 0;

inline int32_t soundMode()
{
    const AppPreferences* preferences = AppPreferences::shared();
    return preferences ? preferences->soundMode() : SoundOff;
}

inline bool reportOn()
{
    const AppPreferences* preferences = AppPreferences::shared();
    return preferences && preferences->isReportEnabled();
}

inline bool counterOn()
{
    const AppPreferences* preferences = AppPreferences::shared();
    return preferences && preferences->isFpsCounterEnabled();
}

}  // namespace ShowSettings
