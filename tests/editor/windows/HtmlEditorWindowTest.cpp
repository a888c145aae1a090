// The HTML text box's window on the canvas: its HTML edited in place while the box is selected,
// the stored text kept until the author changes it, loading into the window, and its menu.
#include "editor/windows/WindowFixture.h"

#include "document/MetaMPage.h"
#include "editor/windows/TextboxMenu.h"
#include "editor/windows/WndHTMLEditor.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/ui/InputSimulation.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowStyles.h"

#include <map>
#include <memory>
#include <string>

namespace kvtest {
namespace {
namespace ed = kv::editor;

// Item text to greyed, over a menu and its submenus.
void Collect(CMenu& menu, std::map<std::string, bool>& out) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        out[text.ToUtf8()] = (menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
        if (CMenu* sub = menu.GetSubMenu(i)) {
            Collect(*sub, out);
        }
    }
}
UINT CollectAndChoose(CMenu& menu, void* context) {
    auto* state = static_cast<std::pair<std::map<std::string, bool>, UINT>*>(context);
    Collect(menu, state->first);
    return state->second;
}

constexpr const char16_t* kStored = u"<p>One</p>\n<p>Two</p>";

class HtmlEditorWindowTest : public EditWindowTest {
protected:
    CWndHTMLEditor* AddBox(const CString& html) {
        box = AddOnScreen<CComponentHTMLEditor>(CRect(500, 100, 760, 260));
        box->SetHtml(html);
        ShowScreen(screen);
        auto* window = dynamic_cast<CWndHTMLEditor*>(box->GetWnd());
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Shows the window's menu and answers it with the command; the items and their greying.
    std::map<std::string, bool> Menu(CWndHTMLEditor& window, UINT command) {
        std::pair<std::map<std::string, bool>, UINT> state{{}, command};
        kv::ui::SetPopupMenuDriver(&CollectAndChoose, &state);
        window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(20, 20));
        Pump();
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
        return state.first;
    }
    CComponentHTMLEditor* box = nullptr;
};
} // namespace

TEST_F(HtmlEditorWindowTest, TheHtmlIsEditedInPlaceWhileTheBoxIsSelectedAndKeptUntilChanged) {
    CWndHTMLEditor* window = AddBox(kStored);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetEdit(), nullptr);
    EXPECT_TRUE(window->GetExStyle() & WS_EX_TOPMOST);
    CString shown;
    ASSERT_EQ(window->GetHtml(shown), S_OK);
    EXPECT_EQ(shown, CString(u"<p>One</p>\r\n<p>Two</p>")) << "the markup is the text the author edits";
    EXPECT_EQ(box->GetHtml(), CString(kStored)) << "showing the text changes nothing stored";
    EXPECT_FALSE(window->GetEdit()->IsWindowEnabled());

    kv::ui::SimulateClick(Canvas(), CPoint(630, 180));
    Pump();
    EXPECT_EQ(Canvas()->GetSelectedComponent(), box);
    EXPECT_TRUE(window->GetEdit()->IsWindowEnabled());
    kv::ui::SimulateClick(Canvas(), CPoint(630, 180));
    Pump();
    EXPECT_EQ(CWnd::GetFocus(), window->GetEdit());
    window->GetEdit()->SetSel(3, 6);
    kv::ui::SimulateChars(Canvas(), "Eins");
    Pump();
    EXPECT_EQ(box->GetHtml(), CString(u"<p>Eins</p>\r\n<p>Two</p>"));

    // The edited text is what the course file keeps, and a loaded box shows it for editing.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        box->SerializeComponent(ar);
    }
    CMemFile bytes(file.Bytes());
    CArchive in(&bytes, CArchive::load);
    unsigned int code = 0;
    in >> code;
    EXPECT_EQ(code, 19u);
    auto loaded = std::make_unique<CComponentHTMLEditor>(Canvas());
    loaded->SerializeComponent(in);
    EXPECT_EQ(loaded->GetHtml(), box->GetHtml());
    auto* loadedWindow = dynamic_cast<CWndHTMLEditor*>(loaded->GetWnd());
    ASSERT_NE(loadedWindow, nullptr);
    ASSERT_EQ(loadedWindow->GetHtml(shown), S_OK);
    EXPECT_EQ(shown, box->GetHtml());
    CRect at;
    loadedWindow->GetWindowRect(&at);
    Canvas()->ScreenToClient(&at);
    EXPECT_EQ(at.Size(), CSize(260, 160));
    loaded.reset();

    // Selecting another object ends the editing.
    Canvas()->OnSelectComponent(0, reinterpret_cast<LPARAM>(rectangle));
    Pump();
    EXPECT_FALSE(window->GetEdit()->IsWindowEnabled());
}

TEST_F(HtmlEditorWindowTest, TheMenuListsTheTextAndGreysWhatHtmlTextDoesNotDo) {
    CWndHTMLEditor* window = AddBox(u"First<br>Second");
    ASSERT_NE(window, nullptr);
    const std::map<std::string, bool> items = Menu(*window, ed::ID_TB_BULLETED);
    for (const char* kept : {"Copy Te&xt", "Pa&ste Text", "Bu&lleted", "B&ring to top", "Send to bac&k"}) {
        ASSERT_TRUE(items.count(kept)) << kept;
        EXPECT_FALSE(items.at(kept)) << kept;
    }
    // Cut and Copy Textbox too: the box cannot be copied, so a cut would only delete it.
    for (const char* greyed : {"Cu&t Textbox", "&Copy Textbox", "&Bold", "&Italic", "&Font...", "Cut T&ext",
                               "Numbered", "Insert Link", "&Delete Link", "Format Textbox...", "Properties..."}) {
        ASSERT_TRUE(items.count(greyed)) << greyed;
        EXPECT_TRUE(items.at(greyed)) << greyed;
    }
    EXPECT_EQ(box->GetHtml(), CString(u"<ul><li>First</li><li>Second</li></ul>"));
    CString shown;
    window->GetHtml(shown);
    EXPECT_EQ(shown, box->GetHtml()) << "the edit shows the list";

    Menu(*window, ed::ID_TB_BULLETED);
    EXPECT_EQ(box->GetHtml(), CString(u"First<br>Second"));
    // The list commands that reach the window from elsewhere.
    window->SendMessage(WM_COMMAND, ed::ID_TB_NUMBERS, 0);
    EXPECT_EQ(box->GetHtml(), CString(u"<ol><li>First</li><li>Second</li></ol>"));
    // A command that does nothing here leaves the text alone, and the box stays on its screen.
    for (UINT command : {ed::ID_TB_BOLD, ed::ID_TB_CUT_TEXTBOX}) {
        window->SendMessage(WM_COMMAND, command, 0);
        Pump();
        EXPECT_EQ(box->GetHtml(), CString(u"<ol><li>First</li><li>Second</li></ol>")) << command;
        EXPECT_TRUE(screen->Components.Find(box) != nullptr) << command;
    }
}

} // namespace kvtest
