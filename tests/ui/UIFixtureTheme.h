#pragma once

#include <filesystem>
#include <string>

#include "core/VylFileUtils.h"
#include "support/TempFolder.h"

// A small theme in a temporary "PROGDIR:" with the data it names: a style
// file, a vector image and the theme itself ("data/themes/small.vth").
// Backgrounds are flat colours that tell the states apart on screen.
namespace uifixture {

inline const char* const ThemeText = R"({
  "vyl_info": {"data_type": "VYLTHM", "version": "1.0"},
  "theme_name": "small",
  "style_main_background": {"state_normal": {"fill_mode": "flat_color", "flat_color": {"color_1": [0, 0, 1, 1]}}},
  "style_label_text": {"state_normal": {"fill_mode": "flat_color", "flat_color": {"color_1": [1, 1, 1, 1]}}},
  "style_image": {"state_normal": {"fill_mode": "flat_color", "flat_color": {"color_1": [0, 1, 1, 1]}}},
  "style_button_background": {
    "state_normal": {"fill_mode": "flat_color", "flat_color": {"color_1": [0, 1, 0, 1]}},
    "state_pressed": {"fill_mode": "flat_color", "flat_color": {"color_1": [1, 0, 0, 1]}},
    "state_marked": {"fill_mode": "flat_color", "flat_color": {"color_1": [1, 1, 0, 1]}},
    "state_disabled": {"fill_mode": "flat_color", "flat_color": {"color_1": [0.5, 0.5, 0.5, 1]}}},
  "style_slider_background": "track",
  "style_scrollview_background": {"state_normal": {"fill_mode": "flat_color", "flat_color": {"color_1": [0, 0, 0, 1]}}},
  "style_checkbox_text": {"checked": "track"},
  "style_checkbox_image": {"checked": {"state_normal": {"fill_mode": "flat_color"}}},
  "checkbox_image": {"unchecked": {"vector_image": "tick"},
                     "checked": {"vector_image": "absent", "bitmap_image": "absent"}},
  "theme_fonts": {"proportional_medium": {"font_family": "Sans", "font_height": "16", "font_attributes": ["bold"]}}
})";

inline const char* const TrackStyle = R"({"fill_mode": "flat_color", "flat_color": {"color_1": [1, 0, 1, 1]}})";

// A 4 x 2 rectangle of two triangles in red, named "tick".
inline const char* const TickVectors = R"({
  "indices": {"primitive_type": "GL_TRIANGLES", "data": [0, 1, 2, 0, 2, 3]},
  "vertices": {"num_coords": 2, "data_type": "GL_FLOAT", "data": [0, 0, 4, 0, 4, 2, 0, 2]}})";

// Writes the data under `program` and makes "PROGDIR:" the data directory;
// true when every file was written.
inline bool writeData(const TempFolder& program)
{
    VylFileUtils::setDataDirectory("PROGDIR:");
    for (const char* folder : {"data/themes", "data/styles", "data/vectors"}) {
        std::filesystem::create_directories(program.file(folder));
    }
    return program.write("data/themes/small.vth", ThemeText) && program.write("data/styles/track.vds", TrackStyle) &&
           program.write("data/vectors/tick.vva", TickVectors);
}

}  // namespace uifixture
