// Loading a profile as a course takes it: the version check, the extension merge and the rules
// of edited texts.
#include "settings/profile/ProfileLoading.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// A null version leaves the attribute out altogether, which is a different case from an attribute
// with an empty value.
std::string ProfileXml(const char* version, const std::string& items) {
    std::string root = version ? std::string("<internationalisation kvver=\"") + version + "\">"
                               : std::string("<internationalisation>");
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + root + items + "</internationalisation>\n";
}

// Both strings go into the XML unescaped, so callers must pass text without markup characters.
std::string ItemXml(const char* variable, const char* text) {
    return std::string("<item><variable>") + variable + "</variable><text>" + text + "</text></item>";
}

// Lists the items in their stored order, so a comparison also catches a wrong order.
std::string Texts(const InternationalProfileFromXML& p) {
    std::string out;
    for (const auto& item : p.Items()) {
        out += item->GetVariable().ToUtf8() + "=" + item->GetText().ToUtf8() + " ";
    }
    return out;
}

// The test is for a prefix, not for a numeric order: "8.0123" begins with "8.012" and is current,
// "8.01" is too short, and the higher "8.013" fails as well.
TEST(ProfileLoading, OnlyAVersionThatBeginsWithTheProgramsIsCurrent) {
    const struct {
        const char16_t* version;
        bool current;
    } cases[] = {
        {u"8.012", true},  {u"8.0123", true}, {u"8.01", false},  {u"8", false},
        {u"0.000", false}, {u"", false},      {u"8.013", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::IsProfileVersionCurrent(c.version, u"8.012"), c.current) << CString(c.version).ToUtf8();
    }
}

TEST(ProfileLoading, AnOlderProfileGainsTheMissingExtensionItemsAndKeepsItsOwnTexts) {
    kvtest::TempDir dir;
    const std::string ext = dir.Write("ext.kvp", ProfileXml("8.012", ItemXml("playbtntitle", "Play") +
                                                                         ItemXml("stopbtntitle", "Stop") +
                                                                         ItemXml("newtext", "New")));
    // A profile that counts as current is left as it is, even when the extension has items it
    // lacks; "8.0125" is current by the prefix rule.
    const struct {
        const char* version;
        bool merged;
    } cases[] = {{"8.012", false}, {"8.0125", false}, {"8.01", true}, {"0.000", true}, {nullptr, true}};
    for (const auto& c : cases) {
        // The same file name is written anew in each round, so a load sees just this round's
        // version.
        const std::string course = dir.Write(
            "course.xml", ProfileXml(c.version, ItemXml("playbtntitle", "Lecture") + ItemXml("own", "Mine")));
        std::unique_ptr<InternationalProfileFromXML> p;
        ASSERT_EQ(kv::LoadProfileFile(CString(course), u"8.012", CString(ext), p),
                  kv::ProfileLoadResult::Loaded);
        ASSERT_TRUE(p);
        // playbtntitle is in both files and keeps the course's "Lecture"; the two missing items
        // follow the course's own, in the order of the extension.
        EXPECT_EQ(Texts(*p), c.merged ? "playbtntitle=Lecture own=Mine stopbtntitle=Stop newtext=New "
                                      : "playbtntitle=Lecture own=Mine ")
            << (c.version ? c.version : "none");
        // A merge also raises the version to the program's. The row without a version is a merged
        // one, so the null pointer is not turned into a string here.
        EXPECT_EQ(p->GetVersion(), c.merged ? u"8.012" : CString(c.version))
            << (c.version ? c.version : "none");
    }
}

TEST(ProfileLoading, UnreadableFilesAndExtensions) {
    kvtest::TempDir dir;
    const std::string course = dir.Write("course.xml", ProfileXml("1.0", ItemXml("a", "A")));
    const std::string good = dir.Write("good.kvp", ProfileXml("8.012", ItemXml("b", "B")));
    // Sixty characters end inside the root's start tag, so the file is not well-formed XML.
    const std::string broken = dir.Write("broken.kvp", ProfileXml("8.012", ItemXml("b", "B")).substr(0, 60));
    const std::string notProfile = dir.Write("other.xml", "<?xml version=\"1.0\"?><themes/>");

    std::unique_ptr<InternationalProfileFromXML> kept = std::make_unique<InternationalProfileFromXML>();
    // Keeps the address, to show that a failed load leaves the caller's profile in place instead
    // of emptying or replacing it.
    InternationalProfileFromXML* before = kept.get();
    // The three ways to be unreadable: well-formed XML with another root, broken XML and no file
    // at all. The extension is good, so the result can only come from the course file.
    for (const std::string& bad : {notProfile, broken, dir / "missing.xml"}) {
        EXPECT_EQ(kv::LoadProfileFile(CString(bad), u"8.012", CString(good), kept),
                  kv::ProfileLoadResult::Unreadable);
        EXPECT_EQ(kept.get(), before);
    }

    std::unique_ptr<InternationalProfileFromXML> p;
    // Version 1.0 is not current, so the extension is needed. If it cannot be read, the course is
    // still handed over, unmerged and with its old version.
    EXPECT_EQ(kv::LoadProfileFile(CString(course), u"8.012", CString(broken), p),
              kv::ProfileLoadResult::ExtensionUnreadable);
    ASSERT_TRUE(p);
    EXPECT_EQ(Texts(*p), "a=A ");
    EXPECT_EQ(p->GetVersion(), u"1.0");
    // A missing extension is no failure.
    EXPECT_EQ(kv::LoadProfileFile(CString(course), u"8.012", CString(dir / "none.kvp"), p),
              kv::ProfileLoadResult::Loaded);
}

// An empty text is refused where the item cannot be null. In a multiline item a lone \n becomes
// \r\n and an existing \r\n is not doubled; in a single-line item each break, \r\n included,
// becomes one space.
TEST(ProfileLoading, EditedTextsFollowTheItemsRules) {
    const struct {
        BOOL multiline;
        BOOL cannotBeNull;
        const char16_t* typed;
        BOOL stored;
        const char16_t* text;
    } cases[] = {
        {FALSE, TRUE, u"", FALSE, u"old"},
        {FALSE, FALSE, u"", TRUE, u""},
        {TRUE, TRUE, u"one\r\ntwo\nthree", TRUE, u"one\r\ntwo\r\nthree"},
        {FALSE, FALSE, u"one\r\ntwo\rthree", TRUE, u"one two three"},
        {FALSE, TRUE, u"new", TRUE, u"new"},
    };
    for (const auto& c : cases) {
        InternationalProfileItemFromXML item(u"ksvPrefs.str", c.multiline, 0, c.cannotBeNull);
        // A refused text must leave this one in place, as the first case expects.
        item.SetText(u"old");
        EXPECT_EQ(kv::StoreEditedText(item, c.typed), c.stored) << CString(c.typed).ToUtf8();
        EXPECT_EQ(item.GetText(), c.text) << CString(c.typed).ToUtf8();
    }
}
} // namespace
