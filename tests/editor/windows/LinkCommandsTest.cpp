// The Edit view's link menu ("Insert", "Edit", "Delete") on the selected object: each command
// reaches the selected text box's or table's window, acts on that window's selection, and does
// nothing (no dialog) where there is nothing to act on.
#include "editor/windows/WindowFixture.h"

#include "dialogs/links/DlgAddLink.h"
#include "document/MetaMPage.h"
#include "editor/windows/WndTable.h"
#include "editor/windows/WndTextbox.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/TextFormatting.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/WindowStyles.h"

namespace kvtest {
namespace {
// Answers the add-link dialog: the selected text expected, the link text and address typed, OK.
void AnswerLinkDialog(const char16_t* expectedText, const char16_t* linkText, const char16_t* address) {
    kv::ui::QueueDialogHandler([=](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_LINK_TEXT), CString(expectedText));
        d.SetDlgItemText(IDC_LINK_TEXT, linkText);
        d.GetDlgItem(IDC_LINK_TO_URL)->SendMessage(BM_CLICK);
        d.SetDlgItemText(IDC_LINK_URL, address);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
}

class LinkCommandsTest : public EditWindowTest {
protected:
    void Select(CComponentBase* object) {
        Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(object));
        Pump();
    }
    // Runs a view command and tells whether a dialog was shown.
    bool ShowsADialog(void (kv::editor::TableLinkCommands::*command)()) {
        kv::ui::ClearShownDialogCaptions();
        (view->TablesAndLinks().*command)();
        Pump();
        return !kv::ui::ShownDialogCaptions().empty();
    }
};
} // namespace

TEST_F(LinkCommandsTest, TheMenuReachesTheSelectedTextBoxAndActsOnItsSelection) {
    auto* box = AddOnScreen<CComponentTextbox>(CRect(500, 100, 760, 220));
    box->GetEdit().SetSel(0, -1);
    box->GetEdit().ReplaceSel(u"Read the guide first");
    box->UpdateData(FALSE);
    ShowScreen(screen);
    auto* window = dynamic_cast<CWndTextbox*>(box->GetWnd());
    ASSERT_NE(window, nullptr);
    Select(box);

    window->GetRichEdit()->SetSel(9, 14);
    AnswerLinkDialog(u"guide", u"user guide", u"https://example.org/guide");
    view->TablesAndLinks().OnLinkInsert();
    Pump();
    EXPECT_FALSE(kv::ui::HasQueuedDialogHandler());
    ASSERT_EQ(box->GetLinks().size(), 1u);
    const CURLLink& link = *box->GetLinks()[0];
    EXPECT_EQ(link.Address, CString(u"https://example.org/guide"));
    EXPECT_EQ(kv::VisibleText(box->GetEdit()), CString(u"Read the user guide first"))
        << "exactly the selection";

    // A legacy text box has no link editing; an empty selection opens no dialog.
    EXPECT_FALSE(ShowsADialog(&kv::editor::TableLinkCommands::OnLinkEdit));
    window->GetRichEdit()->SetSel(2, 2);
    EXPECT_FALSE(ShowsADialog(&kv::editor::TableLinkCommands::OnLinkInsert));
    EXPECT_EQ(box->GetLinks().size(), 1u);

    window->GetRichEdit()->SetSel(link.TextPosition + 3, link.TextPosition + 3);
    view->TablesAndLinks().OnLinkDelete();
    EXPECT_TRUE(box->GetLinks().empty());
    EXPECT_EQ(box->GetEdit().GetText(), CString(u"Read the user guide first"));
}

TEST_F(LinkCommandsTest, TheMenuReachesTheTableAndActsOnTheCellBeingEdited) {
    auto* table = new CComponentTable(Canvas(), 2, 2, 1, 1, 5, RGB(255, 255, 255), u"", 0, FALSE,
                                      RGB(255, 255, 255), TRUE, 0, 0);
    table->SetPosition(CRect(300, 100, 710, 410), TRUE);
    screen->AddComponent(table);
    table->SetCellText(u"first", 0, 0);
    table->SetCellText(u"see the page", 1, 0);
    ShowScreen(screen);
    auto* window = dynamic_cast<CWndTable*>(table->GetWnd());
    ASSERT_NE(window, nullptr);
    window->RebuildCells({});
    Select(table);
    const auto& cells = window->Cells();
    cells[0]->SetSel(0, 5);
    cells[2]->SetSel(8, 12); // "page", the cell being edited
    // The menu took the focus away from the cell: the current cell is the one meant.
    Canvas()->SetFocus();
    Pump();

    AnswerLinkDialog(u"page", u"web page", u"https://example.org");
    view->TablesAndLinks().OnLinkInsert();
    Pump();
    EXPECT_FALSE(kv::ui::HasQueuedDialogHandler());
    EXPECT_TRUE(table->GetCell(0, 0)->Links().empty());
    ASSERT_EQ(table->GetCell(1, 0)->Links().size(), 1u);
    EXPECT_EQ(table->GetCell(1, 0)->Links()[0]->Address, CString(u"https://example.org"));
    EXPECT_EQ(kv::VisibleText(table->GetCell(1, 0)->Edit()), CString(u"see the web page"));
    CHARFORMAT2 cf;
    cells[2]->GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_LINK) << "the link shows as linked text";

    EXPECT_FALSE(ShowsADialog(&kv::editor::TableLinkCommands::OnLinkEdit));
    const int inside = table->GetCell(1, 0)->Links()[0]->TextPosition + 2;
    cells[2]->SetSel(inside, inside);
    view->TablesAndLinks().OnLinkDelete();
    EXPECT_TRUE(table->GetCell(1, 0)->Links().empty());
    EXPECT_EQ(kv::VisibleText(table->GetCell(1, 0)->Edit()), CString(u"see the web page"));
}

TEST_F(LinkCommandsTest, WithoutALinkWindowTheCommandsDoNothing) {
    ShowScreen(screen);
    for (CComponentBase* selected : {static_cast<CComponentBase*>(nullptr), rectangle}) {
        Select(selected);
        EXPECT_FALSE(ShowsADialog(&kv::editor::TableLinkCommands::OnLinkInsert));
        EXPECT_FALSE(ShowsADialog(&kv::editor::TableLinkCommands::OnLinkEdit));
        EXPECT_FALSE(ShowsADialog(&kv::editor::TableLinkCommands::OnLinkDelete));
    }
}

} // namespace kvtest
