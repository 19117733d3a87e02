/*
 * Looks the key code up in the global name table when one exists.
 */
#include "core/VylKeyState.h"

#include "core/VylKeyNames.h"

const char* VylKeyState::name() const
{
    VylKeyNames* names = VylKeyNames::instance();
    return names ? names->name(code_) : nullptr;
}
