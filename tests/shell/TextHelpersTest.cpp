/*
 * Checks the shell's text helpers by feeding them literal inputs and comparing the exact output,
 * mostly through tables whose loop prints the failing input. The cases pin edge behaviour such as
 * empty text, trimming, letter case and numbers that outgrow their type. Style-sheet lookups read
 * real files in a temporary folder, which ScopedAppFolder makes the app folder until the test
 * ends. Profile text comes from a stub view registered through a global pointer, so that test has
 * to unregister it before the view is destroyed.
 */
#include "ShellFixtures.h"
#include "shell/CharacterTests.h"
#include "shell/EditViewServices.h"
#include "shell/IFrameSize.h"
#include "shell/KeyedEncoding.h"
#include "shell/Numbers.h"
#include "shell/ProfileText.h"
#include "shell/TextLists.h"
#include "shell/ThemeCss.h"
#include "support/TempDir.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include <vector>

namespace {
using kvtest::Text;

// Copies a CStringList into a vector so that EXPECT_EQ can compare and print it whole. GetNext
// returns the item at p and moves p on; p turns null after the last item, and an empty list starts
// with a null p.
std::vector<CString> ToVector(const CStringList& list) {
    std::vector<CString> out;
    for (POSITION p = list.GetHeadPosition(); p;) {
        out.push_back(list.GetNext(p));
    }
    return out;
}

TEST(KeyedEncoding, SumsEachCodeUnitWithTheCyclingKey) {
    // 'A' is 65 and 'a' is 97, giving 162; the one-character key is reused for 'B' and 'C'. A dash
    // follows the last number too.
    EXPECT_EQ(kv::EncodeWithKey(CString("ABC"), CString("a")), "162-163-164-");
    // 'a'+'x', 'b'+'y', 'c'+'x': the key starts again at its first character.
    EXPECT_EQ(kv::EncodeWithKey(CString("abc"), CString("xy")), "217-219-219-");
    // Non-ASCII letters count by their UTF-16 code units, a pair by both halves.
    EXPECT_EQ(kv::EncodeWithKey(Text("é日"), CString("A")), "298-26150-");
    // The halves are 55357 and 56832. 'k' adds 107 to the first and '1' adds 49 to the second, so
    // the key advances per code unit, not per visible character.
    EXPECT_EQ(kv::EncodeWithKey(Text("😀"), CString("k1")), "55464-56881-");
    EXPECT_EQ(kv::EncodeWithKey(CString(), CString("key")), "");
    EXPECT_EQ(kv::EncodeWithKeyForScript(Text("Ü"), Text("ß")), "443-");
}

// Without a key there is nothing to cycle through, and the result is empty rather than the bare
// character codes.
TEST(KeyedEncoding, EmptyKeyGivesNoNumbers) {
    EXPECT_EQ(kv::EncodeWithKey(CString("abc"), CString()), "");
}

TEST(TextLists, SplitCommaList) {
    struct Case {
        const char* text;
        std::vector<CString> items;
    };
    // The text is split before entities are decoded, so "b&#44;c" stays one item, "b,c". A piece
    // with no characters is dropped, while one of blanks only is kept and trimmed to "", as "  ,x"
    // shows.
    const Case cases[] = {
        {"a, b&#44;c,,&#10;x", {CString("a"), CString("b,c"), CString("\nx")}},
        {",a,", {CString("a")}},
        {"  ,x", {CString(""), CString("x")}},
        {"", {}},
        {",,,", {}},
        {" one two ", {CString("one two")}},
        {"&#44;&#10;", {CString(",\n")}},
    };
    for (const Case& c : cases) {
        // The "kept" entry proves that SplitCommaList appends to the vector and does not clear it.
        std::vector<CString> items{CString("kept")};
        kv::SplitCommaList(CString(c.text), items);
        std::vector<CString> expected{CString("kept")};
        expected.insert(expected.end(), c.items.begin(), c.items.end());
        EXPECT_EQ(items, expected) << c.text;
    }
}

TEST(TextLists, SplitString) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<CString> pieces;
    };
    // Unlike SplitCommaList, empty pieces in the middle are kept. Text ending right at a separator
    // yields no last piece, so "a; b;;c;" gives four, but a blank after the last separator counts
    // as one and is trimmed to "". An empty separator returns the whole text, trimmed.
    const Case cases[] = {
        {"a; b;;c;", ";", {CString("a"), CString("b"), CString(""), CString("c")}},
        {" ; ", ";", {CString(""), CString("")}},
        {"a;b", ";", {CString("a"), CString("b")}},
        {"one", ";", {CString("one")}},
        {"", ";", {}},
        {"a<br>b<br> ", "<br>", {CString("a"), CString("b"), CString("")}},
        {" whole ", "", {CString("whole")}},
    };
    for (const Case& c : cases) {
        CStringList pieces;
        kv::SplitString(CString(c.text), pieces, CString(c.separator));
        EXPECT_EQ(ToVector(pieces), c.pieces) << c.text;
    }
}

TEST(TextLists, RemoveTrailingString) {
    struct Case {
        const char* text;
        const char* suffix;
        const char* result;
    };
    // The suffix is removed repeatedly, so "abab" without "ab" ends up empty. A blank after "<br>"
    // stops the match because nothing is trimmed first. An empty suffix matches the end of any
    // text and must leave it unchanged instead of looping.
    const Case cases[] = {
        {"text<br><br>", "<br>", "text"},
        {"<br>", "<br>", ""},
        {"text<br> ", "<br>", "text<br> "},
        {"abab", "ab", ""},
        {"text", "", "text"},
        {"", "x", ""},
    };
    for (const Case& c : cases) {
        CString text(c.text);
        kv::RemoveTrailingString(text, CString(c.suffix));
        EXPECT_EQ(text, c.result) << c.text;
    }
}

TEST(IFrameSize, ReadsTheQuotedAttributes) {
    struct Case {
        const char* html;
        int width, height;
    };
    // A result of -1 means no usable attribute: another tag, no quotes or a quote that never
    // closes. A quoted value without a leading number gives 0 instead. Reading stops at the first
    // non-digit, so "100%" gives 100.
    const Case cases[] = {
        {R"(<iframe width="560" height="315" src="x"></iframe>)", 560, 315},
        {R"(<iframe width='560' height='315'></iframe>)", 560, 315},
        {R"(<iframe width="100%" height="50%">)", 100, 50},
        {R"(<div width="560" height="315"></div>)", -1, -1},
        {R"(<iframe max-height="90" height="315" width="5">)", 5, 90},
        {R"(<iframe height="315)", -1, -1},
        {R"(<iframe height=315 width='7'>)", 7, -1},
        {R"(<iframe height="abc">)", -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::GetIFrameWidth(CString(c.html)), c.width) << c.html;
        EXPECT_EQ(kv::GetIFrameHeight(CString(c.html)), c.height) << c.html;
    }
}

TEST(Numbers, HexToInt) {
    // Reading stops at the first character that is not a hex digit, so "1G2" gives 1. Nine digits
    // overflow 32 bits and the top one is lost: "123456789" leaves 0x23456789.
    const std::pair<const char*, DWORD> cases[] = {
        {"0xFF", 255},
        {"ff", 255},
        {"1G2", 1},
        {"0x", 0},
        {"", 0},
        {"0X1a", 26},
        {"FFFFFFFF", 0xFFFFFFFF},
        {"123456789", 0x23456789},
        {"g", 0},
        {"00ff00", 0xFF00},
        {"x1", 0},
    };
    for (auto [text, value] : cases) {
        EXPECT_EQ(kv::HexToInt(CString(text)), value) << text;
    }
}

TEST(Numbers, MakeNextNumberedName) {
    // The number after the last underscore is raised by one and written without padding, so
    // "pic_007" becomes "pic_8". Without an underscore the whole name is read as the number, so
    // "12ab" gives "13" and "ab", counting as 0, gives "1". The last case steps past the largest
    // 32-bit int without wrapping.
    const std::pair<const char*, const char*> cases[] = {
        {"pic_3", "pic_4"},  {"pic_007", "pic_8"}, {"pic_", "pic_1"},
        {"", "1"},           {"12ab", "13"},       {"ab", "1"},
        {"a_b_9", "a_b_10"}, {"pic_x2", "pic_1"},  {"pic_2147483647", "pic_2147483648"},
    };
    for (auto [name, next] : cases) {
        CString out("stale");
        kv::MakeNextNumberedName(CString(name), out);
        EXPECT_EQ(out, next) << name;
    }
}

TEST(CharacterTests, DigitsAndLetters) {
    struct Case {
        const char* text;
        BOOL noDigits, allLetters;
    };
    // Empty text passes both tests, as no character fails them. Digits of other scripts count as
    // digits, and a surrogate pair is judged as one letter.
    const Case cases[] = {
        {"abc", TRUE, TRUE},  {"ab1", FALSE, FALSE}, {"ab c", TRUE, FALSE},
        {"", TRUE, TRUE},     {"Ärger", TRUE, TRUE}, {"日本", TRUE, TRUE},
        {"x٣", FALSE, FALSE}, {"a-b", TRUE, FALSE},  {"𝐀𝐁", TRUE, TRUE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::HasNoDigits(Text(c.text)), c.noDigits) << c.text;
        EXPECT_EQ(kv::IsAllLetters(Text(c.text)), c.allLetters) << c.text;
    }
    EXPECT_TRUE(kv::IsLatinLetter(u'a'));
    EXPECT_TRUE(kv::IsLatinLetter(u'Z'));
    EXPECT_FALSE(kv::IsLatinLetter(u'é'));
    EXPECT_FALSE(kv::IsLatinLetter(u'1'));
    // '[' directly follows 'Z' in ASCII, so this catches a single range check running from 'A' to
    // 'z'.
    EXPECT_FALSE(kv::IsLatinLetter(u'['));
}

TEST(ThemeCss, DefaultValuesOfDirectiveLines) {
    kvtest::TempDir dir;
    // The lines differ in line ending, blanks around the value, a missing default and a missing
    // blank after ":::". The last one does not start with ":::" and therefore defines nothing.
    dir.Write("themes/Ocean/Ocean.css", "body { color: red; }\n"
                                        "::: qbg default: #FFEEDD \r\n"
                                        "::: qborder\n"
                                        ":::qtextcolor default:blue\n"
                                        "/* ::: late default: no */\n");
    kvtest::ScopedAppFolder app(dir.path().string());
    struct Case {
        const char* key;
        const char* value;
    };
    // Keys are compared with the text right after ":::", including its blank, which is why " qbg"
    // has one and "qtext" has none. The comparison is case-sensitive.
    const Case cases[] = {
        {" qbg", "#FFEEDD"},
        {" qborder", ""},
        // A key that only begins the line's own key matches it.
        {"qtext", "blue"},
        {" qb", "#FFEEDD"},
        {" late", ""},
        {"QTEXTCOLOR", ""},
    };
    for (const Case& c : cases) {
        // The old content must be overwritten even when no directive matches.
        CString value("stale");
        kv::GetThemeCssDefault(CString("Ocean"), CString(c.key), value);
        EXPECT_EQ(value, c.value) << c.key;
    }
}

TEST(ThemeCss, MissingStyleSheetOrUnsafeThemeNameGivesEmpty) {
    kvtest::TempDir dir;
    // Both sheets lie outside the app folder's own themes folder, one directly in the app folder
    // and one two levels above, where a name with ".." could lead.
    dir.Write("Ocean.css", "::: qbg default: red\n");
    dir.Write("themes/x/Ocean.css", "::: qbg default: red\n");
    kvtest::ScopedAppFolder app((dir.path() / "themes" / "x").string());
    for (const char* theme : {"Missing", "..", "../Ocean", "", "x/../.."}) {
        CString value("stale");
        kv::GetThemeCssDefault(CString(theme), CString(" qbg"), value);
        EXPECT_EQ(value, "") << theme;
    }
}

TEST(ThemeCss, InstalledStyleSheetsAreFoundInAnyCaseAndOnlyWhenTheyAreFiles) {
    kvtest::TempDir dir;
    dir.Write("Themes/Ocean/Ocean.css", "::: qbg default: red\n");
    std::filesystem::create_directories(dir.path() / "themes/Pipe");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // plain open would hang the test.
    ASSERT_EQ(::mkfifo((dir.path() / "themes/Pipe/Pipe.css").c_str(), 0600), 0);
    kvtest::ScopedAppFolder app(dir.path().string());
    CString value;
    kv::GetThemeCssDefault(CString("Ocean"), CString(" qbg"), value);
    EXPECT_EQ(value, "red");
    value = "stale";
    kv::GetThemeCssDefault(CString("Pipe"), CString(" qbg"), value); // returns at once
    EXPECT_EQ(value, "");
}

// Stub in which only the profile items matter. GetProfileItems fills the list even when hasCourse
// is false, so a caller that ignores the return value would still find text.
class ProfileView : public kv::EditViewServices {
public:
    bool hasCourse = true;
    std::vector<kv::ProfileItemText> items;
    bool GetCourseBarSpace(kv::CourseBarSpace&) override { return false; }
    bool GetProfileItems(std::vector<kv::ProfileItemText>& out) override {
        out = items;
        return hasCourse;
    }
    bool GetCurrentScreen(int&, int&) override { return false; }
    void ExitCompositionView() override {}
};

TEST(ProfileText, FirstItemMatchingBothNamesWithoutCase) {
    // No view is registered yet, and the lookup has to answer with empty text.
    EXPECT_EQ(kv::GetProfileText(CString("ksvprefs.str"), CString("topiclabel")), "");
    ProfileView view;
    view.items = {
        {CString("ksvPrefs.str"), CString("printbutton"), CString("Print")},
        {CString("KSVPREFS.STR"), CString("TopicLabel"), CString("Topic\r\nlabel\n")},
        {CString("ksvprefs.str"), CString("topiclabel"), CString("second")},
    };
    kv::SetEditViewServices(&view);
    // The second item matches despite its different case and wins over the third. Its CR LF pair
    // becomes a backslash and an 'n', while the lone LF stays a line break.
    EXPECT_EQ(kv::GetProfileText(CString("ksvprefs.str"), CString("topiclabel")), "Topic\\nlabel\n");
    EXPECT_EQ(kv::GetProfileText(CString("ksvprefs.str"), CString("PrintButton")), "Print");
    EXPECT_EQ(kv::GetProfileText(CString("other.str"), CString("printbutton")), "");
    view.hasCourse = false;
    EXPECT_EQ(kv::GetProfileText(CString("ksvprefs.str"), CString("printbutton")), "");
    // The view is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    kv::SetEditViewServices(nullptr);
}
} // namespace
