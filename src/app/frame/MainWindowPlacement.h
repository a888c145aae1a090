// Where the main window starts: where the author last left it, else big enough for the Edit
// view's page beside the course tree with every bar, or the whole work area (maximised) on a
// screen smaller than that.
#pragma once

#include "platform/base/core/Geometry.h"

class CFrameWnd;

namespace kv::app {
// What the frame needs around the course page: the course tree, the bars, borders and scroll bars.
constexpr SIZE kMainWindowAroundPage = {282, 240};

struct MainWindowStart {
    CRect rect;
    bool maximised = false;
};

// The first start on a work area: the needed size centred in it, or the whole area, maximised.
MainWindowStart ChooseFirstPlacement(const CRect& workArea, SIZE needed);

// Shows the main window at start-up: at its stored place (the frame applied it when it was first
// activated) or by ChooseFirstPlacement for the course page.
void ShowMainWindowAtStart(CFrameWnd& frame, SIZE page);
} // namespace kv::app
