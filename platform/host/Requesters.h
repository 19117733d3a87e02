#pragma once

#include <string>

#include "platform/host/WindowSystem.h"

namespace host {

struct FileRequest {
    const char* title = "";
    const char* drawer = "";
    const char* file = "";
    const char* pattern = "";
    bool saveMode = false;
    // The window the requester belongs to, or null.
    Window* window = nullptr;
};

class Requesters {
public:
    virtual ~Requesters() = default;
    // true with the mode the user chose; false when cancelled.
    virtual bool screenMode(ModeInfo& out) = 0;
    // true with the chosen drawer and file; false when cancelled or when no
    // requester could be shown.
    virtual bool file(const FileRequest& request, std::string& drawer, std::string& file) = 0;
};

// The desktop's requesters: no screen-mode requester (cancelled, so the
// desktop mode serves); the file requester is zenity when it is installed.
class DesktopRequesters : public Requesters {
public:
    bool screenMode(ModeInfo& out) override;
    bool file(const FileRequest& request, std::string& drawer, std::string& file) override;
};

}  // namespace host
