#pragma once

#include <cstdint>
#include <string>

#include "core/VylObject.h"

// What `VylGraphicData::graphicKind` answers.
namespace VylGraphicKind {
constexpr int32_t Data = 0;
constexpr int32_t Texture = 1;
constexpr int32_t VertexArray = 2;
}

// The common base of the loadable graphic resources (textures, vertex-array
// data): a name and the hash of the path the resource was loaded from, the
// key its container finds it by.
class VylGraphicData : public VylObject {
public:
    VylGraphicData() = default;
    ~VylGraphicData() override;

    virtual int32_t graphicKind() const;

    // Null removes the name; any other text replaces it.
    void setName(const char* text);
    // The name, or null when there is none.
    const char* name() const { return name_ ? name_->c_str() : nullptr; }
    uint32_t hash() const { return hash_; }
    void setHash(uint32_t hash) { hash_ = hash; }
    VylGraphicData* retain()
    {
        VylObject::retain();
        return this;
    }

private:
    std::string* name_ = nullptr;
    uint32_t hash_ = 0;
};
