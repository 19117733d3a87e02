#pragma once

#include <cstdint>

// What shows a command controller's answers: a console view implements it
// beside being a VylObject, so the controller can hold it weakly.
class VylCommandLineOutput {
public:
    virtual ~VylCommandLineOutput() = default;
    // Appends an output line (not a command echo); the flags say how the
    // text's entities are decoded.
    virtual void addLine(const char* text, uint32_t entityFlags) = 0;
};
