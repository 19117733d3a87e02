/*
 * Shows the host's file requester and writes the resulting path into the caller's string. The path
 * is set to the joined initial drawer and file before the requester opens. It is replaced only
 * when the user confirms a choice, so a cancelled request leaves the initial path in place.
 */
#include <string>

#include "core/VylFileUtils.h"
#include "core/VylUtils.h"
#include "platform/VylPlatform.h"
#include "platform/host/Host.h"

namespace VylUtils {

int32_t requestFile(std::string* path, const char* title, const char* drawer, const char* file, const char* pattern,
                    bool saveMode, bool ownWindow)
{
    // A null path returns early, before any requester is shown and before anything is written.
    if (!path) {
        return 0;
    }
    const char* initialDrawer = drawer ? drawer : "";
    const char* initialFile = file ? file : "";
    *path = VylFileUtils::joinPath(initialDrawer, initialFile);

    host::FileRequest request;
    request.title = title ? title : "";
    request.drawer = initialDrawer;
    request.file = initialFile;
    request.pattern = pattern ? pattern : "";
    request.saveMode = saveMode;
    // A null window leaves the requester unattached to the program's window.
    request.window = ownWindow ? VylPlatform::window() : nullptr;
    std::string chosenDrawer;
    std::string chosenFile;
    // Any failure of the requester, cancellation included, returns 0 with the initial path kept.
    if (!host::requesters().file(request, chosenDrawer, chosenFile)) {
        return 0;
    }
    *path = VylFileUtils::joinPath(chosenDrawer, chosenFile);
    return 1;
}

}  // namespace VylUtils
