/*
 * Holds the end scroller's labels as one fixed table in scroll order and turns each into the text
 * that is shown. label() looks an entry up by index with a bounds check. text() builds on it:
 * plain entries come back as written, and the two version entries are run through snprintf with
 * version strings from VylUtils.
 */
#include "demo/endpart/EndPartTexts.h"

#include <cstdio>

#include "core/VylUtils.h"

namespace EndPartTexts {
namespace {

// Formatted texts are cut at this many bytes.
constexpr size_t kFormatLimit = 1023;

// Each entry's position is its place in the column, top to bottom, and text() takes it by that
// index. Leading or trailing newlines add empty lines, which space the groups apart. The kind must
// match the entry's placeholders: EngineVersion fills two %s and AppVersion fills one. The array
// is sized by kCount, so listing more than kCount entries would not compile.
const Label kLabels[kCount] = {
    {"- Morvandyle -",
     Large, AlignCentre, Plain},
    {"amigademo",
     Medium, AlignCentre, Plain},
    {"\nFirst shown at\nNorthwind Party 2002",
     Medium, AlignCentre, Plain},
    {"\nCoop-production by\nVylane and Orlith",
     Medium, AlignCentre, Plain},
    {"\nWe hope you have enjoyed\nthis sligthly different demo.",
     Medium, AlignCentre, Plain},
    {"\n\nCodework by Vylane:\nTav",
     Medium, AlignCentre, Plain},
    {"\nGraphics by the\ngfx-group "
         "Orlith:\nAskold\nBrinna\nCalem\nDovan\nEmmo\nFinch\nGaleth\nHolt",
     Medium, AlignCentre, Plain},
    {"\nMany thanks to Oskar Dremm\nand Sinewave Syndicate\nfor the great tune",
     Medium, AlignCentre, Plain},
    {"\n\nRespect to all sceners keeping\nthe demoscene alive.",
     Medium, AlignCentre, Plain},
    {"\nEnjoy the rest of the party! :)",
     Medium, AlignCentre, Plain},
    {"\n\n\n\n\n\n-   -  - -- --- ----- ------- ----- --- -- -  -   -",
     Small, AlignCentre, Plain},
    {". . . 20 years later . . .",
     Medium, AlignCentre, Plain},
    {"-   -  - -- --- ----- ------- ----- --- -- -  -   -\n\n\n\n\n",
     Small, AlignCentre, Plain},
    {"Twenty years after its first showing the demo is back: rebuilt from its old sources, "
         "tidied up and remastered for the machines it was made for, and it now runs natively on "
         "the newer ones too.",
     Medium, AlignLeft, Plain},
    {"Tav speaking: there is something I would like to say to all of you",
     Small, AlignLeft, Plain},
    {"Greetings to Askold, who found the old disks in a drawer and asked whether the demo "
         "could run again. Without that question this remaster would never have happened, so "
         "every frame of it is, in a way, owed to that single, quiet afternoon :-)",
     Small, AlignLeft, Plain},
    {"A big thank you to Oskar for taking his own song out of the archive and remastering it. "
         "He rebuilt every instrument from the old modules, kept the melodies we all remembered "
         "and still found the time to answer my questions on tempo and the points where the part "
         "changes.",
     Small, AlignLeft, Plain},
    {"Greetings to the artists of Orlith: Askold, Brinna, Calem, Dovan, Emmo, Finch, Galeth "
         "and Holt. Your pictures and models are still the beating heart of the show :)",
     Small, AlignLeft, Plain},
    {"The remaster took many evenings. The old code was read line by line, each effect was "
         "written anew on the engine, the scenes and paths were rebuilt from notes and "
         "screenshots, and every part was timed against the music again until it fell into place. "
         "It was slow work, but seeing the parts move in step again made up for it all.",
     Small, AlignLeft, Plain},
    {"A few words from Oskar now:",
     Small, AlignLeft, Plain},
    {"I wrote the first version of this tune on a borrowed machine in a cold room, over a "
         "handful of nights before the party. The samples were tiny, the patterns were short and "
         "everything had to fit into little memory, so each sound was chosen with care. When Tav "
         "asked me to remaster it, I went back to those patterns and found that most of the ideas "
         "still held up. I kept the structure and the melodies, rebuilt the instruments with more "
         "room, added warmth to the bass and weight to the drums. The result is the same song, "
         "just as I heard it in my head back then. I really hope you enjoy it as much as I "
         "enjoyed making it again.",
     Small, AlignLeft, Plain},
    {"The new version was recorded in a small studio in Ch\\u00e2telbrune, in a house full of "
         "old synthesizers and far too much coffee. Most of the mixing happened late at night, "
         "with the windows open and the demo running on a second screen, so that every change was "
         "checked against the pictures.",
     Small, AlignLeft, Plain},
    {"And a note to my younger self: keep your sources, write down how things work, back "
         "everything up twice, and do not be afraid to finish something small. It is truly worth "
         "it.",
     Small, AlignLeft, Plain},
    {"\n\n\n-   -  - -- --- ----- ------- ----- --- -- -  -   -",
     Small, AlignCentre, Plain},
    {"\n\n\nSeveral technical details about the remastered version:",
     Small, AlignLeft, Plain},
    {"- All code was rewritten from scratch, with all its tools.",
     Small, AlignLeft, Plain},
    {"- Code is based on the %s %s.",
     Small, AlignLeft, EngineVersion},
    {"- Rendering uses the fixed-function pipeline of OpenGL,\n  as the original one did, too.",
     Small, AlignLeft, Plain},
    {"- Native version for MorphOS PowerPC.",
     Small, AlignLeft, Plain},
    {"- The music was remastered by its very own author, Oskar Dremm.",
     Small, AlignLeft, Plain},
    {"- All scenes, camera paths and models were recreated from\n  the original data and "
         "exported to the engine's own formats\n  with the new tools written for it.",
     Small, AlignLeft, Plain},
    {"- A light was added to the Temple part, sweeping over\n  the columns as the camera "
         "travels through the hall.",
     Small, AlignLeft, Plain},
    {"- Added shadow in the Pipe part.",
     Small, AlignLeft, Plain},
    {"- Smoke in the Pipe part now uses Vylane's particles system.",
     Small, AlignLeft, Plain},
    {"- Added rotating flares in the Good-Bad part.",
     Small, AlignLeft, Plain},
    {"- Images were redrawn where needed and textures were\n  upscaled to higher resolutions, "
         "keeping the look and\n  the colours of all the original pictures.",
     Small, AlignLeft, Plain},
    {"- Fixed alpha-channels and antialias in some textures.",
     Small, AlignLeft, Plain},
    {"- Fog per-vertex replaced by tricky pseudo fog per-pixel.",
     Small, AlignLeft, Plain},
    {"- End scroller created in VylUIKit.",
     Small, AlignLeft, Plain},
    {"- Added cyclical fading of background images in the End part.",
     Small, AlignLeft, Plain},
    {"- Added Launcher which allows to select the demo\n  parameters.",
     Small, AlignLeft, Plain},
    {"- Now a user can switch between window and screen modes\n  while watching the demo.",
     Small, AlignLeft, Plain},
    {"- MorphOS version of the demo uses the Reggae (MorphOS\n  multimedia framework) and "
         "allows to play music loaded\n  into memory or streamed from the file.",
     Small, AlignLeft, Plain},
    {"\n\n\nSee you in Morvandyle 3.0 in 2042! ;)",
     Medium, AlignCentre, Plain},
    {"\n\n\n\nver. %s (Sep 15 2023) ",
     Tiny, AlignRight, AppVersion},
};

}  // namespace

// Gives out a pointer into the static table, so the result stays valid for the whole run and the
// caller must not free it.
const Label* label(uint32_t index)
{
    // With kCount at 45, indexes 0 to 44 give an entry, and 45 or more gives null.
    return index < kCount ? &kLabels[index] : nullptr;
}

// Called once per label when the column is built. The result is a fresh string, so the static
// table is never written to.
std::string text(uint32_t index)
{
    const Label* entry = label(index);
    if (!entry) {
        // Past the end the result is an empty string rather than null, so a caller looping over
        // indexes gets nothing to show instead of a crash.
        return std::string();
    }
    // Holds kFormatLimit characters plus the terminator, 1024 bytes in all. snprintf cuts a longer
    // result, so an 1100-character text would keep its first 1023 characters.
    char buffer[kFormatLimit + 1];
    // Only the two version kinds are formatted; every other entry falls to the default.
    switch (entry->kind) {
    case EngineVersion:
        // The engine entry's two %s take the engine's name and the version string in that order.
        // The temporary string behind c_str() lives until the end of this statement, which covers
        // the whole snprintf call.
        std::snprintf(buffer, sizeof buffer, entry->text, "Vylane Engine", VylUtils::engineVersion(true).c_str());
        // The buffer is copied into the returned std::string here, before it goes out of scope.
        return buffer;
    case AppVersion:
        // The app entry has one %s, filled with the application version.
        std::snprintf(buffer, sizeof buffer, entry->text, VylUtils::appVersion(true).c_str());
        return buffer;
    default:
        // Plain texts are returned unformatted, so a % sign in one stays as written rather than
        // being read as a placeholder.
        return entry->text;
    }
}

}  // namespace EndPartTexts
