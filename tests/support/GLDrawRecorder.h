#pragma once

#include <vector>

// Records every glDrawArrays and glDrawElements the code under test makes
// while a recorder lives, with whether blending was on for it; the calls
// still reach the GL. Shows which draws a drawer leaves out or makes
// without blending, which the pixels read back cannot tell apart.
class GLDrawRecorder {
public:
    struct Draw {
        bool blended;
    };

    GLDrawRecorder();
    ~GLDrawRecorder();
    GLDrawRecorder(const GLDrawRecorder&) = delete;
    GLDrawRecorder& operator=(const GLDrawRecorder&) = delete;

    const std::vector<Draw>& draws() const { return draws_; }
    void clear() { draws_.clear(); }

    // The recorder that is live, if any (the GL hooks write into it).
    static GLDrawRecorder* active();
    void record(bool blended) { draws_.push_back({blended}); }

private:
    std::vector<Draw> draws_;
    GLDrawRecorder* previous_;
};
