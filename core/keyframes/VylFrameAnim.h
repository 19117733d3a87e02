#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <cstdio>

#include "core/VylObject.h"
#include "core/keyframes/VylFrameAnimKey.h"

// A named sequence of keys in playing order, read from and written to the
// key-frame files (data type "VYLFAN"). Key slots may be empty: every reader
// answers 0 (or null) for an empty slot or an index out of range.
class VylFrameAnim : public VylObject {
public:
    // Results of createFromFile.
    enum : int32_t { Created = 0, BadArguments = -1, OutputInUse = -2, NoMemory = -3, LoadFailed = -4 };

    VylFrameAnim() = default;
    ~VylFrameAnim() override;

    // Copies the text; null frees the name.
    void setName(const char* name);
    const char* name() const { return name_; }

    // Destroys every key, then makes `count` empty slots: 0, or -1 when the
    // slots cannot be allocated (the animation is then empty).
    int32_t setKeyCount(uint32_t count);
    uint32_t keyCount() const { return keyCount_; }
    VylFrameAnimKey* keyAt(uint32_t index) const { return index < keyCount_ ? keys_[index] : nullptr; }
    // Takes the key over, destroying the one in the slot: 0, or -1 out of
    // range (the given key is then destroyed).
    int32_t setKeyAt(uint32_t index, VylFrameAnimKey* key);

    float durationAt(uint32_t index) const;
    uint8_t interpolationAt(uint32_t index) const;
    uint32_t frameIdAt(uint32_t index) const;
    float firstFloatAt(uint32_t index) const;
    const float* floatValuesAt(uint32_t index) const;
    float floatAt(uint32_t index, uint16_t element) const;
    uint8_t firstByteAt(uint32_t index) const;
    uint8_t byteAt(uint32_t index, uint16_t element) const;
    int32_t firstIntAt(uint32_t index) const;
    int32_t intAt(uint32_t index, uint16_t element) const;

    // The sum of the key durations, in seconds.
    double totalDuration() const;
    // Destroys the name and every key.
    void clear();
    // A diagnostic dump: the key count and each key's duration and frame id.
    void printInfo(FILE* out = stdout) const;

    // A new document (with the "vyl_info" header when asked), or null.
    cJSON* toJSON(bool header) const;
    // 0, -4 for a null document, -5 when the keys cannot be allocated (the
    // animation is then empty). Negative "time" values read as 0.
    int32_t fromJSON(const cJSON* document);
    // 0; -1 without a path, -2 when no document was built, -3 when the file
    // cannot be opened, -4 when writing fails. The old file stays on failure.
    int32_t saveFile(const char* path, bool formatted) const;
    // 0; -1 without a path, -2 when the file is not read, -3 when it gave no
    // text, -4 when it does not parse; else fromJSON's answer.
    int32_t load(const char* path);
    // A new animation loaded from the file in `*output` (see the results):
    // after a failed load the empty animation is still handed out.
    static int32_t createFromFile(const char* path, VylFrameAnim** output);

private:
    void destroyKeys();

    char* name_ = nullptr;
    VylFrameAnimKey** keys_ = nullptr;
    uint32_t keyCount_ = 0;
};
