/*
 * Reads a JSON document into a name, points, color, style, pixel format, size, floats and an owned
 * property dictionary, and writes them back, with the type and version header when asked. loadFile
 * hands fromJSON to VylDataFile::loadFile as its reader; saveFile always builds the document with
 * the header and hands it to VylDataFile::writeDocument. fromJSON changes only what the document
 * supplies for most fields and appends points to those already held, so reading into a used object
 * mixes old and new points.
 */
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "core/VylDataFile.h"
#include "core/VylObject.h"
#include "core/VylParseUtils.h"
#include "core/VylPropertyDictionary.h"
#include "math/VylColor4F.h"
#include "math/VylPoint3F.h"

// A small data-file class built on the engine's frame the way the engine's
// own classes are: a reader, a writer with the header, a loader and an
// atomic saver, over the shared parse helpers.
class SampleDocument : public VylObject {
public:
    ~SampleDocument() override { delete properties_; }

    // The loader of the frame: -1 null path, -2 not read, -4 not JSON, else
    // the reader's answer.
    int32_t loadFile(const char* path)
    {
        // Codes -1, -2 and -4 come from VylDataFile::loadFile; a document that parses gets
        // fromJSON's answer.
        return VylDataFile::loadFile(path, [this](const cJSON* document) { return fromJSON(document); });
    }

    // -1 null path, -1 no document, -2 not opened, -3 write failed, else 0.
    int32_t saveFile(const char* path, bool formatted) const
    {
        if (!path) {
            return -1;
        }
        cJSON* document = toJSON(true);
        if (!document) {
            return -1;
        }
        // -2 and -3 are passed as the codes for a file that cannot be opened and a write that
        // fails; the document is freed whatever the result.
        int32_t result = VylDataFile::writeDocument(path, document, formatted, {-2, -3});
        cJSON_Delete(document);
        return result;
    }

    int32_t fromJSON(const cJSON* document)
    {
        if (!document) {
            return -1;
        }
        // The header strings go into the fixed 8-byte buffers, bounded by their sizes.
        VylParseUtils::getDataType(document, dataType_, sizeof dataType_);
        VylParseUtils::getVersion(document, version_, sizeof version_);
        const cJSON* item = cJSON_GetObjectItem(document, "name");
        if (cJSON_IsString(item) && item->valuestring) {
            name_ = item->valuestring;
        }
        const cJSON* point = nullptr;
        // When "points" is missing the loop runs no times; entries readPoint3F rejects are
        // skipped, and accepted ones are appended.
        cJSON_ArrayForEach(point, cJSON_GetObjectItem(document, "points"))
        {
            VylPoint3F value;
            if (VylParseUtils::readPoint3F(point, &value) == 0) {
                points_.push_back(value);
            }
        }
        VylParseUtils::readColor(cJSON_GetObjectItem(document, "color"), &color_);
        // Style takes whatever the helper returns, even for a missing item, while format falls
        // back to its current value.
        style_ = VylParseUtils::fontStyleFromJSON(cJSON_GetObjectItem(document, "style"));
        format_ = VylParseUtils::pixelFormatFromJSON(cJSON_GetObjectItem(document, "format"), format_);
        VylParseUtils::readLengthPixels(cJSON_GetObjectItem(document, "size"), &size_);
        VylParseUtils::readFloats(cJSON_GetObjectItem(document, "values"), &values_);
        // A new dictionary replaces the old one, which is deleted first; when none is built the
        // old one stays.
        if (VylPropertyDictionary* properties =
                VylPropertyDictionary::newFromJSON(cJSON_GetObjectItem(document, "properties"))) {
            delete properties_;
            properties_ = properties;
        }
        return 0;
    }

    cJSON* toJSON(bool withHeader) const
    {
        // Null when the object cannot be made.
        cJSON* document = cJSON_CreateObject();
        if (!document) {
            return nullptr;
        }
        if (withHeader) {
            VylParseUtils::setDataType(document, "VYLTST");
            VylParseUtils::setVersion(document, "1.0");
        }
        cJSON_AddStringToObject(document, "name", name_.c_str());
        // Each point is written as its own nested array inside "points".
        cJSON* points = cJSON_AddArrayToObject(document, "points");
        for (const VylPoint3F& point : points_) {
            cJSON* array = cJSON_CreateArray();
            VylParseUtils::writePoint3F(array, &point);
            cJSON_AddItemToArray(points, array);
        }
        cJSON* color = cJSON_AddArrayToObject(document, "color");
        VylParseUtils::writeColor(color, &color_);
        cJSON_AddItemToObject(document, "style", VylParseUtils::fontStyleToJSON(style_));
        cJSON_AddStringToObject(document, "format", VylParseUtils::pixelFormatName(format_));
        cJSON_AddNumberToObject(document, "size", size_);
        cJSON* values = cJSON_AddArrayToObject(document, "values");
        for (float value : values_) {
            cJSON_AddItemToArray(values, cJSON_CreateNumber(value));
        }
        // With no dictionary the "properties" member is left out.
        if (properties_) {
            cJSON_AddItemToObject(document, "properties", VylPropertyDictionary::toJSON(properties_));
        }
        return document;
    }

    const std::string& name() const { return name_; }
    const std::vector<VylPoint3F>& points() const { return points_; }
    const VylColor4F& color() const { return color_; }
    uint32_t style() const { return style_; }
    int32_t format() const { return format_; }
    float size() const { return size_; }
    const std::vector<float>& values() const { return values_; }
    const VylPropertyDictionary* properties() const { return properties_; }
    const char* dataType() const { return dataType_; }
    const char* version() const { return version_; }

private:
    std::string name_;
    std::vector<VylPoint3F> points_;
    VylColor4F color_;
    uint32_t style_ = 1;
    int32_t format_ = 0;
    float size_ = 0.0f;
    std::vector<float> values_;
    // Owned: deleted when replaced and in the destructor.
    VylPropertyDictionary* properties_ = nullptr;
    // Empty until a document's header is read.
    char dataType_[8] = "";
    char version_[8] = "";
};
