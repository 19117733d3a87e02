#pragma once

#include <cstdint>

// Fixed times on the show's time line (seconds from the first frame of its
// first part), each in the part with that state.
namespace showmoments {

struct Moment {
    int32_t state;
    double seconds;
    const char* name;
};

// The middle of each 3D part.
constexpr Moment kPartMiddles[] = {
    {4, 32.0, "title"},          {5, 74.0, "temple"},       {6, 102.25, "room"},
    {7, 133.4, "comaker_logo"},  {8, 162.3, "pipe"},        {9, 197.05, "good_trip"},
    {10, 224.4, "good_bad"},     {11, 251.5, "bad_trip"},   {12, 279.0, "maker_logo"},
    {13, 306.25, "greetings"},   {14, 333.65, "sleeping_man"},
};

// The end part (from 342.8 s): the first pictures, the first cross-fade, and
// its late stretch, where the scrolled text and the cross-fading pictures are
// on screen together.
constexpr Moment kEndPart[] = {
    {15, 346.8, "end_04s"}, {15, 350.3, "end_07s"}, {15, 372.8, "end_30s"}, {15, 387.8, "end_45s"},
    {15, 395.3, "end_52s"}, {15, 404.3, "end_61s"}, {15, 408.8, "end_66s"}, {15, 432.8, "end_90s"},
};

}  // namespace showmoments
