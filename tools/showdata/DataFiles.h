#pragma once

// Where the generator puts each file, relative to the program root (the
// folder holding the executables, "PROGDIR:" to the engine).
namespace showdata {

// The music, resource 6: the sound kinds look in "data/sounds/" and add no
// extension, so its resource entry names the file with its own.
inline constexpr const char* MusicFile = "data/sounds/morvandyle.ogg";

}  // namespace showdata
