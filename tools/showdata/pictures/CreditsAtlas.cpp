/*
 * Holds the fixed credit list, built once on the first call and returned by reference. Unturned
 * entries fill two columns of 384 x 128 cells; the two turned ones stand at x 768 and 896.
 */
#include "tools/showdata/pictures/CreditsAtlas.h"

namespace showdata {

const std::vector<Credit>& credits()
{
    static const std::vector<Credit> list = {
        {"a production by", "Vylane & Orlith", {0, 384, 384, 512}, false},
        {"code", "Vylane", {0, 256, 384, 384}, false},
        {"engine", "Vylane Engine", {0, 128, 384, 256}, false},
        {"graphics", "Orlith", {0, 0, 384, 128}, false},
        {"models", "Orlith", {384, 384, 768, 512}, false},
        {"textures", "Orlith", {384, 256, 768, 384}, false},
        {"music", "Vylane", {384, 128, 768, 256}, false},
        {"scenes and paths", "Orlith", {384, 0, 768, 128}, false},
        {"remaster", "Vylane", {768, 128, 896, 512}, true},
        {"support", "Orlith", {896, 128, 1024, 512}, true},
    };
    return list;
}

}  // namespace showdata
