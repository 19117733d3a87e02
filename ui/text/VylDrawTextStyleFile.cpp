/*
 * Reads and writes the text style's JSON form: first the inherited style's object, then the four
 * text numbers and a two-element scale array. Writing adds the text keys only when a block exists.
 * Reading sets a value only when it differs from its default, so a document holding only defaults
 * can leave the style without a block.
 */
#include "core/VylParseUtils.h"
#include "ui/text/VylDrawTextStyle.h"

namespace {

// The number keys of the text block: a value equal to its default (compared
// as read, the default widened from float) leaves the block alone.
struct NumberKey {
    const char* key;
    float fallback;
    float (VylDrawTextStyle::*get)() const;
    void (VylDrawTextStyle::*set)(float);
};

constexpr NumberKey kInterline = {"interline", VylDrawTextStyle::kDefaultInterline, &VylDrawTextStyle::interline,
                                  &VylDrawTextStyle::setInterline};
constexpr NumberKey kKerning = {"kerning", VylDrawTextStyle::kDefaultKerning, &VylDrawTextStyle::kerning,
                                &VylDrawTextStyle::setKerning};
constexpr NumberKey kShadowShift = {"shadow_shift", VylDrawTextStyle::kDefaultShadowShift,
                                    &VylDrawTextStyle::shadowShift, &VylDrawTextStyle::setShadowShift};
constexpr NumberKey kOutlineSize = {"outline_size", VylDrawTextStyle::kDefaultOutlineSize,
                                    &VylDrawTextStyle::outlineSize, &VylDrawTextStyle::setOutlineSize};
constexpr const char* kScaleKey = "scale_xy";

void readNumber(VylDrawTextStyle* style, const cJSON* document, const NumberKey& key)
{
    const cJSON* item = cJSON_GetObjectItem(document, key.key);
    // Missing keys and non-numbers are ignored. For example, shadow_shift 0.05 is compared against
    // 0.05f widened to double, which is not exactly 0.05, so that value is still set and makes the
    // block.
    if (cJSON_IsNumber(item) && item->valuedouble != static_cast<double>(key.fallback)) {
        (style->*key.set)(static_cast<float>(item->valuedouble));
    }
}

void writeNumber(cJSON* object, const VylDrawTextStyle* style, const NumberKey& key)
{
    // The getter's value is written, so once a block exists every key appears, defaults included.
    cJSON_AddNumberToObject(object, key.key, (style->*key.get)());
}

}  // namespace

cJSON* VylDrawTextStyle::toJSON(bool withHeader) const
{
    cJSON* object = VylDrawStyle::toJSON(withHeader);
    // Null from the base is passed on; without a block the text keys are left out entirely.
    if (!object || !text_) {
        return object;
    }
    writeNumber(object, this, kInterline);
    writeNumber(object, this, kKerning);
    cJSON* scale = cJSON_AddArrayToObject(object, kScaleKey);
    cJSON_AddItemToArray(scale, cJSON_CreateNumber(scaleX()));
    cJSON_AddItemToArray(scale, cJSON_CreateNumber(scaleY()));
    writeNumber(object, this, kShadowShift);
    writeNumber(object, this, kOutlineSize);
    return object;
}

int32_t VylDrawTextStyle::fromJSON(const cJSON* document)
{
    // A failed base read returns before any text value is touched.
    if (VylDrawStyle::fromJSON(document) < 0) {
        return -1;
    }
    readNumber(this, document, kInterline);
    readNumber(this, document, kKerning);
    VylPoint2F scale(kDefaultScale, kDefaultScale);
    // The scale is set only when the read answers 0 and either axis differs from 1.
    if (VylParseUtils::readPoint2F(cJSON_GetObjectItem(document, kScaleKey), &scale) == 0 &&
        (scale.x() != kDefaultScale || scale.y() != kDefaultScale)) {
        setScale(&scale);
    }
    readNumber(this, document, kShadowShift);
    readNumber(this, document, kOutlineSize);
    return 0;
}
