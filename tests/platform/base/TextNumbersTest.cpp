#include "platform/base/strings/TextNumbers.h"

#include <gtest/gtest.h>

#include <climits>

TEST(TextNumbers, HexToIntReadsAnOptionalPrefixAndStopsAtTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        DWORD value;
    } cases[] = {{"0xFF", 255},    {"ff", 255},  {"1G2", 1}, {"0x", 0},
                 {"", 0},          {"0X1a", 26}, {"zz", 0},  {"FFFFFFFF", 0xFFFFFFFFu},
                 {"100000000", 0}, {" 1", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(kv::HexToInt(c.text), c.value) << c.text;
    }
}

TEST(TextNumbers, LeadingIntReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"12abc", 12},
                 {"  -7px", -7},
                 {"+3", 3},
                 {"abc", 0},
                 {"", 0},
                 {"- 3", 0},
                 {"99999999999", INT_MAX},
                 {"-99999999999999999999", INT_MIN},
                 {"1.5", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(kv::LeadingInt(c.text), c.value) << c.text;
    }
}
