#pragma once

namespace host {

// A function of a shared library SDL loads by itself (ALSA, the Wayland
// client), found without linking the library in: the library is loaded
// here and stays loaded, so SDL later gets the same instance. Null when the
// library or the function is not there.
void* librarySymbol(const char* library, const char* symbol);

}  // namespace host
