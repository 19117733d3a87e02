#pragma once

namespace host {

// The services the start-up opens one after another, in this order; each has
// its failure code (its value, negated) in the start-up.
enum class Library {
    Display = 1,     // windows, screens and display modes (SDL video)
    Events = 2,      // the message and signal sources (SDL events, Ctrl-C)
    Utility = 3,     // nothing to open on this host
    Requesters = 4,  // nothing to open on this host
    GL = 5,          // the OpenGL library
};

class Libraries {
public:
    virtual ~Libraries() = default;
    virtual bool open(Library library) = 0;
    virtual void close(Library library) = 0;
    // Why the last open failed, for the one start-up error line.
    virtual const char* lastError() const = 0;
};

// SDL2 and the OpenGL library; SDL's own logging is silenced.
class SdlLibraries : public Libraries {
public:
    bool open(Library library) override;
    void close(Library library) override;
    const char* lastError() const override { return error_; }

private:
    char error_[160] = "";
};

}  // namespace host
