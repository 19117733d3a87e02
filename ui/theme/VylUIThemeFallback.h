#pragma once

#include "ui/theme/VylUITheme.h"

// Theme look-ups that fall back to a second key when the theme has no style
// under the first, as the composite views take their looks.
namespace VylUIThemeFallback {

inline VylDrawStyle* style(const VylUITheme* theme, VylUITheme::StyleSlot first, VylUITheme::StyleSlot second)
{
    VylDrawStyle* found = theme->style(first);
    return found ? found : theme->style(second);
}

inline VylDrawTextStyle* textStyle(const VylUITheme* theme, VylUITheme::StyleSlot first,
                                   VylUITheme::StyleSlot second)
{
    VylDrawTextStyle* found = theme->textStyle(first);
    return found ? found : theme->textStyle(second);
}

}  // namespace VylUIThemeFallback
