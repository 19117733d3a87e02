#include "graphics3d/images/VylTgaFile.h"

namespace VylTgaFile {

uint8_t* read(const std::string& path, uint32_t* width, uint32_t* height, uint8_t* bytesPerPixel, int32_t bottomFirst)
{
    return read(path.c_str(), width, height, bytesPerPixel, bottomFirst);
}

uint8_t* read(const char*, uint32_t*, uint32_t*, uint8_t*, int32_t)
{
    return nullptr;
}

uint8_t* decode(const uint8_t*, uint64_t, uint32_t*, uint32_t*, uint8_t*, int32_t)
{
    return nullptr;
}

int8_t write(const char*, int32_t, int32_t, int32_t, const uint8_t*, int32_t)
{
    return BadArguments;
}

int8_t writeImage(const char*, int64_t, int64_t, int32_t, const uint8_t*, uint32_t)
{
    return BadArguments;
}

}  // namespace VylTgaFile
