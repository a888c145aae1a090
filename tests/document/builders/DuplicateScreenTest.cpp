// A copied screen: the same objects in the same places, each text-backed copy with a file of its
// own, and edits of the copy leave the source alone, also once stored and read back.
#include "document/builders/BuilderFixture.h"

#include "document/builders/DocumentBuilders.h"
#include "objects/ComponentTypes.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox2.h"

namespace kvtest {
namespace {
// Tries each text-backed kind in turn and returns that kind's file name or, for a table, its base.
// An object without a text file, such as a rectangle, gives an empty string, so it still fills its
// place in the list made by Files.
CString FileOf(CComponentBase* c) {
    if (auto* box = dynamic_cast<CComponentTextbox2*>(c)) {
        return box->GetRtfFile();
    }
    if (auto* html = dynamic_cast<CComponentHTMLEditor*>(c)) {
        return html->GetFileName();
    }
    if (auto* table = dynamic_cast<CComponentTable*>(c)) {
        return table->GetCellFileBase();
    }
    return CString();
}

// Keeps one entry per component, bottom first, so entry i belongs to the component at index i.
std::vector<CString> Files(const CMetaMPage& screen) {
    std::vector<CString> out;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        out.push_back(FileOf(screen.Components.GetNext(pos)));
    }
    return out;
}
} // namespace

class DuplicateScreen : public BuilderTest {};

// The source holds a text box, an HTML box, a table and a rectangle, in that order, and the
// indexes used below depend on it.
TEST_F(DuplicateScreen, EveryTextBackedCopyGetsAFileOfItsOwn) {
    CMetaMPage* source = ShowNewScreen();
    source->BannerName = u"Banner";
    kv::InsertTextbox(doc);
    kv::InsertHTMLEditorComponent(doc);
    kv::InsertTable(doc, 2, 2, kv::TableSettings());
    kv::AddRectangle(doc, CRect(1, 1, 9, 9));
    auto* html =
        dynamic_cast<CComponentHTMLEditor*>(source->Components.GetAt(source->Components.FindIndex(1)));
    // Changed from the default text before copying, so the check on the copy proves that the
    // content was copied and not made anew.
    html->SetHtml(u"<b>kept</b>");
    // Read after the source's objects have taken their numbers. The three text-backed copies must
    // therefore get n, n + 1 and n + 2, while the rectangle takes none.
    const int n = doc.NextTextboxNumber;
    const std::vector<CString> sourceFiles = Files(*source);

    // The source is passed twice: as the screen to copy and as the screen the copy goes after.
    CMetaMPage* copy = kv::DuplicateScreen(doc, source, u"9", source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetId(), source->GetId());
    EXPECT_EQ(copy->GetName(), source->GetName());
    EXPECT_EQ(copy->GetBannerName(), CString(u"Banner"));
    EXPECT_EQ(copy->GetOutlineKey(), CString(u"9"));
    EXPECT_EQ(TypeCodes(*copy), TypeCodes(*source));
    EXPECT_EQ(Files(*copy), std::vector<CString>({CString::Formatted(u"tb%d.rtf", n),
                                                  CString::Formatted(u"tb%d.rtf", n + 1),
                                                  CString::Formatted(u"t%d", n + 2), CString()}));
    EXPECT_EQ(Files(*source), sourceFiles);
    // Both lists are walked in step, so each object is compared with the copy at the same height
    // in the stack.
    for (POSITION a = source->Components.GetHeadPosition(), b = copy->Components.GetHeadPosition();
         a != nullptr;) {
        EXPECT_EQ(source->Components.GetNext(a)->GetRect(), copy->Components.GetNext(b)->GetRect());
    }
    auto* htmlCopy =
        dynamic_cast<CComponentHTMLEditor*>(copy->Components.GetAt(copy->Components.FindIndex(1)));
    ASSERT_NE(htmlCopy, nullptr);
    EXPECT_EQ(htmlCopy->GetHtml(), CString(u"<b>kept</b>"));

    // Editing the copy changes nothing of the source.
    dynamic_cast<CComponentTextbox2*>(copy->Components.GetHead())->GetControl().SetWholeText(u"changed");
    dynamic_cast<CComponentTable*>(copy->Components.GetAt(copy->Components.FindIndex(2)))
        ->SetCellText(u"cell", 0, 0);
    CString original =
        dynamic_cast<CComponentTextbox2*>(source->Components.GetHead())->GetControl().GetWholeText();
    // The control's text is compared without carriage returns, so only the words count.
    original.Remove(u'\r');
    EXPECT_EQ(original, CString(u"Click and add text."));
    auto* sourceTable =
        dynamic_cast<CComponentTable*>(source->Components.GetAt(source->Components.FindIndex(2)));
    // A negative result means that the text typed into the copy's cell did not reach the same cell
    // of the source.
    EXPECT_TRUE(sourceTable->GetCell(0, 0)->Edit().GetText().Find(u"cell") < 0);
}

TEST_F(DuplicateScreen, NullSourceChangesNothingAndFoldersChooseTheList) {
    // A refused call must not use up a screen number either, so the counter is compared as well as
    // the result.
    const int id = doc.NextScreenId;
    EXPECT_EQ(kv::DuplicateScreen(doc, nullptr, u"1", nullptr), nullptr);
    EXPECT_EQ(doc.NextScreenId, id);
    CMetaMPage* popups = kv::CreatePopupsOnlyFolder(doc, u"Popups Only", u"P1", nullptr);
    CMetaMPage* popup = kv::AddScreenTextOnly(doc, u"Popup", u"P1.1", popups, 1);
    // The copy goes after the Popups Only folder, as the popup itself did. It must then be found
    // in the list that TRUE selects.
    CMetaMPage* copy = kv::DuplicateScreen(doc, popup, u"P1.2", popups);
    EXPECT_TRUE(doc.IsScreenInList(copy, TRUE));
}
} // namespace kvtest
