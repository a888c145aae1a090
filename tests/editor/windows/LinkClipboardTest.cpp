// Links copied with Copy Text and pasted with Paste Text into a text box and a table cell on the
// canvas: the pasted text is a link with its own record and the same target, through storing and
// loading the screen.
#include "editor/windows/WindowFixture.h"

#include "document/MetaMPage.h"
#include "editor/windows/TextboxMenu.h"
#include "editor/windows/WndTable.h"
#include "editor/windows/WndTextbox.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "objects/text/LinkMarkup.h"
#include "platform/ui/desktop/Clipboard.h"
#include "richtext/RichTextMessages.h"
#include "richtext/TableRichEditCtrl.h"

#include <memory>
#include <string>

namespace kvtest {
namespace {
namespace ed = kv::editor;
namespace lm = kv::links;

// The link of the record numbered `number` as the text shows it: hidden markers around its text.
::testing::AssertionResult MarkedAsLink(const kv::rtf::RichEditModel& m, const CURLLink& record) {
    const int p = lm::Find(m, lm::Prefix(record.Number), 0);
    const int q = p < 0 ? -1 : lm::Find(m, lm::Suffix(record.Number), p);
    if (p < 0 || q < 0) {
        return ::testing::AssertionFailure() << "no markers numbered " << record.Number;
    }
    if (m.GetTextRange(p + 6, q) != record.Text || q != record.TextPosition + record.Text.GetLength()) {
        return ::testing::AssertionFailure() << "the markers hold " << m.GetTextRange(p + 6, q).ToUtf8();
    }
    if (!lm::AllHidden(m, p, p + 6) || !lm::AllHidden(m, q, q + 6) || !lm::AllLinked(m, p + 6, q)) {
        return ::testing::AssertionFailure() << "the link of " << record.Number << " lost its look";
    }
    return ::testing::AssertionSuccess();
}

class LinkClipboardTest : public EditWindowTest {
protected:
    void SetUp() override {
        EditWindowTest::SetUp();
        previous = kv::ui::SetClipboardBackend(clipboard);
    }
    void TearDown() override {
        while (!loaded.IsEmpty()) {
            delete loaded.RemoveHead();
        }
        kv::ui::SetClipboardBackend(previous);
        EditWindowTest::TearDown();
    }
    CComponentTextbox* AddBox(const CRect& rect, const char16_t* text) {
        auto* box = AddOnScreen<CComponentTextbox>(rect);
        box->GetEdit().SetSel(0, -1);
        box->GetEdit().ReplaceSel(text);
        return box;
    }
    static void Command(CWnd& window, UINT id) {
        window.SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    static void CaretAtEnd(kv::rtf::RichEditModel& m) { m.SetSel(m.GetTextLength(), m.GetTextLength()); }

    // The screen stored and loaded back, through the course's screen writer and reader, in a course
    // that keeps its classic text boxes.
    CMetaMPage* StoredAndLoaded() {
        Course().KeepClassicTextboxes = TRUE;
        CScreenList one;
        one.AddTail(screen);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            Course().SaveScreenList(one, ar);
        }
        one.RemoveAll();
        CMemFile in(file.Bytes());
        CArchive ar(&in, CArchive::load);
        Course().LoadScreenList(loaded, ar, 1, TRUE);
        return loaded.IsEmpty() ? nullptr : loaded.GetHead();
    }
    std::shared_ptr<kv::ui::MemoryClipboard> clipboard = std::make_shared<kv::ui::MemoryClipboard>();
    std::shared_ptr<kv::ui::ClipboardBackend> previous;
    CScreenList loaded;
};
} // namespace

TEST_F(LinkClipboardTest, ALinkedWordPastedIntoATextBoxAndACellIsALinkWithItsTargetAfterReopening) {
    CComponentTextbox* source = AddBox(CRect(20, 20, 400, 120), u"Read the guide today");
    ASSERT_TRUE(source->InsertLink(u"guide", 9, 0, -1, u"https://example.org/guide", FALSE, FALSE, FALSE, 300, 400,
                                   u"The guide"));
    CComponentTextbox* target = AddBox(CRect(20, 150, 400, 250), u"See: ");
    auto* table = new CComponentTable(Canvas(), 1, 1, 1, 1, 5, RGB(255, 255, 255), u"", 0, FALSE,
                                      RGB(200, 220, 240), TRUE, 0, 0);
    table->SetPosition(CRect(20, 300, 400, 400), TRUE);
    table->SetCellText(u"Cell: ", 0, 0);
    screen->AddComponent(table);
    ShowScreen(screen);
    auto* from = dynamic_cast<CWndTextbox*>(source->GetWnd());
    auto* into = dynamic_cast<CWndTextbox*>(target->GetWnd());
    auto* tableWindow = dynamic_cast<CWndTable*>(table->GetWnd());
    ASSERT_TRUE(from && into && tableWindow);
    ASSERT_EQ(tableWindow->Cells().size(), 1u);
    CTableRichEditCtrl& cell = *tableWindow->Cells()[0];

    // The linked word selected by a double click on it: its visible letters alone.
    const CURLLink original = *source->GetLinks()[0];
    CRichEditCtrlEx* edit = from->GetRichEdit();
    ASSERT_NE(edit, nullptr);
    const CPoint at = edit->PosFromChar(static_cast<UINT>(original.TextPosition + 2));
    edit->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x + 1, at.y + 2));
    Pump();
    ASSERT_EQ(source->GetEdit().GetSelText(), CString(u"guide"));
    Command(*from, ed::ID_TB_COPY_TEXT);
    ASSERT_TRUE(clipboard->content.rtf.has_value());

    CaretAtEnd(target->GetEdit());
    Command(*into, ed::ID_TB_PASTE_TEXT);
    CaretAtEnd(cell.Model());
    Command(cell, kv::richtext::ID_CELL_PASTE_TEXT);
    // Into the box it came from, beside the link it copies: a record of its own.
    CaretAtEnd(source->GetEdit());
    Command(*from, ed::ID_TB_PASTE_TEXT);

    ASSERT_EQ(target->GetLinks().size(), 1u);
    ASSERT_EQ(table->GetCell(0, 0)->Links().size(), 1u);
    ASSERT_EQ(source->GetLinks().size(), 2u);
    EXPECT_NE(source->GetLinks()[1]->Number, original.Number);
    EXPECT_TRUE(MarkedAsLink(source->GetEdit(), *source->GetLinks()[0]));
    EXPECT_TRUE(MarkedAsLink(source->GetEdit(), *source->GetLinks()[1]));

    CMetaMPage* reopened = StoredAndLoaded();
    ASSERT_NE(reopened, nullptr);
    CComponentTextbox* box = nullptr;
    CComponentTable* cells = nullptr;
    for (POSITION pos = reopened->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* object = reopened->Components.GetNext(pos);
        if (auto* b = dynamic_cast<CComponentTextbox*>(object); b && b->GetEdit().GetTextRange(0, 4) == u"See:") {
            box = b;
        }
        if (auto* t = dynamic_cast<CComponentTable*>(object)) {
            cells = t;
        }
    }
    ASSERT_TRUE(box && cells);
    struct Pasted {
        const char* where;
        const kv::rtf::RichEditModel& text;
        const kv::LinkList& links;
    };
    for (const Pasted& p : {Pasted{"text box", box->GetEdit(), box->GetLinks()},
                            Pasted{"table cell", cells->GetCell(0, 0)->Edit(), cells->GetCell(0, 0)->Links()}}) {
        SCOPED_TRACE(p.where);
        ASSERT_EQ(p.links.size(), 1u);
        const CURLLink& link = *p.links[0];
        EXPECT_EQ(link.Text, CString(u"guide"));
        EXPECT_EQ(link.Kind, 0);
        EXPECT_EQ(link.Address, CString(u"https://example.org/guide"));
        EXPECT_EQ(link.Title, CString(u"The guide"));
        EXPECT_EQ(link.PopupHeight, 300);
        EXPECT_EQ(link.PopupWidth, 400);
        EXPECT_TRUE(MarkedAsLink(p.text, link));
    }
}

TEST_F(LinkClipboardTest, PartOfALinkOrDamagedRecordsPasteNoRecord) {
    CComponentTextbox* source = AddBox(CRect(20, 20, 400, 120), u"Read the guide today");
    ASSERT_TRUE(source->InsertLink(u"guide", 9, 0, -1, u"https://example.org/guide", FALSE, FALSE, FALSE, 300, 400,
                                   u""));
    CComponentTextbox* target = AddBox(CRect(20, 150, 400, 250), u"See: ");
    ShowScreen(screen);
    auto* from = dynamic_cast<CWndTextbox*>(source->GetWnd());
    auto* into = dynamic_cast<CWndTextbox*>(target->GetWnd());
    ASSERT_TRUE(from && into);
    const int at = source->GetLinks()[0]->TextPosition;
    // From inside the word to past its end: the link is not copied whole.
    source->GetEdit().SetSel(at + 2, at + 14);
    Command(*from, ed::ID_TB_COPY_TEXT);
    EXPECT_TRUE(clipboard->content.custom.empty());
    CaretAtEnd(target->GetEdit());
    Command(*into, ed::ID_TB_PASTE_TEXT);
    EXPECT_TRUE(target->GetLinks().empty());

    // Damaged records beside the rich text: the text comes, no record with it.
    source->GetEdit().SetSel(at - 6, at + 11);
    Command(*from, ed::ID_TB_COPY_TEXT);
    ASSERT_FALSE(clipboard->content.custom.empty());
    clipboard->content.custom.begin()->second = "\x05garbage";
    Command(*into, ed::ID_TB_PASTE_TEXT);
    EXPECT_TRUE(target->GetLinks().empty()) << "unreadable records add nothing";
}
TEST_F(LinkClipboardTest, ALinkCopiedFromATableCellKeepsItsTargetInATextBox) {
    auto* table = new CComponentTable(Canvas(), 1, 1, 1, 1, 5, RGB(255, 255, 255), u"", 0, FALSE,
                                      RGB(200, 220, 240), TRUE, 0, 0);
    table->SetPosition(CRect(20, 300, 400, 400), TRUE);
    table->SetCellText(u"Open the map", 0, 0);
    CURLLink values;
    values.Kind = 1;
    values.TargetScreenId = 42;
    values.Popup = TRUE;
    ASSERT_TRUE(table->InsertLink(0, 0, u"map", 9, values));
    screen->AddComponent(table);
    CComponentTextbox* target = AddBox(CRect(20, 150, 400, 250), u"See: ");
    ShowScreen(screen);
    auto* tableWindow = dynamic_cast<CWndTable*>(table->GetWnd());
    auto* into = dynamic_cast<CWndTextbox*>(target->GetWnd());
    ASSERT_TRUE(tableWindow && into);
    CTableRichEditCtrl& cell = *tableWindow->Cells()[0];
    cell.Model().SetSel(0, -1);
    Command(cell, kv::richtext::ID_CELL_COPY_TEXT);
    CaretAtEnd(target->GetEdit());
    Command(*into, ed::ID_TB_PASTE_TEXT);
    ASSERT_EQ(target->GetLinks().size(), 1u);
    const CURLLink& link = *target->GetLinks()[0];
    EXPECT_EQ(link.Text, CString(u"map"));
    EXPECT_EQ(link.Kind, 1);
    EXPECT_EQ(link.TargetScreenId, 42);
    EXPECT_TRUE(link.Popup);
    EXPECT_TRUE(MarkedAsLink(target->GetEdit(), link));
}
} // namespace kvtest
