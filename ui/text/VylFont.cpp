/*
 * Implements the font registry, font construction and teardown, and the character table. Every
 * font pushes itself into a function-local static vector when constructed and removes itself when
 * destroyed, and createFromFile scans that vector by file name before loading. Characters are
 * owned copies held in file order. A lookup array maps every code up to the largest one to a table
 * index, with kNoChar for gaps. setCharacters builds both, and freeCharacters drops both together.
 */
#include "ui/text/VylFont.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/VylHeld.h"
#include "graphics3d/textures/VylTexture.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "ui/text/VylFontInfo.h"

namespace {

std::vector<VylFont*>& fonts()
{
    // As a function-local static, the vector exists before the first font is constructed, whatever
    // the static initialization order.
    static std::vector<VylFont*> live;
    return live;
}

}  // namespace

VylFont::VylFont() : geometry_(new (std::nothrow) VylVertexArrayData())
{
    fonts().push_back(this);
}

VylFont::~VylFont()
{
    VylObject::releaseObject(atlas_);
    freeCharacters();
    VylObject::releaseObject(geometry_);
    std::vector<VylFont*>& live = fonts();
    const auto found = std::find(live.begin(), live.end(), this);
    if (found != live.end()) {
        live.erase(found);
    }
}

const std::vector<VylFont*>& VylFont::registry()
{
    return fonts();
}

int32_t VylFont::createFromFile(const char* path, VylFont** out)
{
    // Requiring a null *out keeps a held font pointer from being overwritten.
    if (!path || !out || *out) {
        return CreateBadArguments;
    }
    // Compared as written: two spellings of one file give two fonts.
    for (VylFont* font : fonts()) {
        if (font->fileName_ == path) {
            *out = font->retain();
            return CreateShared;
        }
    }
    VylFont* font = new (std::nothrow) VylFont();
    if (!font) {
        return CreateNoMemory;
    }
    const int32_t result = font->load(path);
    if (result < 0) {
        // Releasing the failed font also removes it from the registry, through the destructor.
        VylObject::releaseObject(font);
        return result;
    }
    *out = font;
    return CreateNew;
}

int32_t VylFont::createFromFontInfo(const VylFontInfo* info, VylFont** out)
{
    if (!info || !info->path()) {
        return CreateBadArguments;
    }
    return createFromFile(info->path(), out);
}

void VylFont::clear()
{
    setTexture(nullptr);
    freeCharacters();
    if (geometry_) {
        geometry_->clearLayers();
    }
    setName(nullptr);
    setFamilyName(nullptr);
    height_ = 0;
    fileName_.clear();
    attributes_ = AttributePlain;
}

bool VylFont::setHeight(uint16_t height)
{
    // Zero is refused, which keeps scale_ from dividing by zero.
    if (height < 1) {
        return false;
    }
    height_ = height;
    // Example: height 32 gives scale 0.03125, so a 32-pixel cell measures 1 unit.
    scale_ = 1.0f / static_cast<float>(height);
    return true;
}

void VylFont::setTexture(VylTexture* atlas)
{
    VylHeld::replace(atlas_, atlas);
}

void VylFont::setName(const char* name)
{
    hasName_ = name != nullptr;
    name_ = name ? name : "";
}

void VylFont::setFamilyName(const char* name)
{
    hasFamilyName_ = name != nullptr;
    familyName_ = name ? name : "";
}

const VylFontChar* VylFont::characterAt(uint32_t index) const
{
    return index < count_ ? characters_[index] : nullptr;
}

const VylFontChar* VylFont::charRecord(uint16_t code) const
{
    if (code >= lookupSize_) {
        return nullptr;
    }
    // An unmapped code holds kNoChar, which is never below count_, so characterAt answers null for
    // it as well.
    return characterAt(lookup_[code]);
}

int8_t VylFont::hasChar(uint16_t code) const
{
    if (code >= lookupSize_) {
        return -1;
    }
    return lookup_[code] != kNoChar ? 1 : 0;
}

bool VylFont::allocateCharacters(uint32_t count)
{
    freeCharacters();
    if (count == 0) {
        return true;
    }
    characters_ = new (std::nothrow) VylFontChar*[count]();
    if (!characters_) {
        return false;
    }
    // setCharacters refuses more than 65535 records, so on that path the narrowing is exact.
    count_ = static_cast<uint16_t>(count);
    return true;
}

void VylFont::freeCharacters()
{
    for (uint32_t i = 0; i < count_; ++i) {
        delete characters_[i];
    }
    delete[] characters_;
    characters_ = nullptr;
    count_ = 0;
    delete[] lookup_;
    lookup_ = nullptr;
    lookupSize_ = 0;
}

bool VylFont::buildLookup()
{
    delete[] lookup_;
    lookup_ = nullptr;
    lookupSize_ = 0;
    // Starting at -1 tells an empty or all-null table apart from one whose largest code is 0.
    int32_t largest = -1;
    for (uint32_t i = 0; i < count_; ++i) {
        if (characters_[i]) {
            largest = std::max<int32_t>(largest, characters_[i]->code());
        }
    }
    // Codes stop at 65534, so the size fits its 16 bits.
    if (largest < 0) {
        return true;
    }
    // Example: a largest code of 126 gives 127 entries, indexed 0 to 126.
    const uint32_t size = static_cast<uint32_t>(largest) + 1;
    lookup_ = new (std::nothrow) uint16_t[size];
    if (!lookup_) {
        return false;
    }
    std::fill(lookup_, lookup_ + size, kNoChar);
    lookupSize_ = static_cast<uint16_t>(size);
    // A later record of the same code wins.
    for (uint32_t i = 0; i < count_; ++i) {
        if (characters_[i]) {
            lookup_[characters_[i]->code()] = static_cast<uint16_t>(i);
        }
    }
    return true;
}

int32_t VylFont::setCharacters(const VylFontChar* records, uint32_t count)
{
    if ((!records && count > 0) || count > kNoChar) {
        return -1;
    }
    for (uint32_t i = 0; i < count; ++i) {
        // Code 65535 would be indistinguishable from the unmapped mark, so it is refused before
        // anything changes.
        if (records[i].code() == kNoChar) {
            return -1;
        }
    }
    // From this point the old characters are gone, and any failure leaves the font with none.
    if (!allocateCharacters(count)) {
        return NoMemory;
    }
    for (uint32_t i = 0; i < count; ++i) {
        characters_[i] = new (std::nothrow) VylFontChar(records[i]);
        if (!characters_[i]) {
            freeCharacters();
            return NoMemory;
        }
    }
    if (!buildLookup()) {
        freeCharacters();
        return NoMemory;
    }
    return 0;
}
