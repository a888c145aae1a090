/*
 * Shows the main window at start-up, either by its stored placement or at a first place worked out
 * from the page size. The stored placement is asked for first; without it the needed size is
 * reckoned and handed to ChooseFirstPlacement, whose answer decides both the move and the show
 * command.
 */
#include "app/frame/MainWindowPlacement.h"

#include "platform/ui/framework/Frame.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/framework/WinApp.h"

namespace kv::app {
MainWindowStart ChooseFirstPlacement(const CRect& workArea, SIZE needed) {
    MainWindowStart start;
    if (workArea.Width() < needed.cx || workArea.Height() < needed.cy) {
        start.rect = workArea;
        start.maximised = true;
        return start;
    }
    // A needed size of 1282 x 1008 in a 1920 x 1040 area at (0, 0) gives left 319 and top 16.
    const int left = workArea.left + (workArea.Width() - needed.cx) / 2;
    const int top = workArea.top + (workArea.Height() - needed.cy) / 2;
    start.rect = CRect(left, top, left + needed.cx, top + needed.cy);
    return start;
}

void ShowMainWindowAtStart(CFrameWnd& frame, SIZE page) {
    CRect stored;
    int flags = 0;
    int show = SW_SHOWNORMAL;
    auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
    if (app != nullptr && app->LoadWindowPlacement(stored, flags, show)) {
        frame.ShowWindow(show == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOW);
        return;
    }
    const SIZE needed{page.cx + kMainWindowAroundPage.cx, page.cy + kMainWindowAroundPage.cy};
    const CRect work = kv::ui::WorkAreaOf(&frame);
    // An empty area would count as too small and give an empty, maximised rectangle, so the frame
    // is shown without being moved.
    if (work.IsRectEmpty()) {
        frame.ShowWindow(SW_SHOW);
        return;
    }
    const MainWindowStart start = ChooseFirstPlacement(work, needed);
    // The window covers the area itself too, so that it fills the screen where nothing maximises.
    frame.MoveWindow(&start.rect, FALSE);
    frame.ShowWindow(start.maximised ? SW_SHOWMAXIMIZED : SW_SHOW);
}
} // namespace kv::app
