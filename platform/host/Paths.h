#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>

// The engine names its files from two roots, "PROGDIR:" (the program's data)
// and "ENVARC:" (the saved preferences), and keeps them as written; they are
// resolved here, when a file is opened. Every file the engine opens goes
// through `openFile`, `openForReading` or `writeFileAtomically`.
namespace host {

// The folder of the executable, ending in "/" (empty when it cannot be found).
std::string programRoot();
// $XDG_CONFIG_HOME/morvandyle/, else ~/.config/morvandyle/ (empty when no
// home folder is known). Nothing is created until the first save.
std::string preferencesRoot();

// Put another folder in place of a root; null or empty restores the default.
// Tests point both at temporary folders so they never touch real settings.
void setProgramRoot(const char* folder);
void setPreferencesRoot(const char* folder);

// The host path of an engine path: a leading "PROGDIR:" or "ENVARC:" becomes
// its root folder; any other path is answered unchanged. Null gives "".
std::string resolvePath(const char* path);

// A descriptor of the resolved path open for reading: a regular file only,
// opened without blocking on a FIFO; -1 for anything else.
int openForReading(const char* path);

// fopen on the resolved path. Reading modes ("r", "rb") open regular files
// only: a folder, FIFO or device answers null without blocking.
FILE* openFile(const char* path, const char* mode);

// Creates the folder a resolved path lies in, with its parents (mode 0700).
// Answers true when the folder exists afterwards.
bool makeParentFolders(const std::string& hostPath);

enum class WriteResult { Written, NotOpened, WriteFailed };

// Replaces the file at `path` with `size` bytes of `data` without ever
// leaving it half-written: the bytes go to a temporary file in the same
// folder (unnamed until it is complete where the file system allows it),
// every write, the sync and the close are checked, and only then is it
// renamed over the target, which keeps its permission bits. On failure the
// old file stays as it was and the temporary file is removed. With
// `createFolder` the target's folder is made first when missing. NotOpened
// for a target this process could not open for writing: one that exists and
// is not a regular file or is write-protected, or a loop of links.
// Temporary files that saves of the same target by ended processes left
// behind (a killed save) are removed on the way.
WriteResult writeFileAtomically(const char* path, const void* data, size_t size, bool createFolder);

// The temporary file a save of `hostTarget` (a resolved path) by process
// `pid` names with `serial`: in the target's folder, short whatever the
// target's name.
std::string temporaryPathFor(const std::string& hostTarget, pid_t pid, unsigned serial);

}  // namespace host
