// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translatable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A "translation" that marks the context and keeps the places, so a test
// sees which template reached the hook and that its values are filled after.
std::string bracketed(const char* context, const char* english)
{
    std::string out = "[";
    out += context;
    out += "] ";
    out += english;
    return out;
}

// Moves the places around, as a translation into another word order does.
std::string reordered(const char*, const char* english)
{
    if (std::strcmp(english, "Cannot open %1: %2") == 0)
        return "%2 (%1)";
    return english;
}

class TranslatableTest : public ::testing::Test {
protected:
    void TearDown() override { setTranslationHook(nullptr); }
};

TEST_F(TranslatableTest, FillsNumberedPlacesWithTheValuesAsGiven)
{
    struct Case {
        const char* english;
        std::initializer_list<std::string_view> values;
        const char* expected;
    };
    const Case cases[] = {
        {"No places.", {}, "No places."},
        {"Cannot open %1: %2", {"a.jpg", "no such file"}, "Cannot open a.jpg: no such file"},
        // A place used twice, and places out of order.
        {"The %2 band and the %1 %2", {"x", "y"}, "The y band and the x y"},
        // A value holding a place is not filled again.
        {"%1 and %2", {"%2", "b"}, "%2 and b"},
        // A place without a value, and a % that is no place, stay as they are.
        {"%1 of %2 at 100 % and %", {"one"}, "one of %2 at 100 % and %"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filled(VANTREL_TEXT("Test", c.english), c.values), c.expected) << c.english;
}

TEST_F(TranslatableTest, WithoutAHookTheEnglishIsUsed)
{
    EXPECT_EQ(filled(VANTREL_TEXT("Test", "Point %1 is outside the spectrum."), {"7"}),
              "Point 7 is outside the spectrum.");
}

TEST_F(TranslatableTest, TheHookTranslatesTheTemplateBeforeItIsFilled)
{
    setTranslationHook(&bracketed);
    EXPECT_EQ(filled(VANTREL_TEXT("Series", "Line %1"), {"%1"}), "[Series] Line %1");
    setTranslationHook(&reordered);
    EXPECT_EQ(filled(VANTREL_TEXT("Test", "Cannot open %1: %2"), {"a.jpg", "denied"}), "denied (a.jpg)");
    setTranslationHook(nullptr);
    EXPECT_EQ(filled(VANTREL_TEXT("Test", "Cannot open %1: %2"), {"a.jpg", "denied"}), "Cannot open a.jpg: denied");
}

}  // namespace
