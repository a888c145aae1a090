/*
 * Checks the link record from three sides: the popup size it reports, the order in which its
 * values are taken, and the exact bytes it is stored as. Constructor, Set and Serialize share one
 * field order, so a field added or moved in one of them has to follow in the others. Equality
 * between links ties the checks together, for Set as well as for a record read back.
 */
#include "objects/text/URLLink.h"

#include "platform/base/files/Archive.h"
#include "shell/CoursePage.h"

#include <gtest/gtest.h>

namespace {
// Takes ints so that values such as 0xFF need no cast in the list; zero bytes are kept, as each is
// appended as a character.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) {
        s += static_cast<char>(v);
    }
    return s;
}

TEST(URLLink, PopupSizeFollowsTheDefaultSizeFlag) {
    CURLLink link;
    EXPECT_EQ(link.GetPopupHeight(), 100);
    EXPECT_EQ(link.GetPopupWidth(), 250);
    link.SetSize(300, 500);
    EXPECT_EQ(link.PopupHeight, 300);
    EXPECT_EQ(link.PopupWidth, 500);
    link.SetUseDefaultSize(TRUE);
    EXPECT_EQ(link.GetPopupHeight(), 680);
    EXPECT_EQ(link.GetPopupWidth(), 1008);
    kv::SetCoursePageSize(800, 600);
    EXPECT_EQ(link.GetPopupWidth(), 800);
    EXPECT_EQ(link.GetPopupHeight(), 680); // the base page height, not the course's
    // The page size is shared by the whole program, so it is put back for later tests. The checks
    // above don't stop the test when they fail, so this line is still reached.
    kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
}

TEST(URLLink, ConstructorAndSetTakeTheFieldsInDeclaredOrder) {
    const CURLLink a("text", 3, 17, 0, 42, "http://x.test/", TRUE, FALSE, TRUE, 11, 22, "title");
    EXPECT_EQ(a.Text, CString("text"));
    EXPECT_EQ(a.Number, 3);
    EXPECT_EQ(a.GetTextPosition(), 17);
    EXPECT_EQ(a.Kind, 0);
    EXPECT_EQ(a.GetTarget(), 42);
    EXPECT_EQ(a.GetAddress(), CString("http://x.test/"));
    EXPECT_EQ(a.GetPopup(), TRUE);
    EXPECT_EQ(a.IsScript, FALSE);
    EXPECT_EQ(a.GetUseDefaultSize(), TRUE);
    EXPECT_EQ(a.PopupHeight, 11);
    EXPECT_EQ(a.PopupWidth, 22);
    EXPECT_EQ(a.Title, CString("title"));
    CURLLink b;
    b.Set("text", 3, 17, 0, 42, "http://x.test/", TRUE, FALSE, TRUE, 11, 22, "title");
    EXPECT_EQ(a, b);
}

// Numbers take four bytes, lowest first: 1001 is 0x3E9, stored as E9 03 00 00. A string has the
// prefix FF FE FF, its length in characters, then two bytes for each character.
TEST(URLLink, StoresItsFieldsInDeclaredOrder) {
    const CURLLink link("Go", 7, 12, 1, 1001, "", TRUE, FALSE, FALSE, 300, 500, "T");
    const std::string bytes = Bytes({
        0xFF, 0xFE, 0xFF, 0x02, 'G', 0, 'o', 0, // Text
        0x07, 0,    0,    0,                    // Number
        0x0C, 0,    0,    0,                    // TextPosition
        0x01, 0,    0,    0,                    // Kind
        0xE9, 0x03, 0,    0,                    // TargetScreenId 1001
        0xFF, 0xFE, 0xFF, 0x00,                 // Address
        0x01, 0,    0,    0,                    // Popup
        0x00, 0,    0,    0,                    // IsScript
        0x00, 0,    0,    0,                    // UseDefaultSize
        0x2C, 0x01, 0,    0,                    // PopupHeight 300
        0xF4, 0x01, 0,    0,                    // PopupWidth 500
        0xFF, 0xFE, 0xFF, 0x01, 'T', 0,         // Title
    });
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        // Serialize both loads and stores, so it needs an object it may change.
        CURLLink copy = link;
        copy.Serialize(ar);
    }
    EXPECT_EQ(out.Bytes(), bytes);
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    CURLLink loaded;
    loaded.Serialize(ar);
    EXPECT_EQ(loaded, link);
}
} // namespace
