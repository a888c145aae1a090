/*
 * Supplies the menu answering and the setup shared by the edit window tests. While a MenuAnswers
 * object lives, a popup menu goes to Answer, which records the top-level items with their greyed
 * state and returns the command to run. The destructor removes the driver, so two such objects
 * must not overlap.
 */
#include "editor/windows/WindowFixture.h"

#include "document/builders/DocumentBuilders.h"
#include "editor/windows/EditWindowKinds.h"
#include "platform/ui/testing/InputSimulation.h"

namespace kvtest {
namespace {
UINT Answer(CMenu& menu, void* context) {
    auto* answers = static_cast<MenuAnswers*>(context);
    std::vector<std::string> items;
    std::vector<bool> greyed;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        items.push_back(text.ToUtf8());
        greyed.push_back((menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0);
    }
    answers->shown.push_back(items);
    answers->greyed.push_back(greyed);
    return answers->command;
}
} // namespace

MenuAnswers::MenuAnswers(UINT c) : command(c) {
    kv::ui::SetPopupMenuDriver(&Answer, this);
}
MenuAnswers::~MenuAnswers() {
    kv::ui::SetPopupMenuDriver(nullptr, nullptr);
}

void EditWindowTest::SetUp() {
    // Window kinds and document builders are registered before the base SetUp, so they are in
    // place when it builds its view.
    kv::editor::RegisterEditWindows();
    kv::InstallDocumentBuilders();
    EditViewTest::SetUp();
}

void EditWindowTest::RightClick(CPoint point) {
    kv::ui::SimulateMouse(Canvas(), WM_RBUTTONDOWN, point);
    kv::ui::SimulateMouse(Canvas(), WM_RBUTTONUP, point);
    Pump();
}
} // namespace kvtest
