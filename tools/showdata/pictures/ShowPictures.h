#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace showdata {

class Canvas;
class Random;

// One 2D picture of the show: a power-of-two TGA file painted procedurally,
// with its own random stream seeded from its file name.
struct ShowPicture {
    // The file is <folder><name>.tga under the data root.
    const char* folder;
    const char* name;
    int32_t width;
    int32_t height;
    // 3 for opaque pictures, 4 for those with transparent parts.
    int32_t bytesPerPixel;
    void (*paint)(Canvas* canvas, Random* random);
};

// The texture names the resources list and the theme refer to.
namespace picture {
inline constexpr const char* LauncherPictures = "launcher_pictures";
inline constexpr const char* TitleLogo = "title_logo";
inline constexpr const char* RoomCredits = "room_credits";
inline constexpr const char* OrlithLogoBack = "orlith_logo_back";
inline constexpr const char* VylaneLogoBack = "vylane_logo_back";
inline constexpr const char* PipeGlow = "pipe_glow";
inline constexpr const char* SmokedMan = "smoked_man";
inline constexpr const char* SmokeSwirl = "smoke_swirl";
inline constexpr const char* TwilightOverlay = "twilight_overlay";
inline constexpr const char* GreetingsBack = "greetings_back";
inline constexpr const char* EndPictureA = "end_picture_a";
inline constexpr const char* EndPictureB = "end_picture_b";
inline constexpr const char* PipeSmoke = "pipe_smoke";
inline constexpr const char* CheckBoxOff = "theme_check_off";
inline constexpr const char* CheckBoxOn = "theme_check_on";
inline constexpr const char* CycleArrows = "theme_cycle";
}  // namespace picture

// Every picture, in making order.
const std::vector<ShowPicture>& showPictures();
// "<folder><name>.tga", relative to the data root.
std::string pictureFile(const ShowPicture& picture);
// Paints the picture and writes it through the engine's TGA writer.
bool makePicture(const ShowPicture& picture, const std::string& path);

}  // namespace showdata
