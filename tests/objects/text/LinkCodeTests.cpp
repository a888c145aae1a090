// The link codes of the rich-text text box: each kind written from link values and read back,
// titles holding the separators, codes without a title, and values that give no kind.
#include "objects/text/TextboxLinkCodes.h"

#include "shell/CoursePage.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
using kv::LinkCodeValues;

// The size is passed as 300 and then 400, but the codes below hold 400;300: the constructor takes
// the height first, while a code writes the width first.
CURLLink LinkCodeLink(int kind, int screen, const CString& address, BOOL popup, BOOL script, BOOL defaultSize,
                      const CString& title) {
    return CURLLink(u"text", 1, 0, kind, screen, address, popup, script, defaultSize, 300, 400, title);
}

// Covers both directions with one table. A web code starts with ^U and a script code with ^J, and
// ^T introduces the title in both. A screen code starts with ^X and separates its parts with
// semicolons.
TEST(LinkCodes, EachKindIsWrittenAndReadBack) {
    struct Case {
        CURLLink link;
        const char16_t* code;
        LinkCodeValues::Kind kind;
        const char16_t* address;
        const char16_t* title;
    };
    const Case cases[] = {
        {LinkCodeLink(0, -1, u"https://example.org/a?b=1", FALSE, FALSE, FALSE, u"Site"),
         u"^Uhttps://example.org/a?b=1^TSite", LinkCodeValues::kWeb, u"https://example.org/a?b=1", u"Site"},
        {LinkCodeLink(0, -1, u"alert(\"a\\b\")", FALSE, TRUE, FALSE, u"Run"), u"^Jalert(\\\"a\\\\b\\\")^TRun",
         LinkCodeValues::kScript, u"alert(\\\"a\\\\b\\\")", u"Run"},
        // The script option with a chosen screen and no address makes a screen link.
        {LinkCodeLink(1, 42, u"", TRUE, TRUE, FALSE, u"Next; then more"), u"^X1;400;300;42;Next; then more",
         LinkCodeValues::kScreen, u"", u"Next; then more"},
    };
    for (const Case& c : cases) {
        const CString code = kv::MakeLinkCode(c.link);
        EXPECT_EQ(code, CString(c.code));
        const LinkCodeValues v = kv::ReadLinkCode(code);
        EXPECT_EQ(v.kind, c.kind) << code.ToUtf8();
        // ReadLinkCode leaves a script escaped as it stands in the code; LinkFromCode is the one
        // that takes the escapes off.
        EXPECT_EQ(v.address, CString(c.address)) << code.ToUtf8();
        EXPECT_EQ(v.title, CString(c.title)) << code.ToUtf8();
    }
    // The parts are the window flag, width, height, screen number and title. The title is whatever
    // follows the fourth semicolon, so the semicolon inside it does not split it.
    const LinkCodeValues screen = kv::ReadLinkCode(u"^X1;400;300;42;Next; then more");
    EXPECT_TRUE(screen.newWindow);
    EXPECT_EQ(screen.width, 400);
    EXPECT_EQ(screen.height, 300);
    EXPECT_EQ(screen.screenId, 42);
}

TEST(LinkCodes, ValuesWithoutAKindGiveNoCode) {
    EXPECT_TRUE(kv::MakeLinkCode(LinkCodeLink(0, -1, u"", FALSE, FALSE, FALSE, u"t")).IsEmpty());
    // The script option does not help here: with neither an address nor a chosen screen there is
    // nothing to write.
    EXPECT_TRUE(kv::MakeLinkCode(LinkCodeLink(1, -1, u"", FALSE, TRUE, FALSE, u"t")).IsEmpty());
    // The largest size writes the course page size.
    const CString code = kv::MakeLinkCode(LinkCodeLink(1, 7, u"", FALSE, FALSE, TRUE, u""));
    // The page size replaces the 300 and 400 that the helper passes. The empty title still leaves
    // its separator at the end.
    EXPECT_EQ(code, CString::Formatted(u"^X0;%d;%d;7;", kv::GetCoursePageWidth(), kv::GetCoursePageHeight()));
}

TEST(LinkCodes, ReadingToleratesMissingPartsAndForeignCodes) {
    struct Case {
        const char16_t* code;
        LinkCodeValues::Kind kind;
        const char16_t* address;
        const char16_t* title;
        int screenId;
    };
    // A screen number of -1 means the part is absent, as in ^X0;10;20. A part that is there but is
    // no number, or is too large for one, gives 0. A second ^T ends the title, so ^Ua^Tb^Tc has
    // the title b and drops the c.
    const Case cases[] = {
        {u"^Uhttps://example.org", LinkCodeValues::kWeb, u"https://example.org", u"", -1},
        {u"^Jgo()", LinkCodeValues::kScript, u"go()", u"", -1},
        {u"^Ua^Tb^Tc", LinkCodeValues::kWeb, u"a", u"b", -1},
        {u"^X0;10;20", LinkCodeValues::kScreen, u"", u"", -1},
        {u"^Xx;y;z;w;title", LinkCodeValues::kScreen, u"", u"title", 0},
        {u"^X0;1;2;99999999999999;", LinkCodeValues::kScreen, u"", u"", 0},
        {u"http://plain", LinkCodeValues::kNone, u"", u"", -1},
        {u"^", LinkCodeValues::kNone, u"", u"", -1},
        {u"", LinkCodeValues::kNone, u"", u"", -1},
    };
    for (const Case& c : cases) {
        const LinkCodeValues v = kv::ReadLinkCode(c.code);
        EXPECT_EQ(v.kind, c.kind) << CString(c.code).ToUtf8();
        EXPECT_EQ(v.address, CString(c.address)) << CString(c.code).ToUtf8();
        EXPECT_EQ(v.title, CString(c.title)) << CString(c.code).ToUtf8();
        EXPECT_EQ(v.screenId, c.screenId) << CString(c.code).ToUtf8();
    }
}
} // namespace

namespace {
// CodeKeepingTarget gives an empty code when reading the code back would not lead to the same
// target. The codes it does give are read back here and compared with the record.
TEST(LinkCodes, ARecordBecomesACodeOnlyWhenTheCodeKeepsItsTarget) {
    struct Case {
        const char* what;
        CURLLink link;
        const char16_t* code; // empty: the link cannot be written as a code
    };
    // A screen link that still carries a web address. Its code holds screen 42 and no trace of the
    // address.
    CURLLink strayAddress = LinkCodeLink(1, 42, u"https://left.over/", FALSE, FALSE, FALSE, u"Map");
    const Case cases[] = {
        {"web", LinkCodeLink(0, -1, u"https://example.org/", FALSE, FALSE, FALSE, u"Site"),
         u"^Uhttps://example.org/^TSite"},
        {"script", LinkCodeLink(0, -1, u"alert(\"a\\b\")", FALSE, TRUE, FALSE, u""),
         u"^Jalert(\\\"a\\\\b\\\")^T"},
        // The record's kind decides over what it keeps from another kind.
        {"screen with an old address", strayAddress, u"^X0;400;300;42;Map"},
        {"address holding the title marker",
         LinkCodeLink(0, -1, u"https://x/?q=^T1", FALSE, FALSE, FALSE, u""), u""},
        {"screen without a target", LinkCodeLink(1, -1, u"", FALSE, FALSE, FALSE, u""), u""},
        {"web without an address", LinkCodeLink(0, 5, u"", FALSE, FALSE, FALSE, u""), u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CString code = kv::CodeKeepingTarget(c.link);
        EXPECT_EQ(code, CString(c.code));
        if (code.IsEmpty()) {
            continue;
        }
        const std::optional<CURLLink> back = kv::LinkFromCode(code);
        ASSERT_TRUE(back.has_value());
        // Only zero against non-zero is compared, which is what separates a web or script link
        // from a screen link.
        EXPECT_EQ(back->Kind != 0, c.link.Kind != 0);
        EXPECT_EQ(back->Title, c.link.Title);
        // Web and script codes carry no size or screen number, so these are compared for screen
        // links alone.
        if (back->Kind != 0) {
            EXPECT_EQ(back->TargetScreenId, c.link.TargetScreenId);
            EXPECT_EQ(back->PopupWidth, 400);
            EXPECT_EQ(back->PopupHeight, 300);
        } else {
            // The code holds the script with its quotes and backslashes escaped, and LinkFromCode
            // has to undo that to match the record.
            EXPECT_EQ(back->Address, c.link.Address) << "the script unescaped again";
            EXPECT_EQ(back->IsScript, c.link.IsScript);
        }
    }
    EXPECT_FALSE(kv::LinkFromCode(u"^Qnothing").has_value());
    // A title alone does not make a link; the address before it is empty.
    EXPECT_FALSE(kv::LinkFromCode(u"^U^TTitle only").has_value());
}
} // namespace
