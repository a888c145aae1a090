/*
 * Checks the tooltip text built from a text box's fade records and the sketch that blanks part of
 * a text.
 */
#include "richtext/core/TextboxTexts.h"

#include <gtest/gtest.h>

namespace {
TEST(TextboxTexts, TheTooltipNamesTheFadesInOrder) {
    struct Case {
        unsigned codes[4];
        const char16_t* text;
    };
    // Kinds 6 and 7 give a name; 0 and 3 are skipped without leaving a slash.
    const Case cases[] = {
        {{6, 0, 7, 6}, u"Fade in/Fade out/Fade in"},
        {{0, 0, 0, 0}, u""},
        {{7, 3, 0, 0}, u"Fade out"},
        {{0, 0, 0, 6}, u"Fade in"},
    };
    for (const Case& c : cases) {
        kv::TextEffects effects;
        for (int i = 0; i < 4; ++i) {
            effects.records[i].kind = c.codes[i];
        }
        EXPECT_EQ(kv::richtext::FadeTooltipText(effects), CString(c.text));
    }
}

TEST(TextboxTexts, TheSketchBlanksEveryOddCharacter) {
    // Places count from 0, so the break at 6 stays.
    EXPECT_EQ(kv::richtext::SketchOfText(u"abcdef\n"), CString(u"a c e \n"));
    EXPECT_EQ(kv::richtext::SketchOfText(u"ab\ncd\n"),
              CString(u"a \n d ")); // a break at an odd place goes too
    EXPECT_EQ(kv::richtext::SketchOfText(u""), CString());
}
} // namespace
