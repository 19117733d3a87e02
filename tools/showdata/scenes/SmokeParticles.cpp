// The pipe's smoke: soft round puffs that rise, grow and fade. The engine
// only reads particle files, so this one is written as JSON directly.
#include <cjson/cJSON.h>

#include "platform/host/Paths.h"
#include "tools/showdata/scenes/SceneFiles.h"

namespace showdata::scenes {

namespace {

void addNumbers(cJSON* object, const char* key, std::initializer_list<double> values)
{
    cJSON* array = cJSON_AddArrayToObject(object, key);
    for (double value : values) {
        cJSON_AddItemToArray(array, cJSON_CreateNumber(value));
    }
}

bool writeSmoke(const std::string& path)
{
    cJSON* document = cJSON_CreateObject();
    cJSON* info = cJSON_AddObjectToObject(document, "vyl_info");
    cJSON_AddStringToObject(info, "data_type", "VYLPAR");
    cJSON_AddStringToObject(info, "version", "2.0");
    cJSON_AddNumberToObject(document, "max_num_particles", 160);
    cJSON_AddNumberToObject(document, "num_create_particles", 1);
    cJSON_AddNumberToObject(document, "life_time", 4.0);
    cJSON_AddStringToObject(document, "sorting_type", "camera_distance");
    cJSON_AddStringToObject(document, "shape_type", "plane_billboard");
    cJSON_AddNumberToObject(document, "particles_per_sec", 30.0);
    cJSON_AddNumberToObject(document, "update_freq", 25);
    cJSON_AddNumberToObject(document, "spread", 0.06);
    cJSON_AddStringToObject(document, "texture_file_name", "smoke_puff");
    cJSON* layer = cJSON_AddObjectToObject(document, "layer_1");
    cJSON_AddStringToObject(layer, "blending", "alpha");
    cJSON_AddBoolToObject(layer, "depth_test", true);
    cJSON_AddBoolToObject(layer, "depth_mask", false);
    addNumbers(layer, "color_keys_rgba", {0.85, 0.8, 0.75, 0.0, 0.8, 0.75, 0.7, 0.55, 0.6, 0.58, 0.56, 0.3, 0.4, 0.4,
                                          0.4, 0.0});
    addNumbers(layer, "color_key_times", {0.0, 0.4, 2.0, 4.0});
    addNumbers(layer, "size_keys", {0.15, 0.4, 0.9});
    addNumbers(layer, "size_key_times", {0.0, 1.5, 4.0});
    char* text = cJSON_PrintUnformatted(document);
    cJSON_Delete(document);
    if (!text) {
        return false;
    }
    const std::string bytes(text);
    cJSON_free(text);
    return host::writeFileAtomically(path.c_str(), bytes.data(), bytes.size(), true) == host::WriteResult::Written;
}

}  // namespace

FileMakers smokeMakers()
{
    return {{SmokeParticles, writeSmoke}};
}

}  // namespace showdata::scenes
