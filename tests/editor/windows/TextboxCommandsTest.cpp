// The text box's commands on the canvas: what its popup menu offers, numbering, links inserted and
// deleted through the link dialog, the format, font and properties dialogs.
#include "editor/windows/WindowFixture.h"

#include "dialogs/elements/DlgElementProperties.h"
#include "dialogs/links/DlgAddLink.h"
#include "dialogs/textbox/DlgTextboxFormat.h"
#include "editor/windows/TextboxMenu.h"
#include "editor/windows/WndTextbox.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTopicLabel.h"
#include "objects/text/TextFormatting.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/WindowStyles.h"

#include <functional>
#include <string>
#include <vector>

namespace kvtest {
namespace {
namespace ed = kv::editor;

// Every item text of a menu and its submenus, with the greyed ones.
struct MenuContents {
    std::vector<std::string> texts;
    std::vector<std::string> greyed;
};
// Walks the menu depth first: the text of an entry that opens a submenu goes in before that
// submenu's own items, so both lists keep the order seen on screen from top to bottom.
void CollectMenu(CMenu& menu, MenuContents& out) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        out.texts.push_back(text.ToUtf8());
        if (menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) {
            out.greyed.push_back(text.ToUtf8());
        }
        if (CMenu* sub = menu.GetSubMenu(i)) {
            CollectMenu(*sub, out);
        }
    }
}
// Popup menu driver for MenuOf. The context is the MenuContents being filled, and returning 0
// chooses no command, so looking at a menu changes nothing in the box.
UINT CollectAndClose(CMenu& menu, void* context) {
    CollectMenu(menu, *static_cast<MenuContents*>(context));
    return 0;
}
// Compares whole strings, case and mnemonic ampersand included: "Insert Link" does not match
// "&Insert Link", so the texts in the tests must be spelled as the menu holds them.
bool Has(const std::vector<std::string>& list, const std::string& text) {
    for (const std::string& s : list) {
        if (s == text) {
            return true;
        }
    }
    return false;
}

class TextboxCommandsTest : public EditWindowTest {
protected:
    // Adds a box of the given component type, swaps the whole content of its edit control for the
    // text and shows the screen. The member box then points at this newest component, so a second
    // call redirects Numbering and the direct checks to the new one. A missing window is only
    // reported here, because a function that returns a value cannot use ASSERT; callers assert on
    // the result before they use it.
    template <class Box = CComponentTextbox> CWndTextbox* AddBox(const char16_t* text) {
        box = AddOnScreen<Box>(CRect(500, 100, 760, 220));
        box->GetEdit().SetSel(0, -1);
        box->GetEdit().ReplaceSel(text);
        box->UpdateData(FALSE);
        ShowScreen(screen);
        auto* window = dynamic_cast<CWndTextbox*>(box->GetWnd());
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Opens the popup with a right click inside the box and returns what it held. The driver keeps
    // the address of the local contents, so it has to be in place before the click and taken out
    // again before the function returns.
    MenuContents MenuOf(CWndTextbox& window) {
        MenuContents contents;
        kv::ui::SetPopupMenuDriver(&CollectAndClose, &contents);
        window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(20, 20));
        Pump();
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
        return contents;
    }
    // Sends the id the way a menu choice does. SendMessage returns after the command has run, so
    // results can be checked on the next line, but a handler for a dialog the command opens must
    // be queued beforehand.
    static void Command(CWndTextbox& window, UINT id) { window.SendMessage(WM_COMMAND, id, 0); }
    // Reads the paragraph format at the current selection of the box's edit control, so the answer
    // depends on where a test last put the caret. 0 stands for no numbering.
    WORD Numbering() const {
        PARAFORMAT2 pf;
        box->GetEdit().GetParaFormat(pf);
        return pf.wNumbering;
    }
    CComponentTextbox* box = nullptr;
};
} // namespace

TEST_F(TextboxCommandsTest, TheMenuOffersOnlyThisKindsItemsAndGreysCutAndCopyOnATopicLabel) {
    CWndTextbox* window = AddBox(u"Hello");
    ASSERT_NE(window, nullptr);
    const MenuContents menu = MenuOf(*window);
    for (const char* gone : {"Table", "Insert graphic", "Change speech bubble shape...", "Show Ruler",
                             "Edit link", "Numbering format", "Arabic numeral (1,2,3,...)",
                             "Restart numbering", "Continue numbering", "Advanced features..."}) {
        EXPECT_FALSE(Has(menu.texts, gone)) << gone;
    }
    for (const char* kept :
         {"Cu&t Textbox", "Format Textbox...", "Numbered", "Insert Link", "&Delete Link", "Right to left",
          "Send backward one layer", "Ken Burns effect ...", "Properties..."}) {
        EXPECT_TRUE(Has(menu.texts, kept)) << kept;
    }
    // On a plain text box no item is greyed, in the submenus either, since CollectMenu descends
    // into them.
    EXPECT_TRUE(menu.greyed.empty());

    CWndTextbox* label = AddBox<CComponentTopicLabel>(u"Topic");
    ASSERT_NE(label, nullptr);
    const MenuContents labelMenu = MenuOf(*label);
    // Comparing the whole list pins two things: both items are greyed, and nothing else on the
    // label's menu is.
    EXPECT_EQ(labelMenu.greyed, (std::vector<std::string>{"Cu&t Textbox", "&Copy Textbox"}));
}

TEST_F(TextboxCommandsTest, NumberedTwiceNumbersAndThenRemovesTheNumbering) {
    CWndTextbox* window = AddBox(u"First line");
    ASSERT_NE(window, nullptr);
    // A bare caret is enough, as numbering is a paragraph format and applies to the paragraph the
    // caret stands in.
    box->GetEdit().SetSel(0, 0);
    Command(*window, ed::ID_TB_NUMBERED);
    EXPECT_EQ(Numbering(), PFN_ARABIC);
    Command(*window, ed::ID_TB_NUMBERED);
    EXPECT_EQ(Numbering(), 0);
    // A numbering format is the style of the next "Numbered"; choosing the style in use removes it.
    Command(*window, 33181);
    EXPECT_EQ(Numbering(), PFN_UCROMAN);
    // The window remembers the chosen style apart from the text, which is what a later "Numbered"
    // goes by. PFN_UCROMAN has the value 6 as well.
    EXPECT_EQ(window->GetNumberingStyle(), 6);
    Command(*window, 33181);
    EXPECT_EQ(Numbering(), 0);
}

TEST_F(TextboxCommandsTest, InsertLinkReplacesExactlyTheSelectionAndStoresScriptCodeEscaped) {
    CWndTextbox* window = AddBox(u"Hello world");
    ASSERT_NE(window, nullptr);
    // The end position is exclusive: 0 to 5 covers "Hello" and leaves the space before "world"
    // alone.
    window->GetRichEdit()->SetSel(0, 5);
    // Queued before the command is sent, because the dialog is modal and runs inside that
    // SendMessage.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        // The dialog must open with the selected words already in its text field.
        EXPECT_EQ(d.GetDlgItemText(IDC_LINK_TEXT), CString(u"Hello"));
        d.SetDlgItemText(IDC_LINK_TEXT, u"Greetings");
        d.GetDlgItem(IDC_LINK_TO_SCRIPT)->SendMessage(BM_CLICK);
        d.SetDlgItemText(IDC_LINK_SCRIPT, u"alert(\"a\\b\");");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    Command(*window, ed::ID_TB_INSERT_LINK);
    // The link's markup is part of the control's raw text while the link exists, hence VisibleText
    // here and plain GetText once the link is deleted.
    EXPECT_EQ(kv::VisibleText(box->GetEdit()), CString(u"Greetings world"));
    ASSERT_EQ(box->GetLinks().size(), 1u);
    const CURLLink& link = *box->GetLinks()[0];
    EXPECT_EQ(link.Text, CString(u"Greetings"));
    // Each quote and each backslash gains one backslash: the typed alert("a\b"); is stored as
    // alert(\"a\\b\"); with the rest unchanged.
    EXPECT_EQ(link.Address, CString(u"alert(\\\"a\\\\b\\\");"));
    EXPECT_TRUE(link.IsScript);

    // Delete Link on the linked text takes the markup and the record away.
    window->GetRichEdit()->SetSel(link.TextPosition + 2, link.TextPosition + 2);
    // A caret two characters into the link is enough to pick it. The reference link must not be
    // read after this command, since the record leaves the list.
    Command(*window, ed::ID_TB_DELETE_LINK);
    EXPECT_TRUE(box->GetLinks().empty());
    EXPECT_EQ(box->GetEdit().GetText(), CString(u"Greetings world"));

    // Cancel, or no selection, inserts nothing.
    window->GetRichEdit()->SetSel(0, 9);
    kv::ui::QueueDialogHandler([](CDialog& d) { d.EndDialog(IDCANCEL); });
    Command(*window, ed::ID_TB_INSERT_LINK);
    window->GetRichEdit()->SetSel(3, 3);
    // No dialog handler is queued for this call: with the empty selection 3 to 3 the command has
    // to return without opening the dialog.
    Command(*window, ed::ID_TB_INSERT_LINK);
    EXPECT_TRUE(box->GetLinks().empty());
    EXPECT_EQ(box->GetEdit().GetText(), CString(u"Greetings world"));
}

TEST_F(TextboxCommandsTest, FormatTextboxAppliesOnOkOnlyAndProperties) {
    CWndTextbox* window = AddBox(u"Hello");
    ASSERT_NE(window, nullptr);
    // Four equal margins that differ from the 9 typed below, so a margin applied in spite of
    // Cancel would show.
    box->Frame().margin[0] = box->Frame().margin[1] = box->Frame().margin[2] = box->Frame().margin[3] = 4;
    const kv::TextboxFrame before = box->Frame();
    kv::ui::QueueDialogHandler([](CDialog& d) {
        // The cast holds only because the Format Textbox command opens exactly this dialog class;
        // the handler itself receives a plain CDialog.
        auto& f = static_cast<CDlgTextboxFormat&>(d);
        f.SetDlgItemText(IDC_TBF_MARGIN_ALL, u"9");
        f.GetDlgItem(IDC_TBF_BACKGROUND)->SendMessage(BM_CLICK);
        f.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    Command(*window, ed::ID_TB_FORMAT_TEXTBOX);
    EXPECT_EQ(box->Frame(), before) << "Cancel changes nothing";

    kv::ui::QueueDialogHandler([](CDialog& d) {
        auto& f = static_cast<CDlgTextboxFormat&>(d);
        f.SetDlgItemText(IDC_TBF_MARGIN_ALL, u"9");
        f.m_style.SetCurSel(f.m_style.FindStringExact(-1, u"Dotted"));
        // SetCurSel does not notify the parent, so the selection change is sent by hand for the
        // dialog to take note of the new style.
        f.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TBF_STYLE, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(f.m_style.m_hWnd));
        f.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    Command(*window, ed::ID_TB_FORMAT_TEXTBOX);
    // The last of the four sides stands for the rest: the single "all" field has to reach it too.
    EXPECT_EQ(box->Frame().margin[3], 9);
    // The list shows "Dotted", while the frame stores the style in lower case.
    EXPECT_EQ(box->Frame().borderStyle, CString(u"dotted"));
    EXPECT_EQ(Canvas()->GetSelectedComponent(), box);

    // Properties: Preview, then Cancel puts the box back and selects it again.
    Canvas()->OnSelectComponent(0, 0);
    // The box was deselected just before, so finding it selected at the end proves that the
    // command selected it again.
    const CRect start = box->GetRect();
    kv::ui::QueueDialogHandler([](CDialog& d) {
        d.SetDlgItemInt(IDC_ELEMENT_LEFT, 20);
        d.GetDlgItem(IDC_ELEMENT_PREVIEW)->SendMessage(BM_CLICK);
        d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    Command(*window, ed::ID_TB_PROPERTIES);
    EXPECT_EQ(box->GetRect(), start);
    CRect shown;
    window->GetWindowRect(&shown);
    Canvas()->ScreenToClient(&shown);
    // The object's own rectangle was compared above; this checks that the window went back as
    // well, by its size alone.
    EXPECT_EQ(shown.Size(), start.Size());
    EXPECT_EQ(Canvas()->GetSelectedComponent(), box);
}

TEST_F(TextboxCommandsTest, TheFontDialogAppliesStrikeoutButNotBold) {
    CWndTextbox* window = AddBox(u"Hello");
    ASSERT_NE(window, nullptr);
    window->GetRichEdit()->SetSel(0, 5);
    // The handler plays the user: it edits the request in place, and returning true confirms the
    // dialog.
    kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest& r) {
        EXPECT_FALSE(r.fontStrikeOut);
        r.fontBold = true;
        r.fontStrikeOut = true;
        r.fontPoints = 18;
        return true;
    });
    Command(*window, ed::ID_TB_FONT);
    CHARFORMAT2 cf;
    // The effects are read back through the selection, so the whole word is selected again first.
    box->GetEdit().SetSel(0, 5);
    box->GetEdit().GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_STRIKEOUT);
    EXPECT_FALSE(cf.dwEffects & CFE_BOLD);
    // Character heights are in twips, 20 to a point: 18 points give 360.
    EXPECT_EQ(cf.yHeight, 18 * 20);

    // Opened again, the dialog starts with strikeout ticked.
    bool ticked = false;
    kv::ui::QueueCommonDialogHandler([&ticked](kv::ui::CommonDialogRequest& r) {
        ticked = r.fontStrikeOut;
        // Returning false cancels, so this second visit reads the starting state without changing
        // the text.
        return false;
    });
    Command(*window, ed::ID_TB_FONT);
    EXPECT_TRUE(ticked);
}
} // namespace kvtest
