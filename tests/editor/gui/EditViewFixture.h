// An Edit view in a window of its own on a course of its own: a background screen whose picture
// fills the page, and a content screen with a rectangle and a line. Drags of the trackers play
// from a script; the main window's status bar and tool toggles are recorded.
#pragma once

#include "document/ui/KestrovaDocument.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/EditorFrame.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/tracker/TrackSession.h"
#include "support/ui/GuiTest.h"

#include <vector>

class CComponentBackgroundImage;
class CComponentBase;

namespace kvtest {
constexpr COLORREF kPageBackground = RGB(240, 220, 160);
constexpr COLORREF kShapeFill = RGB(220, 30, 30);

class RecordingFrame : public kv::editor::EditorFrame {
public:
    void ShowPositionInStatusBar(int x, int y) override { position = CPoint(x, y); }
    void ShowSizeInStatusBar(int cx, int cy) override { size = CSize(cx, cy); }
    void ShowHelp() override { ++helps; }
    void ClearToolToggle(int tool) override { clearedTools.push_back(tool); }
    CPoint position{-1, -1};
    CSize size{-1, -1};
    int helps = 0;
    std::vector<int> clearedTools;
};

// The next drags of any tracker play these events, one list per drag.
class ScriptedDrags {
public:
    ScriptedDrags();
    ~ScriptedDrags();
    ScriptedDrags(const ScriptedDrags&) = delete;
    ScriptedDrags& operator=(const ScriptedDrags&) = delete;
    // A drag that moves through the points and releases the button at the last.
    void Add(std::vector<CPoint> path, UINT flags = 0);
    int Played() const { return m_played; }

private:
    kv::ui::TrackSessionFactory m_previous;
    std::vector<std::vector<kv::ui::TrackEvent>> m_drags;
    int m_played = 0;
};

class EditViewTest : public GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CKestrovaDoc& Course() { return document->Course(); }
    CScrollViewEx* Canvas() { return view->GetCanvas(); }
    // Shows a screen on the canvas as the left pane does.
    void ShowScreen(CMetaMPage* screen);
    // The canvas as the screen shows it, into a bitmap of its client size.
    void RenderCanvas(CBitmap& out);
    int ScreenObjectCount() const;

    CWnd frame;
    CKestrovaDocument* document = nullptr;
    CEditFrmVw* view = nullptr;
    CMetaMPage* screen = nullptr; // the content screen (the course owns it)
    CComponentBackgroundImage* backgroundPicture = nullptr;
    CComponentBase* rectangle = nullptr; // (100, 100, 400, 300)
    CComponentBase* line = nullptr;      // (100, 400) to (900, 450), 6 pixels wide
    RecordingFrame status;
    kv::editor::EditorFrame* previousFrame = nullptr;
};
} // namespace kvtest
