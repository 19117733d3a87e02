/*
 * Loads the library with dlopen and looks the symbol up; the handle is never closed.
 */
#include "platform/host/LibrarySymbol.h"

#include <dlfcn.h>

namespace host {

void* librarySymbol(const char* library, const char* symbol)
{
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    return handle ? dlsym(handle, symbol) : nullptr;
}

}  // namespace host
