#include "tools/showdata/pictures/ShowPictures.h"

#include "tools/showdata/Random.h"
#include "tools/showdata/pictures/Canvas.h"
#include "tools/showdata/pictures/PicturePainters.h"

namespace showdata {

namespace {

constexpr const char* Textures = "data/textures/";
constexpr const char* Particles = "data/particles/";

}  // namespace

const std::vector<ShowPicture>& showPictures()
{
    using namespace painters;
    static const std::vector<ShowPicture> pictures = {
        // Two 512 x 512 pictures side by side, each stretched over the
        // launcher's 300 x 320 top area.
        {Textures, picture::LauncherPictures, 1024, 512, 3, &launcherPictures},
        // Shown over the whole 16:9 view.
        {Textures, picture::TitleLogo, 1024, 512, 4, &titleLogo},
        // Ten credits at fixed pixel rectangles.
        {Textures, picture::RoomCredits, 1024, 512, 4, &roomCredits},
        // Stretched to the viewport.
        {Textures, picture::OrlithLogoBack, 1024, 512, 3, &orlithLogoBack},
        {Textures, picture::VylaneLogoBack, 1024, 512, 3, &vylaneLogoBack},
        // Four frames of 256 x 64, shown 0.4 x 0.1 of the view.
        {Textures, picture::PipeGlow, 256, 256, 4, &pipeGlow},
        // Square figures.
        {Textures, picture::SmokedMan, 512, 512, 4, &smokedMan},
        {Textures, picture::SmokeSwirl, 256, 256, 4, &smokeSwirl},
        // Added to the view: black adds nothing.
        {Textures, picture::TwilightOverlay, 1024, 512, 3, &twilightOverlay},
        {Textures, picture::GreetingsBack, 1024, 512, 3, &greetingsBack},
        // Halves shown H x H (2:1 whole) and H/2 x H (1:4 whole).
        {Textures, picture::EndPictureA, 1024, 512, 3, &endPictureA},
        {Textures, picture::EndPictureB, 256, 1024, 3, &endPictureB},
        {Particles, picture::PipeSmoke, 64, 64, 4, &pipeSmoke},
        {Textures, picture::CheckBoxOff, 32, 32, 4, &checkBoxOff},
        {Textures, picture::CheckBoxOn, 32, 32, 4, &checkBoxOn},
        {Textures, picture::CycleArrows, 32, 32, 4, &cycleArrows},
    };
    return pictures;
}

std::string pictureFile(const ShowPicture& picture)
{
    return std::string(picture.folder) + picture.name + ".tga";
}

bool makePicture(const ShowPicture& picture, const std::string& path)
{
    Canvas canvas(picture.width, picture.height);
    Random random = Random::forFile(pictureFile(picture));
    picture.paint(&canvas, &random);
    return canvas.save(path, picture.bytesPerPixel);
}

}  // namespace showdata
