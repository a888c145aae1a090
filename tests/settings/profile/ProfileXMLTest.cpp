// The profile file: its records, the reader's rules, the writer's exact layout and the installed
// profiles.
#include "settings/profile/InternationalProfileXMLHandler.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// Returns null in two cases: when the parse fails, and when it succeeds but the handler has no
// profile to give because the expected root was not there.
std::unique_ptr<InternationalProfileFromXML> ReadText(const std::string& xml) {
    InternationalProfileXMLHandler handler;
    kv::SaxReader reader;
    reader.putContentHandler(&handler);
    if (!reader.parseBytes(xml)) {
        return nullptr;
    }
    return handler.TakeResult();
}

// Makes an item with its flags off and no limit, for tests that look only at names and texts.
std::unique_ptr<InternationalProfileItemFromXML> Item(const char* baseVariable, const char* variable,
                                                      const char* text = "") {
    auto item = std::make_unique<InternationalProfileItemFromXML>(CString(baseVariable), FALSE, 0, FALSE);
    item->SetVariable(CString(variable));
    item->SetText(CString(text));
    return item;
}

// Writes the items as base.variable=text in stored order, so one string comparison covers content
// and order together.
std::string Variables(const InternationalProfileFromXML& p) {
    std::string out;
    for (const auto& item : p.Items()) {
        out += item->GetBaseVariable().ToUtf8() + "." + item->GetVariable().ToUtf8() + "=" +
               item->GetText().ToUtf8() + " ";
    }
    return out;
}

// Builds the profile that the golden file holds. Its values are chosen to strain the writer: a
// line break, markup characters, quotes, and the sequence ]]> that would end a CDATA section too
// early. Changing a value here means changing the golden file as well.
std::unique_ptr<InternationalProfileFromXML> GoldenProfile() {
    auto profile = std::make_unique<InternationalProfileFromXML>();
    InternationalProfileFromXML& p = *profile;
    p.SetVersion(u"8.012");
    auto first = std::make_unique<InternationalProfileItemFromXML>(u"ksvPrefs.str", TRUE, 120, TRUE);
    first->SetVariable(u"dberrorsignin");
    first->SetDescription(u"Sign-in & registration <errors>");
    first->SetText(u"First line\r\nsecond line");
    p.AddItem(std::move(first));
    // The base variable is left empty on purpose; the reader is expected to fill in its default.
    auto second = std::make_unique<InternationalProfileItemFromXML>(CString(), FALSE, 0, FALSE);
    second->SetVariable(u"searchtitle");
    second->SetDescription(u"Search \"page\" title");
    second->SetText(u"Ends with ]]> inside");
    auto a = std::make_unique<InternationalItemFileFromXML>();
    a->SetPublishType(u"text");
    a->SetReplaceStr(u"<~searchtitle~>");
    a->SetFilename(u"search.htm.txt");
    // The item takes ownership of the file record, so its values are set before the move.
    second->AddFile(std::move(a));
    auto b = std::make_unique<InternationalItemFileFromXML>();
    b->SetPublishType(u"html");
    b->SetReplaceStr(u"]]>odd");
    b->SetFilename(u"outline.htm.txt");
    second->AddFile(std::move(b));
    p.AddItem(std::move(second));
    return profile;
}

// Compares bytes and not just content, so a change of indentation, attribute order or line ends in
// the writer fails here.
TEST(ProfileXML, TheWriterLaysOutTheGoldenFileAndItReadsBackEqual) {
    const std::unique_ptr<InternationalProfileFromXML> golden_ = GoldenProfile();
    const InternationalProfileFromXML& profile = *golden_;
    const std::string golden = kvtest::ReadBytes(KV_TEST_SOURCE_DIR "/settings/profile/golden/profile.xml");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(profile.ToXmlBytes(), golden);

    kvtest::TempDir dir;
    ASSERT_TRUE(profile.WriteInternationalProfileXml(CString(dir / "p.xml")));
    EXPECT_EQ(kvtest::ReadBytes(dir / "p.xml"), golden);
    std::unique_ptr<InternationalProfileFromXML> read;
    ASSERT_TRUE(ReadInternationalProfileXML(CString(dir / "p.xml"), read));
    const auto& items = read->Items();
    ASSERT_EQ(items.size(), 2u);
    // The line break comes back as two characters, so the profile read is not equal to the one
    // built above.
    EXPECT_EQ(items[0]->GetText(), u"First line\\nsecond line"); // the line break as backslash and n
    EXPECT_EQ(items[0]->GetDescription(), u"Sign-in & registration <errors>");
    EXPECT_EQ(items[1]->GetText(), u"Ends with ]]> inside");
    EXPECT_EQ(items[1]->GetBaseVariable(), u"ksvPrefs.str"); // the reader's default
    EXPECT_EQ(items[1]->Files()[1]->GetReplaceStr(), u"]]>odd");
    EXPECT_EQ(read->GetVersion(), u"8.012");
    // Read, written and read again: the same profile and the same bytes.
    std::unique_ptr<InternationalProfileFromXML> again = ReadText(read->ToXmlBytes());
    ASSERT_TRUE(again);
    // The comparison is with the first reading, not with the built profile: the line break and the
    // default base variable change once, and from then on reading and writing must change nothing.
    EXPECT_TRUE(again->SameContent(*read));
    EXPECT_EQ(again->ToXmlBytes(), read->ToXmlBytes());
}

TEST(ProfileXML, ValuesAReaderWouldNormaliseReadBackExactly) {
    InternationalProfileFromXML p;
    // An XML parser turns a plain tab or line feed in an attribute value into a space, so these
    // survive only if the writer escapes them as character references. The base variable below is
    // an attribute too.
    p.SetVersion(u"8\t0\n1");
    auto item = std::make_unique<InternationalProfileItemFromXML>(u"base\tvariable", FALSE, 0, FALSE);
    // In element content a parser turns a plain \r, and also \r\n, into \n. The return and the
    // pair in the description therefore need escaping as well.
    item->SetVariable(u"a\rb");
    item->SetDescription(u"one\r\ntwo");
    // A lone return, not \r\n: a full line break in an item's text is written as backslash and n
    // and would not read back equal.
    item->SetText(u"lone\rreturn ]]> and\ttab");
    p.AddItem(std::move(item));
    std::unique_ptr<InternationalProfileFromXML> read = ReadText(p.ToXmlBytes());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->SameContent(p)) << read->ToXmlBytes();
}

// Element names match in either case, but attribute names must be lower case: "Limit" is ignored
// and the limit stays 0. For the two flags "1" means true, while "true" and "yes" do not.
TEST(ProfileXML, TheReaderAppliesItsAttributeAndElementRules) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<internationalisation>\n"
        "<basevariable>ignored</basevariable>\n"
        "<item multiline=\"true\" limit=\"12abc\" cannotbenull=\"1\"><variable>a</variable>"
        "<text><![CDATA[  kept \\n as is  ]]></text></item>\n"
        "<ITEM basevariable=\"other.str\" multiline=\"1\" Limit=\"7\" "
        "cannotbenull=\"yes\"><VARIABLE>b</VARIABLE>"
        "<Text> plain &amp; entity </Text><FILES><File><PublishType>t</PublishType>"
        "<REPLACESTR>&lt;~x~&gt;</REPLACESTR><FileName>f.txt</FileName></File></FILES></ITEM>\n"
        "<item basevariable=\"\"><variable>c</variable></item>\n"
        "</internationalisation>\n";
    std::unique_ptr<InternationalProfileFromXML> p = ReadText(xml);
    ASSERT_TRUE(p);
    // The version assumed when the root has no kvver attribute.
    EXPECT_EQ(p->GetVersion(), u"0.000");
    // The basevariable element stands directly under the root, where the reader takes no value
    // from it.
    EXPECT_EQ(p->GetBaseVariable(), u"");
    const auto& items = p->Items();
    ASSERT_EQ(items.size(), 3u);
    const struct {
        const char16_t* baseVariable;
        BOOL multiline;
        int limit;
        BOOL cannotBeNull;
        const char16_t* text;
    } expected[] = {
        {u"ksvPrefs.str", FALSE, 12, TRUE, u"  kept \\n as is  "},
        {u"other.str", TRUE, 0, FALSE, u" plain & entity "},
        {u"ksvPrefs.str", FALSE, 0, FALSE, u""},
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->GetBaseVariable(), expected[i].baseVariable) << i;
        EXPECT_EQ(items[i]->IsMultiline(), expected[i].multiline) << i;
        EXPECT_EQ(items[i]->GetLimit(), expected[i].limit) << i;
        EXPECT_EQ(items[i]->CannotBeNull(), expected[i].cannotBeNull) << i;
        EXPECT_EQ(items[i]->GetText(), expected[i].text) << i;
    }
    ASSERT_EQ(items[1]->Files().size(), 1u);
    EXPECT_EQ(items[1]->Files()[0]->GetReplaceStr(), u"<~x~>");
    EXPECT_EQ(items[1]->Files()[0]->GetFilename(), u"f.txt");
    // Written back: the default base variable and version explicitly, no files element where none.
    const std::string written = p->ToXmlBytes();
    EXPECT_NE(written.find("<internationalisation kvver=\"0.000\">"), std::string::npos);
    // The two spaces after "item" belong to the writer's layout and are part of the check.
    EXPECT_NE(written.find(
                  "\t<item  basevariable=\"ksvPrefs.str\" multiline=\"0\" limit=\"12\" cannotbenull=\"1\">"),
              std::string::npos);
    // First and last position agree, so the element is not written twice: of the three items, just
    // the second has a file.
    EXPECT_EQ(written.find("<files>"), written.rfind("<files>"));
}

TEST(ProfileXML, ValuesOutsideTheirParentsAndDocumentsWithoutARootAreTolerated) {
    std::unique_ptr<InternationalProfileFromXML> none =
        ReadText("<other><item><variable>x</variable><file><filename>f</filename></file></item></other>");
    // The XML is well-formed and even contains an item, but under another root no profile comes
    // into being.
    EXPECT_FALSE(none);
    std::unique_ptr<InternationalProfileFromXML> p = ReadText(
        "<internationalisation kvver=\"1\"><file><filename>lost</filename></file><filename>stray</filename>"
        "<item><variable>v</variable></item></internationalisation>");
    ASSERT_TRUE(p);
    // The file and the filename outside an item are dropped; they neither stop the parse nor
    // attach themselves to the item that follows.
    ASSERT_EQ(p->Items().size(), 1u);
    EXPECT_TRUE(p->Items()[0]->Files().empty());
}

// The handler holds its profile until TakeResult is called. A second root therefore adds to the
// same profile instead of starting a new one, and its version replaces the first.
TEST(ProfileXML, ASecondParseAddsItsItemsToTheSameProfile) {
    InternationalProfileXMLHandler handler;
    kv::SaxReader reader;
    reader.putContentHandler(&handler);
    ASSERT_TRUE(reader.parseBytes("<internationalisation kvver=\"7.1\"><item><variable>a</variable></item>"
                                  "</internationalisation>"));
    ASSERT_TRUE(reader.parseBytes("<internationalisation kvver=\"8.012\"><item><variable>b</variable></item>"
                                  "</internationalisation>"));
    std::unique_ptr<InternationalProfileFromXML> p = handler.TakeResult();
    ASSERT_TRUE(p);
    EXPECT_EQ(Variables(*p), "ksvPrefs.str.a= ksvPrefs.str.b= ");
    EXPECT_EQ(p->GetVersion(), u"8.012");
}

// Two items are duplicates when base variable and variable agree, case included. Texts 1, 3 and 7
// form one group and 2 and 6 another; the last of each stays at its own place, which leaves 4, 5,
// 6, 7.
TEST(ProfileXML, DuplicateRemovalKeepsTheLastOfEachGroupInOrder) {
    InternationalProfileFromXML p;
    p.AddItem(Item("A", "x", "1"));
    p.AddItem(Item("B", "y", "2"));
    p.AddItem(Item("A", "x", "3"));
    p.AddItem(Item("A", "X", "4")); // differs in case: kept
    p.AddItem(Item("a", "x", "5"));
    p.AddItem(Item("B", "y", "6"));
    p.AddItem(Item("A", "x", "7"));
    p.RemoveDuplicateItems();
    EXPECT_EQ(Variables(p), "A.X=4 a.x=5 B.y=6 A.x=7 ");
}

TEST(ProfileXML, WalksOfTheProgramDoNotDisturbTheSharedCursor) {
    InternationalProfileFromXML p;
    p.AddItem(Item("A", "x"));
    p.AddItem(Item("B", "y"));
    p.AddItem(Item("C", "z"));
    // TRUE restarts the cursor and returns the first item, FALSE moves on by one. The cursor
    // belongs to the profile, so whoever calls GetNextItem shares it.
    ASSERT_EQ(p.GetNextItem(TRUE)->GetVariable(), u"x");
    (void)p.ToXmlBytes();
    (void)p.FindItem(u"C", u"z");
    // Writing and searching have just walked through the items, yet the cursor still goes on from
    // x to y.
    EXPECT_EQ(p.GetNextItem(FALSE)->GetVariable(), u"y");
    EXPECT_EQ(p.GetNextItem(FALSE)->GetVariable(), u"z");
    // At the end the cursor returns null, and a call with TRUE begins again.
    EXPECT_EQ(p.GetNextItem(FALSE), nullptr);
    EXPECT_EQ(p.GetNextItem(TRUE)->GetVariable(), u"x");

    InternationalProfileItemFromXML& item = *p.Items()[0];
    // An item has a cursor of its own for its files, with the same meaning of TRUE and FALSE;
    // without files even a restart returns null.
    EXPECT_EQ(item.GetNextFile(TRUE), nullptr);
    item.AddFile(std::make_unique<InternationalItemFileFromXML>());
    EXPECT_NE(item.GetNextFile(TRUE), nullptr);
    EXPECT_EQ(item.GetNextFile(FALSE), nullptr);
}

// Ties the installed data to the program. The files must be updated when the program's version
// changes, and an edit by hand must keep the writer's exact layout.
TEST(ProfileXML, TheInstalledProfilesReadAndCarryTheProgramsTexts) {
    for (const char* name : {"kv_profile.kvp", "kv_profile_ext.kvp"}) {
        const std::string path = std::string(KV_DATA_DIR) + "/" + name;
        std::unique_ptr<InternationalProfileFromXML> p;
        ASSERT_TRUE(ReadInternationalProfileXML(CString(path), p)) << name;
        EXPECT_EQ(p->GetVersion(), kv::GetProgramVersion()) << name;
        // Byte equality also shows that reading these files loses nothing that the writer would
        // have to put back.
        EXPECT_EQ(p->ToXmlBytes(), kvtest::ReadBytes(path)) << name; // in the writer's own layout
        for (const char* variable : {"playbtntitle", "stopbtntitle", "dberrorsignin", "dberrorregister",
                                     "outlinemainmenu", "outlineassessment"}) {
            const InternationalProfileItemFromXML* item = p->FindItem(u"ksvPrefs.str", CString(variable));
            ASSERT_NE(item, nullptr) << name << " " << variable;
            EXPECT_FALSE(item->GetText().IsEmpty());
        }
        // Collected over the whole profile, because the two file names may belong to different
        // items.
        bool outline = false;
        bool search = false;
        for (const auto& item : p->Items()) {
            for (const auto& file : item->Files()) {
                outline = outline || file->GetFilename() == u"outline.htm.txt";
                search = search || file->GetFilename() == u"search.htm.txt";
            }
        }
        EXPECT_TRUE(outline && search) << name;
    }
    // An older course gains every text of this version from the extension.
    std::unique_ptr<InternationalProfileFromXML> base;
    std::unique_ptr<InternationalProfileFromXML> ext;
    ASSERT_TRUE(ReadInternationalProfileXML(CString(KV_DATA_DIR "/kv_profile.kvp"), base));
    ASSERT_TRUE(ReadInternationalProfileXML(CString(KV_DATA_DIR "/kv_profile_ext.kvp"), ext));
    for (const auto& item : base->Items()) {
        // A merge takes its items from the extension, so a text present just in the base profile
        // would not reach an older course. Whoever adds an item to the base file must add it to
        // the extension as well.
        EXPECT_NE(ext->FindItem(item->GetBaseVariable(), item->GetVariable()), nullptr)
            << item->GetVariable().ToUtf8();
    }
}
} // namespace
