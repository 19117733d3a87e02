/*
 * Checks the colour classes of one to four channels, float and byte, against fixed expectations:
 * float-to-byte conversion, white defaults, grey and alpha rules, indexed access, assignment
 * across classes, counted and packed input, arithmetic, hex text, the single-colour answers of the
 * multi-colour interface, and setting the current GL colour. Two helpers compare all four
 * channels, floats within 1e-6 and bytes exactly. Each test builds its own values, and only the
 * last one needs a GL context, which it checks through VYL_REQUIRE_GL first.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "support/GLContext.h"
#include "math/VylColor1F.h"
#include "math/VylColor1UB.h"
#include "math/VylColor2F.h"
#include "math/VylColor2UB.h"
#include "math/VylColor3F.h"
#include "math/VylColor3UB.h"
#include "math/VylColor4F.h"
#include "math/VylColor4UB.h"
#include "math/VylColorUtils.h"

namespace {

// Float colours read back through getters may carry rounding, so each channel is compared within
// 1e-6 rather than exactly.
void expectRGBA(const VylColor4F& c, float r, float g, float b, float a)
{
    EXPECT_NEAR(c.red(), r, 1e-6f);
    EXPECT_NEAR(c.green(), g, 1e-6f);
    EXPECT_NEAR(c.blue(), b, 1e-6f);
    EXPECT_NEAR(c.alpha(), a, 1e-6f);
}

// Byte channels are exact, so plain equality against int expectations is enough.
void expectBytes(const VylColor4UB& c, int r, int g, int b, int a)
{
    EXPECT_EQ(c.redUB(), r);
    EXPECT_EQ(c.greenUB(), g);
    EXPECT_EQ(c.blueUB(), b);
    EXPECT_EQ(c.alphaUB(), a);
}

TEST(VylColor, FloatToByteTruncatesAndKeepsTheLowByte)
{
    struct Case {
        float value;
        int byte;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The byte is value times 255 truncated toward zero, then kept modulo 256: 0.999 gives 254.7
    // to 254, 1.5 gives 382 to 126, -0.5 gives -127 to 129, -1 gives -255 to 1. NaN, infinity and
    // 1e30 do not wrap but come out 0, 255 and 255.
    const Case cases[] = {
        {0.0f, 0}, {1.0f, 255}, {0.999f, 254}, {0.5f, 127}, {1.5f, 126}, {-0.5f, 129},
        {2.0f, 254}, {-1.0f, 1}, {nan, 0}, {inf, 255}, {-inf, 0}, {1e30f, 255},
    };
    // Each value goes through a four-channel float colour and through setGrey on a one-channel
    // byte colour, and both paths must give the same byte.
    for (const Case& c : cases) {
        VylColor4F colour(c.value, 0.0f, 0.0f, 1.0f);
        EXPECT_EQ(colour.redUB(), c.byte) << c.value;
        VylColor1UB grey;
        grey.setGrey(c.value);
        EXPECT_EQ(grey.greyUB(), c.byte) << c.value;
    }
    const VylColor4F sample(0.5f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(sample.redUB(), 127);
    EXPECT_EQ(sample.greenUB(), 255);
    EXPECT_EQ(sample.blueUB(), 0);
    EXPECT_EQ(sample.alphaUB(), 255);
    // Back to float a byte is divided by 255, so 51 reads as 0.2.
    EXPECT_FLOAT_EQ(VylColor4UB(51, 0, 0, 0).red(), 0.2f);
}

TEST(VylColor, DefaultsAreWhite)
{
    // Every class starts at full intensity and opaque, whether a channel is stored as 1.0 or as
    // 255.
    EXPECT_EQ(VylColor1F().grey(), 1.0f);
    EXPECT_EQ(VylColor1UB().greyUB(), 255);
    EXPECT_EQ(VylColor2F().alpha(), 1.0f);
    EXPECT_EQ(VylColor2UB().alphaUB(), 255);
    EXPECT_EQ(VylColor3F().blue(), 1.0f);
    EXPECT_EQ(VylColor3UB().blueUB(), 255);
    expectRGBA(VylColor4F(), 1, 1, 1, 1);
    expectBytes(VylColor4UB(), 255, 255, 255, 255);
}

TEST(VylColor, GreyAndAlphaMappingRules)
{
    // Grey of a colour class is the mean of red, green and blue: (1 + 0 + 0) / 3, and in bytes
    // (255 + 255 + 254) / 3 = 254.67 truncated to 254.
    EXPECT_NEAR(VylColor3F(1, 0, 0).grey(), 1.0f / 3.0f, 1e-7f);
    EXPECT_EQ(VylColor3UB(255, 255, 254).greyUB(), 254);
    EXPECT_NEAR(VylColor3UB(255, 0, 0).grey(), 1.0f / 3.0f, 1e-7f);

    VylColor3F rgb(0.1f, 0.2f, 0.3f);
    // setGrey writes the same value into all three colour channels.
    rgb.setGrey(0.25f);
    EXPECT_EQ(rgb.red(), 0.25f);
    EXPECT_EQ(rgb.green(), 0.25f);
    EXPECT_EQ(rgb.blue(), 0.25f);
    // A class without an alpha channel ignores setAlpha and keeps reporting opaque, as float and
    // as byte.
    rgb.setAlpha(0.0f);
    EXPECT_EQ(rgb.alpha(), 1.0f);
    EXPECT_EQ(rgb.alphaUB(), 255);

    VylColor2UB greyAlpha;
    // Four floats set on a grey-alpha class are averaged: (1 + 0.5 + 0) / 3 = 0.5 gives grey 127,
    // and alpha 0.2 gives 51.
    greyAlpha.set(1.0f, 0.5f, 0.0f, 0.2f);
    EXPECT_EQ(greyAlpha.greyUB(), 127);
    EXPECT_EQ(greyAlpha.alphaUB(), 51);
    // Three bytes average the same way, 61 / 3 truncating to 20.
    greyAlpha.setUB(10, 20, 31);
    EXPECT_EQ(greyAlpha.greyUB(), 20);
    // On a grey class, setting any one colour channel sets the grey itself, so red then reads 255.
    greyAlpha.setBlue(1.0f);
    EXPECT_EQ(greyAlpha.redUB(), 255);

    VylColor2F floatGrey;
    floatGrey.setUB(255, 0, 0, 51);
    EXPECT_NEAR(floatGrey.grey(), 1.0f / 3.0f, 1e-7f);
    EXPECT_NEAR(floatGrey.alpha(), 0.2f, 1e-7f);
    floatGrey.setGreyAlphaUB(0, 255);
    EXPECT_EQ(floatGrey.green(), 0.0f);

    VylColor1F grey(0.5f);
    // The one-channel grey class has no alpha, so the 0.1 is dropped and alpha stays 1.
    grey.setGreyAlpha(0.75f, 0.1f);
    EXPECT_EQ(grey.grey(), 0.75f);
    EXPECT_EQ(grey.alpha(), 1.0f);

    VylColor4UB bytes;
    bytes.setBlueUB(200);
    EXPECT_EQ(bytes.blueUB(), 200);
    const uint8_t array[4] = {10, 20, 30, 40};
    // A count of three fills red, green and blue and puts alpha back to 255 instead of reading the
    // fourth element.
    bytes.setUBArray(array, 3);
    expectBytes(bytes, 10, 20, 30, 255);
    // A null array or a zero count leaves the colour unchanged.
    bytes.setUBArray(nullptr, 4);
    bytes.setUBArray(array, 0);
    expectBytes(bytes, 10, 20, 30, 255);
}

TEST(VylColor, ComponentsByIndexAndBlackWhite)
{
    // Index 0 is grey and 1 is alpha; indices outside the stored channels, here 2 and -1, read as
    // 0.
    VylColor2UB greyAlpha(static_cast<uint8_t>(51), static_cast<uint8_t>(102));
    EXPECT_EQ(greyAlpha.componentUB(0), 51);
    EXPECT_EQ(greyAlpha.componentUB(1), 102);
    EXPECT_FLOAT_EQ(greyAlpha.component(1), 0.4f);
    EXPECT_EQ(greyAlpha.componentUB(2), 0);
    EXPECT_EQ(greyAlpha.component(-1), 0.0f);

    VylColor4F c(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(c.component(3), 0.4f);
    EXPECT_EQ(c.component(4), 0.0f);
    // setBlack and setWhite both leave alpha opaque.
    c.setBlack();
    expectRGBA(c, 0, 0, 0, 1);
    VylColor2UB black;
    black.setBlack();
    EXPECT_EQ(black.greyUB(), 0);
    EXPECT_EQ(black.alphaUB(), 255);
    c.setWhite();
    expectRGBA(c, 1, 1, 1, 1);
}

TEST(VylColor, AssignAcrossClassesReadsThroughGetters)
{
    // assign reads any colour class through the source's getters, so a float source truncates to
    // bytes as in the first test: 0.5 to 127, 0.2 to 51.
    const VylColor4F source(1.0f, 0.5f, 0.0f, 0.2f);
    VylColor4UB bytes;
    bytes.assign(&source);
    expectBytes(bytes, 255, 127, 0, 51);

    VylColor1F grey;
    // A grey target averages the source colour, (1 + 0.5 + 0) / 3 = 0.5, and has nowhere to keep
    // alpha.
    grey.assign(&source);
    EXPECT_FLOAT_EQ(grey.grey(), 0.5f);

    VylColor2UB greyAlpha;
    // From bytes 255, 127, 0 the mean 127.33 truncates to 127.
    greyAlpha.assign(&bytes);
    EXPECT_EQ(greyAlpha.greyUB(), 127);
    EXPECT_EQ(greyAlpha.alphaUB(), 51);

    VylColor4F fromGrey(0.1f, 0.2f, 0.3f, 0.4f);
    // A source without alpha makes the target opaque, replacing its 0.4.
    fromGrey.assign(&grey);
    expectRGBA(fromGrey, 0.5f, 0.5f, 0.5f, 1.0f);
    fromGrey.assign(static_cast<const VylColor3UB*>(nullptr));
    expectRGBA(fromGrey, 0.5f, 0.5f, 0.5f, 1.0f);

    VylColor3F rgb;
    rgb.assign(VylColor3F(0.1f, 0.2f, 0.3f));
    // Assigning a colour to itself keeps its values.
    rgb.assign(&rgb);
    EXPECT_EQ(rgb.green(), 0.2f);
    // A four-channel colour built from a colour class is opaque, and equals returns 1 across
    // classes; built from null it keeps the white default.
    const VylColor4F withRGB(&rgb);
    expectRGBA(withRGB, 0.1f, 0.2f, 0.3f, 1.0f);
    EXPECT_EQ(withRGB.equals(&rgb), 1);
    expectRGBA(VylColor4F(static_cast<const VylColor3F*>(nullptr)), 1, 1, 1, 1);
}

TEST(VylColor4F, CountedArraysAndStaticHelpers)
{
    VylColor4F c(0.1f, 0.2f, 0.3f, 0.4f);
    const float values[4] = {0.5f, 0.6f, 0.7f, 0.8f};
    // setFromArray follows a count: 2 matches no layout and changes nothing; 1 is grey, or with
    // the flag set a white colour whose alpha is the value; 3 is RGB with opaque alpha; 4, the
    // default, reads all four; a null array changes nothing.
    c.setFromArray(values, 2);
    expectRGBA(c, 0.1f, 0.2f, 0.3f, 0.4f);
    c.setFromArray(values, 1, true);
    expectRGBA(c, 1, 1, 1, 0.5f);
    c.setFromArray(values, 1);
    expectRGBA(c, 0.5f, 0.5f, 0.5f, 1);
    c.setFromArray(values, 3);
    expectRGBA(c, 0.5f, 0.6f, 0.7f, 1);
    c.setFromArray(values);
    expectRGBA(c, 0.5f, 0.6f, 0.7f, 0.8f);
    c.setFromArray(nullptr, 4);
    expectRGBA(c, 0.5f, 0.6f, 0.7f, 0.8f);

    float out[4] = {9, 9, 9, 9};
    // fillArray expands a counted array the same way into out and returns out; count 2 writes
    // nothing, so the 9s remain.
    EXPECT_EQ(VylColor4F::fillArray(out, values, 2, false), out);
    EXPECT_EQ(out[0], 9.0f);
    VylColor4F::fillArray(out, values, 1, true);
    EXPECT_EQ(out[3], 0.5f);
    EXPECT_EQ(out[0], 1.0f);
    VylColor4F::toArray(out, &c);
    EXPECT_EQ(out[3], 0.8f);
    // A null destination is accepted without writing.
    VylColor4F::setArray(nullptr, 1, 2, 3, 4);

    // The four-channel packed value runs red, green, blue, alpha from the high byte down:
    // 0xFF800040 is red 255, green 128, alpha 64.
    c.setPacked(0xFF800040u);
    EXPECT_EQ(c.redUB(), 255);
    EXPECT_EQ(c.greenUB(), 128);
    EXPECT_EQ(c.alphaUB(), 64);
    VylColor3F rgb;
    // The three-channel class takes red from the second-highest byte, so the top byte never
    // reaches red and red reads 1.
    rgb.setPacked(0xAAFF0000u);
    EXPECT_TRUE(rgb.red() == 1.0f && rgb.green() == 0.0f);
}

TEST(VylColor4F, LerpPremultiplyAndLimits)
{
    const VylColor4F black(0, 0, 0, 1);
    const VylColor4F white(1, 1, 1, 1);
    VylColor4F c;
    // lerp clamps t to 0 through 1, so -1 gives the first colour and 2 the second.
    c.lerp(&black, &white, 0.25f);
    expectRGBA(c, 0.25f, 0.25f, 0.25f, 1);
    c.lerp(&black, &white, -1.0f);
    expectRGBA(c, 0, 0, 0, 1);
    c.lerp(&black, &white, 2.0f);
    expectRGBA(c, 1, 1, 1, 1);
    // A null end leaves the colour as it was, even with t at 0.
    c.lerp(nullptr, &white, 0.5f);
    c.lerp(nullptr, &black, 0.0f);
    expectRGBA(c, 1, 1, 1, 1);

    const VylColor4F clear(0, 0, 0, 0);
    c.set(1, 1, 1, 1);
    // lerpRGB blends only red, green and blue; alpha keeps its own 1 instead of the blended 0.5.
    c.lerpRGB(&clear, &black, 0.5f);
    expectRGBA(c, 0, 0, 0, 1);

    c.set(1, 1, 1, 0);
    // premultiply scales the colour channels by alpha: alpha 0 clears them, alpha 0.5 halves them,
    // and alpha itself is kept.
    c.premultiply();
    expectRGBA(c, 0, 0, 0, 0);
    c.set(1, 0.5f, 0, 0.5f);
    c.premultiply();
    expectRGBA(c, 0.5f, 0.25f, 0, 0.5f);

    c.set(0.8f, -0.5f, 0.2f, 0.9f);
    const VylColor4F half(0.5f, 0.5f, 0.5f, 0.5f);
    // add clamps each sum, alpha included, to 0 through 1: 0.8 + 0.5 to 1, -0.5 + 0.5 to 0, 0.9 +
    // 0.5 to 1.
    c.add(&half);
    expectRGBA(c, 1, 0, 0.7f, 1);
    c.set(0.5f, 0.5f, 0.5f, 2.0f);
    // scale multiplies only the colour channels and clamps them at 1; alpha 2 is left alone, and
    // maxAbsComponent still counts it.
    c.scale(4.0f);
    expectRGBA(c, 1, 1, 1, 2);
    EXPECT_EQ(c.maxAbsComponent(), 2.0f);
    // clamp does reach alpha, bringing 2 down to 1.
    c.clamp(0.0f, 1.0f);
    EXPECT_EQ(c.alpha(), 1.0f);

    VylColor3F rgb(0.5f, 0.2f, -0.9f);
    EXPECT_EQ(rgb.maxAbsComponent(), 0.9f);
    EXPECT_EQ(rgb.minComponent(), -0.9f);
    // darken subtracts from each channel and floors at 0: 0.5 - 0.3 = 0.2, while 0.2 and -0.9 end
    // at 0.
    rgb.darken(0.3f);
    EXPECT_NEAR(rgb.red(), 0.2f, 1e-6f);
    EXPECT_EQ(rgb.green(), 0.0f);
    EXPECT_EQ(rgb.blue(), 0.0f);
    rgb.invert();
    EXPECT_NEAR(rgb.red(), 0.8f, 1e-6f);
    // The static scaled returns a new colour without clamping, so 0.8 doubles to 1.6.
    const VylColor3F doubled = VylColor3F::scaled(2.0f, rgb);
    EXPECT_NEAR(doubled.red(), 1.6f, 1e-6f);
}

TEST(VylColor4UB, HexTexts)
{
    struct Case {
        const char* text;
        int r, g, b, a;
    };
    // Text takes an optional # or 0x prefix in either case, then hex pairs for red, green, blue,
    // alpha; six digits leave alpha 255, and empty or null text gives opaque black. Reading stops
    // at the end or at the first pair that is not hex, so #12 and #12zz56 set only red and zero
    // the rest.
    const Case cases[] = {
        {"#FF8000", 255, 128, 0, 255},
        {"FF800040", 255, 128, 0, 64},
        {"0x11223344", 0x11, 0x22, 0x33, 0x44},
        {"0Xaabbcc", 0xAA, 0xBB, 0xCC, 255},
        {"", 0, 0, 0, 255},
        {nullptr, 0, 0, 0, 255},
        {"#12", 0x12, 0, 0, 255},
        {"#12zz56", 0x12, 0, 0, 255},
    };
    // The byte constructor and setHexString on a float colour must give the same bytes for each
    // text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        expectBytes(VylColor4UB(c.text), c.r, c.g, c.b, c.a);
        VylColor4F f;
        f.setHexString(c.text);
        EXPECT_EQ(f.redUB(), c.r);
        EXPECT_EQ(f.alphaUB(), c.a);
    }
    // hexString writes the truncated bytes after the prefix, 0.5 becoming 7F; a null prefix writes
    // none.
    EXPECT_EQ(VylColor4F(1.0f, 0.5f, 0.0f, 1.0f).hexString("#"), "#FF7F00FF");
    EXPECT_EQ(VylColor4UB(1, 2, 3, 4).hexString(nullptr), "01020304");
    const std::string longPrefix(28, 'p');
    // With a 28-character prefix only the red byte's two digits fit, so the text ends at 30
    // characters.
    EXPECT_EQ(VylColor4UB(1, 2, 3, 4).hexString(longPrefix.c_str()), longPrefix + "01");

    VylColor4UB packed;
    packed.setPacked(0x01020304u);
    const VylColor4UB same(1, 2, 3, 4);
    EXPECT_EQ(packed.equals(&same), 1);
    // equals with null returns 0 rather than failing.
    EXPECT_EQ(packed.equals(nullptr), 0);
}

TEST(VylColor, PlainColoursAnswerOnlyIndex255)
{
    VylColor4F c(0.2f, 0.3f, 0.4f, 0.5f);
    // A single colour answers the multi-colour interface only at index 255, returning itself; any
    // other index gives null, and writes to it change nothing.
    EXPECT_EQ(c.colorAt(255), &c);
    EXPECT_EQ(c.colorAt(0), nullptr);
    EXPECT_EQ(c.colorCount(), 0);
    EXPECT_EQ(c.isMulti(), 0);
    EXPECT_EQ(c.setColor(3, 1, 1, 1, 1), &c);
    expectRGBA(c, 0.2f, 0.3f, 0.4f, 0.5f);
    const VylColor4F other(0.9f, 0.9f, 0.9f, 0.9f);
    c.setColorFrom(0, &other);
    expectRGBA(c, 0.2f, 0.3f, 0.4f, 0.5f);
    c.setColorFrom(255, &other);
    expectRGBA(c, 0.9f, 0.9f, 0.9f, 0.9f);
    // resetColor at index 255 gives opaque black, not the white default; index 1 is ignored.
    c.resetColor(1);
    expectRGBA(c, 0.9f, 0.9f, 0.9f, 0.9f);
    c.resetColor(255);
    expectRGBA(c, 0, 0, 0, 1);

    VylColor1F grey(0.4f);
    EXPECT_EQ(grey.colorAt(255), &grey);
    EXPECT_EQ(grey.colorAt(1), nullptr);
    grey.resetColor(255);
    EXPECT_EQ(grey.grey(), 0.0f);

    EXPECT_EQ(VylColor4UB().isByteColor(), 1);
    EXPECT_EQ(VylColor2F().isByteColor(), 0);

    // clone returns a new object of the same class owned by the caller, which unique_ptr releases.
    std::unique_ptr<VylColor4F> copy(c.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->equals(&c), 1);
    std::unique_ptr<VylColor3UB> bytes(VylColor3UB(1, 2, 3).clone());
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->greenUB(), 2);
}

TEST(VylColor, SetsTheCurrentGLColour)
{
    GLContext ctx;
    VYL_REQUIRE_GL(ctx);
    float current[4];

    // Grey goes to red, green and blue alike: bytes 51 and 102 read back as 0.2 and 0.4.
    VylColor2UB(static_cast<uint8_t>(51), static_cast<uint8_t>(102)).setGLColor();
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_NEAR(current[0], 0.2f, 1e-6f);
    EXPECT_NEAR(current[2], 0.2f, 1e-6f);
    EXPECT_NEAR(current[3], 0.4f, 1e-6f);

    VylColor3F(0.1f, 0.2f, 0.3f).setGLColor();
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_NEAR(current[1], 0.2f, 1e-6f);
    EXPECT_EQ(current[3], 1.0f);

    // The argument multiplies alpha before it is sent: 0.8 times 0.5 gives 0.4.
    VylColor4F(0.1f, 0.2f, 0.3f, 0.8f).setGLColor(0.5f);
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_NEAR(current[3], 0.4f, 1e-6f);

    const float values[1] = {0.25f};
    // The counted form follows the same layouts as setFromArray: count 1 with the flag is white
    // with alpha 0.25.
    VylColorUtils::setGLColor(values, 1, true);
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_EQ(current[0], 1.0f);
    EXPECT_EQ(current[3], 0.25f);
    // Count 2 and a null array leave the GL colour as it was, so alpha stays 0.25.
    VylColorUtils::setGLColor(values, 2, false);
    VylColorUtils::setGLColor(nullptr, 3, false);
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_EQ(current[3], 0.25f);
    VylColorUtils::setGLColor(values, 1, false);
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_EQ(current[0], 0.25f);
    EXPECT_EQ(current[1], 0.25f);
}

} // namespace
