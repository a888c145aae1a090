// Links copied with Copy Text and pasted with Paste Text into a text box and a table cell on the
// canvas, and between those and the text box on the rich-text control: the pasted text is a link
// with the same target (in the classic texts with a record of its own), through storing and
// loading the screen.
#include "editor/windows/WindowFixture.h"

#include "document/MetaMPage.h"
#include "editor/windows/TextboxMenu.h"
#include "editor/windows/WndTable.h"
#include "editor/windows/WndTextbox.h"
#include "editor/windows/WndTextbox2.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/LinkMarkup.h"
#include "objects/text/TextboxLinkCodes.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/ui/desktop/Clipboard.h"
#include "richtext/RichTextMessages.h"
#include "richtext/TableRichEditCtrl.h"

#include <memory>
#include <string>
#include <vector>

namespace kvtest {
namespace {
namespace ed = kv::editor;
namespace lm = kv::links;

// The link of the record numbered `number` as the text shows it: hidden markers around its text.
::testing::AssertionResult MarkedAsLink(const kv::rtf::RichEditModel& m, const CURLLink& record) {
    // The closing marker is searched for from the opening one on, so a link that has only one of
    // its two markers, or has them in the wrong order, fails here. Without an opening marker the
    // second search is skipped and both positions stay -1.
    const int p = lm::Find(m, lm::Prefix(record.Number), 0);
    const int q = p < 0 ? -1 : lm::Find(m, lm::Suffix(record.Number), p);
    if (p < 0 || q < 0) {
        return ::testing::AssertionFailure() << "no markers numbered " << record.Number;
    }
    // An opening marker takes six characters, so the visible text runs from p + 6 to q. After
    // "See: " the marker stands at 5, "guide" at 11 to 15 and the closing marker at 16. The record
    // must then have TextPosition 11, as 11 + 5 = 16. Both conditions together tie the record's
    // text and its position to the markers.
    if (m.GetTextRange(p + 6, q) != record.Text || q != record.TextPosition + record.Text.GetLength()) {
        return ::testing::AssertionFailure() << "the markers hold " << m.GetTextRange(p + 6, q).ToUtf8();
    }
    // The two markers must be hidden over their full six characters, and the letters between them
    // must have the link formatting. Text and numbers can be right while a paste has lost this
    // formatting, which is why it is checked separately.
    if (!lm::AllHidden(m, p, p + 6) || !lm::AllHidden(m, q, q + 6) || !lm::AllLinked(m, p + 6, q)) {
        return ::testing::AssertionFailure() << "the link of " << record.Number << " lost its look";
    }
    return ::testing::AssertionSuccess();
}

// Puts a clipboard held in memory in place of the program's, so that a test can read or alter what
// Copy Text wrote before Paste Text takes it. It also owns the screens read back by
// StoredAndLoaded.
class LinkClipboardTest : public EditWindowTest {
protected:
    // The replaced backend is remembered, because TearDown has to put it back for the tests that
    // run after this one.
    void SetUp() override {
        EditWindowTest::SetUp();
        previous = kv::ui::SetClipboardBackend(clipboard);
    }
    // The loaded screens are plain pointers that the list doesn't free, so they are deleted one by
    // one. This happens before the base fixture is torn down, while the course and the canvas they
    // were loaded with are still there.
    void TearDown() override {
        while (!loaded.IsEmpty()) {
            delete loaded.RemoveHead();
        }
        kv::ui::SetClipboardBackend(previous);
        EditWindowTest::TearDown();
    }
    // Replaces whatever text the new box has, working on its text model. No window is needed, so
    // the tests call it before ShowScreen.
    CComponentTextbox* AddBox(const CRect& rect, const char16_t* text) {
        auto* box = AddOnScreen<CComponentTextbox>(rect);
        box->GetEdit().SetSel(0, -1);
        box->GetEdit().ReplaceSel(text);
        return box;
    }
    // Pumps after sending, so that work the command leaves in the message queue is done before the
    // test looks at the result.
    static void Command(CWnd& window, UINT id) {
        window.SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    // An empty selection at the end makes the next paste add to the text. With a selection left
    // over, the paste would replace it.
    static void CaretAtEnd(kv::rtf::RichEditModel& m) { m.SetSel(m.GetTextLength(), m.GetTextLength()); }

    // The screen stored and loaded back, through the course's screen writer and reader, in a course
    // that keeps its classic text boxes.
    CMetaMPage* StoredAndLoaded() {
        // Set before both the save and the load, since the tests look for CComponentTextbox
        // objects among what was loaded.
        Course().KeepClassicTextboxes = TRUE;
        CScreenList one;
        one.AddTail(screen);
        CMemFile file;
        {
            // The inner block ends the archive before the file's bytes are taken: its destructor
            // writes out what is still buffered. Without the block, the bytes could be cut short.
            CArchive ar(&file, CArchive::store);
            Course().SaveScreenList(one, ar);
        }
        // Takes the screen off the temporary list without deleting it; it still belongs to the
        // fixture.
        one.RemoveAll();
        // A second file over the stored bytes is read from the start, whereas the first one stands
        // at the end of what was written.
        CMemFile in(file.Bytes());
        CArchive ar(&in, CArchive::load);
        Course().LoadScreenList(loaded, ar, 1, TRUE);
        // The screen returned stays owned by `loaded` and lives until TearDown, so callers must
        // not delete it. If nothing was read the result is nullptr, which callers have to check
        // before using it.
        return loaded.IsEmpty() ? nullptr : loaded.GetHead();
    }
    // Shared with the clipboard layer, so the test sees the same content the program reads and
    // writes. Each test has its own fixture object and so begins with an empty clipboard.
    std::shared_ptr<kv::ui::MemoryClipboard> clipboard = std::make_shared<kv::ui::MemoryClipboard>();
    std::shared_ptr<kv::ui::ClipboardBackend> previous;
    // Owns its screens; emptied in TearDown.
    CScreenList loaded;
};
} // namespace

// One copy feeds three pastes: into another box, into a cell and back into the source. The links
// are checked in the live texts first and then in the stored and reloaded screen, where only what
// was really saved can be found.
TEST_F(LinkClipboardTest, ALinkedWordPastedIntoATextBoxAndACellIsALinkWithItsTargetAfterReopening) {
    CComponentTextbox* source = AddBox(CRect(20, 20, 400, 120), u"Read the guide today");
    // "guide" begins at 9 in "Read the guide today". InsertLink puts the markers around the word
    // already there, so its TextPosition becomes 9 + 6 = 15. The last two numbers are the popup's
    // height and then its width, in that order, as the checks after reloading show.
    ASSERT_TRUE(source->InsertLink(u"guide", 9, 0, -1, u"https://example.org/guide", FALSE, FALSE, FALSE, 300,
                                   400, u"The guide"));
    CComponentTextbox* target = AddBox(CRect(20, 150, 400, 250), u"See: ");
    // Built by hand with one row and one column, then handed to the screen by AddComponent; the
    // test doesn't delete it.
    auto* table = new CComponentTable(Canvas(), 1, 1, 1, 1, 5, RGB(255, 255, 255), u"", 0, FALSE,
                                      RGB(200, 220, 240), TRUE, 0, 0);
    table->SetPosition(CRect(20, 300, 400, 400), TRUE);
    table->SetCellText(u"Cell: ", 0, 0);
    screen->AddComponent(table);
    // The windows are asked for only after the screen is shown, and the casts below depend on
    // them.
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
    // TextPosition is the "g", so + 2 is the "i" in the middle of the word. The click is moved a
    // little right and down from the character's corner to land on the letter and not on its edge.
    const CPoint at = edit->PosFromChar(static_cast<UINT>(original.TextPosition + 2));
    edit->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x + 1, at.y + 2));
    Pump();
    // The hidden markers lie directly beside the word but are outside this selection. The copy
    // therefore has to find the link from its visible letters, which is the case this test is
    // about.
    ASSERT_EQ(source->GetEdit().GetSelText(), CString(u"guide"));
    Command(*from, ed::ID_TB_COPY_TEXT);
    ASSERT_TRUE(clipboard->content.rtf.has_value());

    CaretAtEnd(target->GetEdit());
    Command(*into, ed::ID_TB_PASTE_TEXT);
    CaretAtEnd(cell.Model());
    // The cell is a control with its own command number for pasting, so the command goes to the
    // cell and not to the table's window.
    Command(cell, kv::richtext::ID_CELL_PASTE_TEXT);
    // Into the box it came from, beside the link it copies: a record of its own.
    CaretAtEnd(source->GetEdit());
    Command(*from, ed::ID_TB_PASTE_TEXT);

    ASSERT_EQ(target->GetLinks().size(), 1u);
    ASSERT_EQ(table->GetCell(0, 0)->Links().size(), 1u);
    // The source now has two links with the same text and address. The pasted one must have a
    // different number, because markers are found by number: with equal numbers MarkedAsLink would
    // find the first pair for both records.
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
        // Both classic boxes come back from the file, so the class alone doesn't tell them apart.
        // The target starts with "See:" and the source with "Read".
        if (auto* b = dynamic_cast<CComponentTextbox*>(object);
            b && b->GetEdit().GetTextRange(0, 4) == u"See:") {
            box = b;
        }
        if (auto* t = dynamic_cast<CComponentTable*>(object)) {
            cells = t;
        }
    }
    ASSERT_TRUE(box && cells);
    // Holds references into the reloaded screen, which `loaded` keeps alive until TearDown. It
    // lets the same checks run on a box and on a cell, whose classes differ.
    struct Pasted {
        const char* where;
        const kv::rtf::RichEditModel& text;
        const kv::LinkList& links;
    };
    for (const Pasted& p :
         {Pasted{"text box", box->GetEdit(), box->GetLinks()},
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

// Two ways in which a link must not be carried over: a selection that cuts through it, and link
// records on the clipboard that can't be read. In both cases the target box must end without a
// record.
TEST_F(LinkClipboardTest, PartOfALinkOrDamagedRecordsPasteNoRecord) {
    CComponentTextbox* source = AddBox(CRect(20, 20, 400, 120), u"Read the guide today");
    ASSERT_TRUE(source->InsertLink(u"guide", 9, 0, -1, u"https://example.org/guide", FALSE, FALSE, FALSE, 300,
                                   400, u""));
    CComponentTextbox* target = AddBox(CRect(20, 150, 400, 250), u"See: ");
    ShowScreen(screen);
    auto* from = dynamic_cast<CWndTextbox*>(source->GetWnd());
    auto* into = dynamic_cast<CWndTextbox*>(target->GetWnd());
    ASSERT_TRUE(from && into);
    // The link's position is 15 here, with its markers at 9 and 20. The selection from at + 2 to
    // at + 14 is 17 to 29: "ide", the six characters of the closing marker and " to". The opening
    // marker and two letters stay outside.
    const int at = source->GetLinks()[0]->TextPosition;
    // From inside the word to past its end: the link is not copied whole.
    source->GetEdit().SetSel(at + 2, at + 14);
    Command(*from, ed::ID_TB_COPY_TEXT);
    // The link records travel as a custom format beside the rich text. A link that is not copied
    // whole must put none there.
    EXPECT_TRUE(clipboard->content.custom.empty());
    CaretAtEnd(target->GetEdit());
    Command(*into, ed::ID_TB_PASTE_TEXT);
    EXPECT_TRUE(target->GetLinks().empty());

    // Damaged records beside the rich text: the text comes, no record with it.
    source->GetEdit().SetSel(at - 6, at + 11);
    // The selection from at - 6 to at + 11 is exactly the whole link: six characters of opening
    // marker, five letters and six of closing marker, 9 to 26. This time records are expected on
    // the clipboard, which gives the next step something to damage.
    Command(*from, ed::ID_TB_COPY_TEXT);
    ASSERT_FALSE(clipboard->content.custom.empty());
    // Only the bytes of the custom format are replaced; its name and the rich text beside it stay
    // as the copy wrote them. The check above ensures that there is a first entry.
    clipboard->content.custom.begin()->second = "\x05garbage";
    Command(*into, ed::ID_TB_PASTE_TEXT);
    EXPECT_TRUE(target->GetLinks().empty()) << "unreadable records add nothing";
}
// The opposite direction to the first test, with a link to a screen in place of an address, so
// that the screen number and the popup flag are seen to come through.
TEST_F(LinkClipboardTest, ALinkCopiedFromATableCellKeepsItsTargetInATextBox) {
    auto* table = new CComponentTable(Canvas(), 1, 1, 1, 1, 5, RGB(255, 255, 255), u"", 0, FALSE,
                                      RGB(200, 220, 240), TRUE, 0, 0);
    table->SetPosition(CRect(20, 300, 400, 400), TRUE);
    table->SetCellText(u"Open the map", 0, 0);
    CURLLink values;
    values.Kind = 1;
    values.TargetScreenId = 42;
    values.Popup = TRUE;
    // "map" begins at 9 in "Open the map". The link is made in the table's own data, before the
    // table is on the screen or has a window.
    ASSERT_TRUE(table->InsertLink(0, 0, u"map", 9, values));
    screen->AddComponent(table);
    CComponentTextbox* target = AddBox(CRect(20, 150, 400, 250), u"See: ");
    ShowScreen(screen);
    auto* tableWindow = dynamic_cast<CWndTable*>(table->GetWnd());
    auto* into = dynamic_cast<CWndTextbox*>(target->GetWnd());
    ASSERT_TRUE(tableWindow && into);
    CTableRichEditCtrl& cell = *tableWindow->Cells()[0];
    // From 0 to -1 selects the whole cell, hidden markers included, unlike the double click on a
    // word in the first test.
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

namespace kvtest {
namespace {
// One link of each kind both text kinds hold, by its visible text.
struct LinkKind {
    // The word must occur in kLinkedText, since the test finds the place for the link by searching
    // for it.
    const char16_t* text;
    CURLLink values;
};
// Some entries begin as a copy of an earlier one, so a value added to `web` or `screen` also
// reaches `file` or `popup` unless it is set again there.
std::vector<LinkKind> LinkKinds() {
    CURLLink web;
    web.Kind = 0;
    web.Address = u"https://example.org/guide";
    web.Title = u"The guide";
    CURLLink file = web;
    file.Address = u"files/handout.pdf";
    // Cleared because the copy brought the title of `web` along; this is the case of a link
    // without a title.
    file.Title = CString();
    CURLLink screen;
    screen.Kind = 1;
    screen.TargetScreenId = 42;
    screen.Title = u"The map";
    CURLLink popup = screen;
    popup.TargetScreenId = 43;
    popup.Popup = TRUE;
    popup.PopupWidth = 400;
    popup.PopupHeight = 300;
    popup.Title = u"Tour";
    CURLLink script;
    script.Kind = 0;
    // A script is a link of kind 0 whose Address holds the script itself. The quotes and the two
    // backslashes in it are characters that rich text and link codes can easily spoil, a backslash
    // being the start of a control word in RTF.
    script.IsScript = TRUE;
    script.Address = u"alert(\"a\\\\b\")";
    script.Title = u"Run it";
    return {{u"guide", web}, {u"handout", file}, {u"map", screen}, {u"tour", popup}, {u"run", script}};
}
constexpr const char16_t* kLinkedText = u"Read the guide, the handout, the map, the tour and run. ";

::testing::AssertionResult SameTarget(const CURLLink& got, const CURLLink& want) {
    // Only the values that matter for the wanted kind are compared. For a screen link these are
    // the screen, the popup flag and the popup's size; for the rest, the address and the script
    // flag. The title counts for both. Kinds are compared as zero or not zero, so an address left
    // over in a screen link doesn't fail the check.
    const bool screen = want.Kind != 0;
    if ((got.Kind != 0) != screen || got.Title != want.Title ||
        (screen ? got.TargetScreenId != want.TargetScreenId || got.Popup != want.Popup ||
                      got.PopupWidth != want.PopupWidth || got.PopupHeight != want.PopupHeight
                : got.Address != want.Address || got.IsScript != want.IsScript)) {
        return ::testing::AssertionFailure()
               << "kind " << got.Kind << " screen " << got.TargetScreenId << " address "
               << got.Address.ToUtf8() << " script " << got.IsScript << " popup " << got.Popup << " "
               << got.PopupWidth << "x" << got.PopupHeight << " title " << got.Title.ToUtf8();
    }
    return ::testing::AssertionSuccess();
}

// The link the control shows over `text`: a field of the link kind whose code gives the values.
::testing::AssertionResult CodedAsLink(const kv::rtf::RichTextControl& c, const CString& text,
                                       const CURLLink& want) {
    // Fields over other text are passed over, and the first one covering exactly `text` decides
    // the result. The searched word should therefore be linked only once in the control.
    for (const kv::rtf::Field& f : c.GetStory().Fields()) {
        if (c.GetTextRange(f.start, f.end) != text) {
            continue;
        }
        if (f.kind != 2) {
            return ::testing::AssertionFailure() << "a field of kind " << f.kind;
        }
        // The target is read back from the code in the field's data, as this control has no link
        // records beside the text. A code that can't be read gives no value and fails here, before
        // anything is compared.
        const std::optional<CURLLink> got = kv::LinkFromCode(f.data[1]);
        if (!got) {
            return ::testing::AssertionFailure() << "the code " << f.data[1].ToUtf8() << " names nothing";
        }
        // Only the first character's look is checked: a set colour equal to the link colour, and
        // underlining.
        const kv::rtf::CharFormat& look = c.GetStory().CharFormatAt(f.start);
        if (look.autoColor || look.color != kv::kLinkCodeColour || !look.underline) {
            return ::testing::AssertionFailure() << "the link lacks the link look";
        }
        return SameTarget(*got, want);
    }
    return ::testing::AssertionFailure()
           << "no link over " << text.ToUtf8() << " in " << c.GetWholeText().ToUtf8();
}

::testing::AssertionResult RecordedAsLink(const kv::rtf::RichEditModel& m, const kv::LinkList& links,
                                          const CString& text, const CURLLink& want) {
    // The first record with this text decides. Its markers are checked before its target, so a
    // failure tells whether the text or the record is wrong.
    for (const auto& link : links) {
        if (link->Text == text) {
            ::testing::AssertionResult marked = MarkedAsLink(m, *link);
            return marked ? SameTarget(*link, want) : marked;
        }
    }
    return ::testing::AssertionFailure() << "no record for " << text.ToUtf8() << " among " << links.size();
}

// Adds boxes on the rich-text control, whose links are fields with a code, to the classic texts
// with their markers and records. It also helps to find an object again after reloading.
class LinkKindsClipboardTest : public LinkClipboardTest {
protected:
    CComponentTextbox2* AddBox2(const CRect& rect, const char16_t* text) {
        auto* box = AddOnScreen<CComponentTextbox2>(rect);
        // The space after \rtf1 ends the control word and is not part of the text. The text goes
        // in as it is, so it must not contain a backslash or braces, which RTF would read as its
        // own.
        box->SetContent(CString(u"{\\rtf1 ") + text + u"}");
        box->UpdateData(FALSE);
        return box;
    }
    CComponentTable* AddTable(const CRect& rect, const char16_t* text) {
        auto* table = new CComponentTable(Canvas(), 1, 1, 1, 1, 5, RGB(255, 255, 255), u"", 0, FALSE,
                                          RGB(200, 220, 240), TRUE, 0, 0);
        table->SetPosition(rect, TRUE);
        table->SetCellText(text, 0, 0);
        screen->AddComponent(table);
        return table;
    }
    static void InsertLink2(CWndTextbox2& window, CComponentTextbox2& box, const char16_t* text,
                            const CURLLink& v) {
        kv::rtf::RichTextControl& c = box.GetControl();
        // The word has to be in the text and selected before the link is made over it. The method
        // works through the box's window, so it can be called only after ShowScreen.
        c.SetSelStart(c.GetWholeText().Find(text));
        c.SetSelLength(CString(text).GetLength());
        // The window takes a script apart from an address, whereas CURLLink keeps both in Address.
        // One of the two arguments is therefore passed empty: the address for a script, the script
        // for an address.
        window.InsertLink(text, v.Kind != 0, v.TargetScreenId, v.IsScript ? CString() : v.Address, v.Popup,
                          v.IsScript, FALSE, v.PopupHeight, v.PopupWidth, v.IsScript ? v.Address : CString(),
                          v.Title);
    }
    // Reloading makes new objects, so a pointer from before can't be used to find one. The place
    // in the screen's list is kept instead and given to ObjectAt for the reloaded screen. An
    // object that isn't on the page gives -1.
    static int IndexOf(CMetaMPage& page, CComponentBase* object) {
        int i = 0;
        for (POSITION pos = page.Components.GetHeadPosition(); pos != nullptr; ++i) {
            if (page.Components.GetNext(pos) == object) {
                return i;
            }
        }
        return -1;
    }
    // An index past the end, or the -1 from IndexOf, gives nullptr. The casts in the test pass
    // that on and its assertion then stops the test.
    static CComponentBase* ObjectAt(CMetaMPage& page, int index) {
        POSITION pos = page.Components.GetHeadPosition();
        for (int i = 0; pos != nullptr; ++i) {
            CComponentBase* object = page.Components.GetNext(pos);
            if (i == index) {
                return object;
            }
        }
        return nullptr;
    }
    static void PasteAtEnd2(CWndTextbox2& window, CComponentTextbox2& box) {
        kv::rtf::RichTextControl& c = box.GetControl();
        // Start at the text's length with a selection length of zero, so that the paste adds and
        // replaces nothing.
        c.SetSelStart(c.GetWholeText().GetLength());
        c.SetSelLength(0);
        Command(window, ed::ID_TB_PASTE_TEXT);
    }
};
} // namespace

// Five links are put into three sources and then copied in four directions, each with its own
// target, so that no paste can hide the result of another. The targets are examined only after the
// screen was stored and loaded.
TEST_F(LinkKindsClipboardTest, EveryLinkKindCopiedBetweenTheTwoTextKindsKeepsItsTargetAfterReopening) {
    const std::vector<LinkKind> kinds = LinkKinds();
    // Sources: the same links in a box on the rich-text control, a classic box and a cell.
    CComponentTextbox2* coded = AddBox2(CRect(20, 20, 400, 100), kLinkedText);
    CComponentTextbox* classic = AddBox(CRect(420, 20, 800, 100), kLinkedText);
    CComponentTable* cellSource = AddTable(CRect(20, 120, 400, 200), kLinkedText);
    // Targets, one per direction.
    CComponentTextbox* intoBox = AddBox(CRect(420, 120, 800, 200), u"See: ");
    CComponentTable* intoCell = AddTable(CRect(20, 220, 400, 300), u"Cell: ");
    CComponentTextbox2* fromBox = AddBox2(CRect(420, 220, 800, 300), u"From a box: ");
    CComponentTextbox2* fromCell = AddBox2(CRect(20, 320, 400, 400), u"From a cell: ");
    ShowScreen(screen);
    auto* codedWindow = dynamic_cast<CWndTextbox2*>(coded->GetWnd());
    auto* classicWindow = dynamic_cast<CWndTextbox*>(classic->GetWnd());
    auto* sourceCells = dynamic_cast<CWndTable*>(cellSource->GetWnd());
    auto* intoBoxWindow = dynamic_cast<CWndTextbox*>(intoBox->GetWnd());
    auto* intoCells = dynamic_cast<CWndTable*>(intoCell->GetWnd());
    auto* fromBoxWindow = dynamic_cast<CWndTextbox2*>(fromBox->GetWnd());
    auto* fromCellWindow = dynamic_cast<CWndTextbox2*>(fromCell->GetWnd());
    ASSERT_TRUE(codedWindow && classicWindow && sourceCells && intoBoxWindow && intoCells && fromBoxWindow &&
                fromCellWindow);
    for (const LinkKind& k : kinds) {
        InsertLink2(*codedWindow, *coded, k.text, k.values);
        const CURLLink& v = k.values;
        // Searched again for each link, because the links made before have lengthened the text by
        // twelve marker characters each. "handout" is at 20 in the plain text and at 32 once
        // "guide" is linked.
        const int at = classic->GetEdit().GetText().Find(k.text);
        ASSERT_TRUE(classic->InsertLink(k.text, at, v.Kind, v.TargetScreenId, v.Address, v.Popup, v.IsScript,
                                        v.UseDefaultSize, v.PopupHeight, v.PopupWidth, v.Title));
        ASSERT_TRUE(cellSource->InsertLink(0, 0, k.text,
                                           cellSource->GetCell(0, 0)->Edit().GetText().Find(k.text), v));
    }
    CTableRichEditCtrl& sourceCell = *sourceCells->Cells()[0];
    CTableRichEditCtrl& targetCell = *intoCells->Cells()[0];

    // 38 -> box and 38 -> cell: the whole text of the box on the rich-text control.
    coded->GetControl().SetSelStart(0);
    // With the start at 0, the length -1 takes in the whole text.
    coded->GetControl().SetSelLength(-1);
    // Copied once and pasted twice: the records for the box and those for the cell must both come
    // from the same clipboard content.
    Command(*codedWindow, ed::ID_TB_COPY_TEXT);
    CaretAtEnd(intoBox->GetEdit());
    Command(*intoBoxWindow, ed::ID_TB_PASTE_TEXT);
    CaretAtEnd(targetCell.Model());
    Command(targetCell, kv::richtext::ID_CELL_PASTE_TEXT);
    // box -> 38 and cell -> 38.
    classic->GetEdit().SetSel(0, -1);
    Command(*classicWindow, ed::ID_TB_COPY_TEXT);
    PasteAtEnd2(*fromBoxWindow, *fromBox);
    sourceCell.Model().SetSel(0, -1);
    Command(sourceCell, kv::richtext::ID_CELL_COPY_TEXT);
    PasteAtEnd2(*fromCellWindow, *fromCell);
    // The exact comparison would show any marker text that came along: five links with twelve
    // characters each would make the text 60 characters longer.
    EXPECT_EQ(fromCell->GetControl().GetWholeText(), CString(u"From a cell: ") + kLinkedText)
        << "no marker comes along";

    // The places are noted before storing, while the pointers still belong to the screen they are
    // looked up in.
    const int boxAt = IndexOf(*screen, intoBox);
    const int cellAt = IndexOf(*screen, intoCell);
    const int fromBoxAt = IndexOf(*screen, fromBox);
    const int fromCellAt = IndexOf(*screen, fromCell);
    CMetaMPage* reopened = StoredAndLoaded();
    ASSERT_NE(reopened, nullptr);
    auto* box = dynamic_cast<CComponentTextbox*>(ObjectAt(*reopened, boxAt));
    auto* cells = dynamic_cast<CComponentTable*>(ObjectAt(*reopened, cellAt));
    auto* box2 = dynamic_cast<CComponentTextbox2*>(ObjectAt(*reopened, fromBoxAt));
    auto* cell2 = dynamic_cast<CComponentTextbox2*>(ObjectAt(*reopened, fromCellAt));
    ASSERT_TRUE(box && cells && box2 && cell2);
    // Exactly as many records as links: a link pasted twice or a stray record would pass the
    // search by text below, but not this.
    ASSERT_EQ(box->GetLinks().size(), kinds.size());
    ASSERT_EQ(cells->GetCell(0, 0)->Links().size(), kinds.size());
    for (const LinkKind& k : kinds) {
        SCOPED_TRACE(CString(k.text).ToUtf8());
        EXPECT_TRUE(RecordedAsLink(box->GetEdit(), box->GetLinks(), k.text, k.values)) << "into a box";
        EXPECT_TRUE(
            RecordedAsLink(cells->GetCell(0, 0)->Edit(), cells->GetCell(0, 0)->Links(), k.text, k.values))
            << "into a cell";
        EXPECT_TRUE(CodedAsLink(box2->GetControl(), k.text, k.values)) << "from a box";
        EXPECT_TRUE(CodedAsLink(cell2->GetControl(), k.text, k.values)) << "from a cell";
    }
    std::vector<int> numbers;
    for (const auto& link : box->GetLinks()) {
        numbers.push_back(link->Number);
    }
    // std::unique only finds equal neighbours, hence the sort. It returns the end when there are
    // none; with 1, 3, 3 it would return the place after the first 3, and the check would fail.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::unique(numbers.begin(), numbers.end()), numbers.end()) << "each record its own number";
}

// The smallest selection on the rich-text control: three letters and nothing around them. The
// second paste of the same content must make a second record and not reuse the first one's number.
TEST_F(LinkKindsClipboardTest, TheLinkedWordAloneOfTheRichTextBoxPastesAsALinkIntoACellTwice) {
    CComponentTextbox2* coded = AddBox2(CRect(20, 20, 400, 100), u"Open the map now");
    CComponentTable* intoCell = AddTable(CRect(20, 220, 400, 300), u"Cell: ");
    ShowScreen(screen);
    auto* codedWindow = dynamic_cast<CWndTextbox2*>(coded->GetWnd());
    auto* cells = dynamic_cast<CWndTable*>(intoCell->GetWnd());
    ASSERT_TRUE(codedWindow && cells);
    CURLLink map;
    map.Kind = 1;
    map.TargetScreenId = 42;
    map.Popup = TRUE;
    map.PopupWidth = 320;
    map.PopupHeight = 200;
    InsertLink2(*codedWindow, *coded, u"map", map);
    kv::rtf::RichTextControl& c = coded->GetControl();
    c.SetSelStart(c.GetWholeText().Find(u"map"));
    c.SetSelLength(3);
    Command(*codedWindow, ed::ID_TB_COPY_TEXT);
    CTableRichEditCtrl& cell = *cells->Cells()[0];
    for (int i = 0; i < 2; ++i) {
        // The caret is set again before each paste, so the second link comes after the first and
        // not within it.
        CaretAtEnd(cell.Model());
        Command(cell, kv::richtext::ID_CELL_PASTE_TEXT);
    }
    const kv::LinkList& links = intoCell->GetCell(0, 0)->Links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_NE(links[0]->Number, links[1]->Number);
    for (const auto& link : links) {
        EXPECT_TRUE(MarkedAsLink(cell.Model(), *link));
        EXPECT_TRUE(SameTarget(*link, map));
    }
    // With the caret at the very end, the next text goes behind the last link's closing marker and
    // doesn't become part of the link.
    const CHARRANGE caret = cell.Model().GetSel();
    EXPECT_EQ(caret.cpMin, cell.Model().GetTextLength()) << "the caret stays after what was pasted";
}

// Tries one link in each direction that can't be expressed on the other side. The words must
// arrive complete, with no link and no remains of one.
TEST_F(LinkKindsClipboardTest, ALinkWhoseTargetTheOtherKindCannotHoldArrivesAsPlainText) {
    // An address holding the code's title marker, and a code naming no target.
    CComponentTextbox* classic = AddBox(CRect(20, 20, 400, 100), u"Ask the odd one now");
    ASSERT_TRUE(classic->InsertLink(u"odd", 8, 0, -1, u"https://example.org/?q=^Tx", FALSE, FALSE, FALSE, 100,
                                    250, u""));
    CComponentTextbox2* coded = AddBox2(CRect(20, 120, 400, 200), u"Try the bad one now");
    CComponentTextbox* intoBox = AddBox(CRect(420, 120, 800, 200), u"See: ");
    CComponentTextbox2* into2 = AddBox2(CRect(420, 20, 800, 100), u"Here: ");
    ShowScreen(screen);
    auto* classicWindow = dynamic_cast<CWndTextbox*>(classic->GetWnd());
    auto* codedWindow = dynamic_cast<CWndTextbox2*>(coded->GetWnd());
    auto* intoBoxWindow = dynamic_cast<CWndTextbox*>(intoBox->GetWnd());
    auto* into2Window = dynamic_cast<CWndTextbox2*>(into2->GetWnd());
    ASSERT_TRUE(classicWindow && codedWindow && intoBoxWindow && into2Window);
    CURLLink web;
    web.Kind = 0;
    web.Address = u"https://example.org/";
    InsertLink2(*codedWindow, *coded, u"bad", web);
    kv::rtf::RichTextControl& c = coded->GetControl();
    // The index below needs this one field, and with a single field there is no doubt which link
    // is altered.
    ASSERT_EQ(c.GetStory().Fields().size(), 1u);
    const int field = c.GetStory().Fields()[0].id;
    // The link is made properly first and its code is then overwritten, which leaves a field that
    // still looks like a link but whose code names no target.
    c.SetFieldData(field, 1, u"^Qnothing");
    c.SetFieldData(field, 2, u"^Qnothing");

    classic->GetEdit().SetSel(0, -1);
    Command(*classicWindow, ed::ID_TB_COPY_TEXT);
    PasteAtEnd2(*into2Window, *into2);
    // The exact text shows that neither markers nor code were left among the words; the empty
    // field list shows that no link was made.
    EXPECT_EQ(into2->GetControl().GetWholeText(), CString(u"Here: Ask the odd one now"));
    EXPECT_TRUE(into2->GetControl().GetStory().Fields().empty());

    c.SetSelStart(0);
    c.SetSelLength(-1);
    Command(*codedWindow, ed::ID_TB_COPY_TEXT);
    CaretAtEnd(intoBox->GetEdit());
    Command(*intoBoxWindow, ed::ID_TB_PASTE_TEXT);
    // Compared in full for the same reason: markers pasted without a record would make the text
    // longer even though the list of links is empty.
    EXPECT_EQ(intoBox->GetEdit().GetText(), CString(u"See: Try the bad one now"));
    EXPECT_TRUE(intoBox->GetLinks().empty());
}
} // namespace kvtest
