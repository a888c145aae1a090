/*
 * Checks the string class and the rectangle and rounding helpers against the behaviour known from
 * MFC and Win32. Narrow literals go in as UTF-8, the text is held as UTF-16, and ToUtf8 brings it
 * back for comparison. Lengths and positions therefore count UTF-16 units, not characters or
 * bytes.
 */
#include "platform/base/strings/CString.h"
#include "platform/base/core/Geometry.h"

#include <gtest/gtest.h>

TEST(CString, LengthsCountUtf16Units) {
    // The literal is split because a b straight after \x80 would be read as one more hex digit.
    CString s("a\xF0\x9F\x98\x80"
              "b"); // a, U+1F600, b
    // U+1F600 takes a surrogate pair, so the length is 1 + 2 + 1 = 4.
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(s.ToUtf8(), "a\xF0\x9F\x98\x80"
                          "b");
    // A lead byte without its second byte becomes the replacement character.
    EXPECT_EQ(CString::FromUtf8("\xC3").GetAt(0), u'\xFFFD');
}

TEST(CString, ExtractionClampsLikeTheFramework) {
    CString s("Hello");
    EXPECT_EQ(s.Left(10), "Hello");
    EXPECT_EQ(s.Mid(3), "lo");
    EXPECT_EQ(s.Mid(9), "");
    EXPECT_EQ(s.Mid(1, 100), "ello");
    EXPECT_EQ(s.Right(2), "lo");
    EXPECT_EQ(s.Left(-1), "");
}

TEST(CString, FindAndReplace) {
    CString s("aaaa");
    // Matches do not overlap: four letters hold two pairs, not three.
    EXPECT_EQ(s.Replace("aa", "b"), 2);
    EXPECT_EQ(s, "bb");
    CString t("one,two,,three");
    EXPECT_EQ(t.Find(u','), 3);
    EXPECT_EQ(t.Find(u',', 4), 7);
    EXPECT_EQ(t.Find("three"), 9);
    EXPECT_EQ(t.ReverseFind(u','), 8);
    EXPECT_EQ(t.Find(u'x', 99), -1);
    int pos = 0;
    std::vector<std::string> toks;
    // Tokenize moves pos past the token and sets it to -1 when none is left, so pos is tested
    // after each call. The empty piece between the two commas is skipped.
    for (CString tok = t.Tokenize(",", pos); pos != -1; tok = t.Tokenize(",", pos)) {
        toks.push_back(tok.ToUtf8());
    }
    EXPECT_EQ(toks, (std::vector<std::string>{"one", "two", "three"}));
}

TEST(CString, TrimAndCase) {
    CString s("  \t x y \r\n");
    EXPECT_EQ(s.Trim(), "x y");
    CString u("\xC3\x89t\xC3\xA9"); // Été
    EXPECT_EQ(CString(u).MakeLower(), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(CString(u).MakeLowerAscii(), "\xC3\x89t\xC3\xA9");
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
}

struct FormatCase {
    const char* format;
    std::string expect;
};

TEST(CString, FormatFollowsPrintf) {
    CString s;
    s.Format("%d|%u|%x|%X|%02X|%04d|%0d|%5s|%-3s|%c|%%", -5, 7u, 255, 255, 10, 42, 3, CString("ab"), "z",
             u'Q');
    EXPECT_EQ(s.ToUtf8(), "-5|7|ff|FF|0A|0042|3|   ab|z  |Q|%");
    // The star takes its precision, 1, from the arguments. 2.25 is an exact tie and goes to the
    // even digit, 2.2.
    s.Format("%.2f|%f|%.*f|%s", 3.14159, 0.5, 1, 2.25, u"w");
    EXPECT_EQ(s.ToUtf8(), "3.14|0.500000|2.2|w");
    s.Format("%d", -2147483647 - 1);
    EXPECT_EQ(s.ToUtf8(), "-2147483648");
    s.Format("%u", -1);
    EXPECT_EQ(s.ToUtf8(), "4294967295");
    s.Format("[%04d#", 7);
    s.AppendFormat("#%04d]", 12);
    EXPECT_EQ(s.ToUtf8(), "[0007##0012]");
}

TEST(Geometry, RectSemantics) {
    CRect a(0, 0, 10, 10), b(5, 5, 20, 20), r;
    EXPECT_TRUE(r.IntersectRect(a, b));
    EXPECT_EQ(r, CRect(5, 5, 10, 10));
    // Right and bottom edges are exclusive, so rectangles that just touch at x = 10 share nothing
    // and the result is emptied.
    EXPECT_FALSE(r.IntersectRect(a, CRect(10, 0, 20, 10)));
    EXPECT_TRUE(r.IsRectNull());
    r.UnionRect(a, b);
    EXPECT_EQ(r, CRect(0, 0, 20, 20));
    EXPECT_TRUE(a.PtInRect(CPoint(0, 0)));
    EXPECT_FALSE(a.PtInRect(CPoint(10, 5)));
    CRect n(10, 10, 0, 0);
    n.NormalizeRect();
    EXPECT_EQ(n, CRect(0, 0, 10, 10));
    // 21 / 2 = 10.5 is rounded away from zero, to 11 and, for the negative case, to -11.
    EXPECT_EQ(MulDiv(7, 3, 2), 11);
    EXPECT_EQ(MulDiv(-7, 3, 2), -11);
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}
