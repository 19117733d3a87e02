/*
 * Checks that each character filter accepts every character listed for it and rejects every other
 * character listed. The default filter must accept anything, including U+FFFF and a zero unit. The
 * zero is appended separately because building a u16string from a literal stops at an embedded
 * zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/text/VylCharFilter.h"

namespace {

TEST(VylCharFilter, EachFilterTakesItsCharacters)
{
    struct Case {
        const char* name;
        VylCharFilter* filter;
        std::u16string accepted;
        std::u16string rejected;
    } cases[] = {
        {"any", new VylCharFilter(), std::u16string(u"aZ9 +\u00e9\uffff") + u'\0', u""},
        {"e-mail", new VylCharFilterEMailAddress(), u"azAZ09@_-.", u"+ /:\u00e9\u0130`[{"},
        {"float", new VylCharFilterFloatNumbers(), u"09-.", u"+ ,e/:"},
        {"integer", new VylCharFilterNumbers(), u"09-", u".+ e/:"},
        {"unsigned float", new VylCharFilterUnsignedFloatNumbers(), u"09.", u"-+ ,/:"},
        {"unsigned", new VylCharFilterUnsignedNumbers(), u"0123456789", u"-.+ /:\uff10"},
    };
    // The unsigned filter's rejection of U+FF10 means only ASCII digits count as digits there.
    for (const Case& c : cases) {
        VylRef<VylCharFilter> filter(c.filter);
        for (char16_t character : c.accepted) {
            EXPECT_TRUE(filter->accept(character)) << c.name << " " << static_cast<int>(character);
        }
        for (char16_t character : c.rejected) {
            EXPECT_FALSE(filter->accept(character)) << c.name << " " << static_cast<int>(character);
        }
    }
}

}  // namespace
