// The HTML text box's window on the canvas for its tests: a box on the content screen, its menu
// shown and answered, and the box stored and read back.
#pragma once

#include "editor/windows/WindowFixture.h"

#include "document/MetaMPage.h"
#include "editor/windows/TextboxMenu.h"
#include "editor/windows/WndHTMLEditor.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/ui/menus/Menu.h"

#include <map>
#include <memory>
#include <string>

namespace kvtest {
namespace ed = kv::editor;

// Item text to greyed, over a menu and its submenus.
inline void Collect(CMenu& menu, std::map<std::string, bool>& out) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        out[text.ToUtf8()] = (menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
        if (CMenu* sub = menu.GetSubMenu(i)) {
            Collect(*sub, out);
        }
    }
}
inline UINT CollectAndChoose(CMenu& menu, void* context) {
    auto* state = static_cast<std::pair<std::map<std::string, bool>, UINT>*>(context);
    Collect(menu, state->first);
    return state->second;
}

constexpr const char16_t* kStored = u"<p>One</p>\n<p>Two</p>";

// The box stored as the course file stores it and read back into a new box on the canvas.
inline std::unique_ptr<CComponentHTMLEditor> StoredAndLoaded(CComponentHTMLEditor& box,
                                                             CScrollViewEx* canvas) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        box.SerializeComponent(ar);
    }
    CMemFile bytes(file.Bytes());
    CArchive in(&bytes, CArchive::load);
    unsigned int code = 0;
    in >> code;
    EXPECT_EQ(code, 19u);
    auto loaded = std::make_unique<CComponentHTMLEditor>(canvas);
    loaded->SerializeComponent(in);
    return loaded;
}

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
} // namespace kvtest
