// The Edit view's table menu on the selected object: the second text box kind adds a table at its
// caret, shows the properties of the table at the caret and deletes it; a table object shows its
// table dialog; kinds without such a command show no dialog and keep their text.
#include "editor/windows/WindowFixture.h"

#include "editor/windows/WndTextbox2.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/WindowStyles.h"

#include <vector>

namespace kvtest {
namespace {
class SelectionCommandsTest : public EditWindowTest {
protected:
    void Select(CComponentBase* object) {
        Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(object));
        Pump();
    }
    // Runs a view command, answering its dialog (if any) with the button; the captions shown.
    std::vector<CString> Run(void (kv::editor::TableLinkCommands::*command)(), UINT button = IDOK) {
        kv::ui::ClearShownDialogCaptions();
        kv::ui::QueueDialogHandler([button](CDialog& d) { d.GetDlgItem(button)->SendMessage(BM_CLICK); });
        (view->TablesAndLinks().*command)();
        Pump();
        kv::ui::ClearDialogHandlers();
        return kv::ui::ShownDialogCaptions();
    }
};
} // namespace

TEST_F(SelectionCommandsTest, TheSecondTextBoxAddsShowsAndDeletesTheTableAtItsCaret) {
    auto* box = AddOnScreen<CComponentTextbox2>(CRect(300, 100, 700, 300));
    box->SetContent(u"{\\rtf1 Before the table}");
    box->UpdateData(FALSE);
    ShowScreen(screen);
    auto* window = dynamic_cast<CWndTextbox2*>(box->GetWnd());
    ASSERT_NE(window, nullptr);
    Select(box);
    kv::rtf::RichTextControl& text = box->GetControl();

    // Outside a table there is nothing to show or delete.
    EXPECT_TRUE(Run(&kv::editor::TableLinkCommands::OnTableProperties).empty());
    EXPECT_TRUE(Run(&kv::editor::TableLinkCommands::OnTableDelete).empty());

    // Cancel adds nothing; OK adds the dialog's table at the caret.
    text.SetSelStart(-1);
    EXPECT_EQ(Run(&kv::editor::TableLinkCommands::OnTableAddToTextbox, IDCANCEL).size(), 1u);
    EXPECT_EQ(window->GetNextTableId(), 10);
    EXPECT_EQ(Run(&kv::editor::TableLinkCommands::OnTableAddToTextbox).size(), 1u);
    ASSERT_EQ(window->GetNextTableId(), 11);
    ASSERT_GE(text.CellTextPosition(10, 2, 2), 0) << "the dialog's two by two table";

    text.SetSelStart(text.CellTextPosition(10, 1, 1));
    ASSERT_TRUE(text.IsInTable());
    EXPECT_EQ(Run(&kv::editor::TableLinkCommands::OnTableProperties, IDCANCEL).size(), 1u)
        << "the table's properties";
    EXPECT_TRUE(Run(&kv::editor::TableLinkCommands::OnTableDelete).empty());
    EXPECT_LT(text.CellTextPosition(10, 1, 1), 0);
    EXPECT_FALSE(text.IsInTable());
    EXPECT_EQ(text.GetWholeText().Left(16), CString(u"Before the table"));
}

TEST_F(SelectionCommandsTest, OtherKindsTakeOnlyTheTableCommandsTheyHave) {
    auto* table = new CComponentTable(Canvas(), 2, 2, 1, 1, 5, RGB(255, 255, 255), u"", 0, FALSE,
                                      RGB(255, 255, 255), TRUE, 0, 0);
    table->SetPosition(CRect(100, 350, 500, 500), TRUE);
    screen->AddComponent(table);
    auto* box = AddOnScreen<CComponentTextbox>(CRect(500, 100, 760, 220));
    box->GetEdit().SetSel(0, -1);
    box->GetEdit().ReplaceSel(u"Plain words");
    box->UpdateData(FALSE);
    ShowScreen(screen);

    Select(table);
    EXPECT_EQ(Run(&kv::editor::TableLinkCommands::OnTableProperties, IDCANCEL).size(), 1u)
        << "the table dialog";
    EXPECT_TRUE(Run(&kv::editor::TableLinkCommands::OnTableAddToTextbox).empty());
    EXPECT_TRUE(Run(&kv::editor::TableLinkCommands::OnTableDelete).empty());

    Select(box);
    for (auto command : {&kv::editor::TableLinkCommands::OnTableProperties,
                         &kv::editor::TableLinkCommands::OnTableAddToTextbox,
                         &kv::editor::TableLinkCommands::OnTableDelete}) {
        EXPECT_TRUE(Run(command).empty());
    }
    EXPECT_EQ(box->GetEdit().GetText(), CString(u"Plain words"));
}
} // namespace kvtest
