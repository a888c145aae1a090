/*
 * Gives the activity tests a frame window, a page and a recording editor, and carries out their
 * typing, clicking and pixel reading. SetUp must register the panels with the frame as canvas
 * before Place shows an activity, because the panel is made on that canvas. TearDown undoes the
 * steps with the page first, while the editor and window its activities use still exist. The
 * helpers that send messages also pump the queue, so that posted work is done before a test looks
 * at the result.
 */
#include "qeditors/activities/ActivityFixture.h"

#include "editor/EditorFixture.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/WindowCapture.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/activities/ActivityPanel.h"
#include "qeditors/activities/ActivityPanels.h"
#include "qeditors/activities/ListActivityPanel.h"
#include "questions/ComponentActivity.h"
#include "shell/CoursePage.h"

#include <cstdlib>

namespace kvtest {
namespace {
// The registration takes a plain function that receives only a scroll view, so the frame has to
// reach it through this global.
CWnd* g_activityCanvas = nullptr;
CWnd* ActivityCanvas(CScrollViewEx*) {
    return g_activityCanvas;
}
} // namespace

bool IsNear(COLORREF actual, COLORREF expected, int tolerance) {
    // The channels are bytes widened to int before the subtraction, so 10 - 250 is -240 and not a
    // wrapped value.
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

void ActivityEditor::UpdateScreenTreeItem(kv::ComponentScreen*, BOOL valid) {
    treeValid.push_back(valid != FALSE);
}

void ActivityPanelTest::SetUp() {
    ArtworkGuiTest::SetUp();
    // A skipped test has no frame or screen, and TearDown makes the same check before releasing
    // them.
    if (IsSkipped()) {
        return;
    }
    kv::SetCoursePageSize(1008, 680);
    ASSERT_TRUE(frame.CreateEx(0, nullptr, u"Activity panels", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1060, 740),
                               nullptr, 0));
    frame.ShowWindow(SW_SHOW);
    g_activityCanvas = &frame;
    kv::qeditors::RegisterActivityPanels(&ActivityCanvas);
    previousEditor = kv::SetEditorServices(&editor);
    screen = std::make_unique<CMetaMPage>(1, u"Activity", u"", u"", 0, u"1", 3, -1);
    Pump();
}

void ActivityPanelTest::TearDown() {
    if (!IsSkipped()) {
        screen.reset();
        kv::SetEditorServices(previousEditor);
        kv::qeditors::UnregisterActivityPanels();
        g_activityCanvas = nullptr;
        frame.DestroyWindow();
        Pump();
        kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    }
    ArtworkGuiTest::TearDown();
}

void ActivityPanelTest::Place(CComponentActivity* activity) {
    // The page is set and the activity listed on it before Show, which makes the panel.
    activity->SetPage(screen.get());
    screen->Components.AddTail(activity);
    activity->Show();
    Pump();
}

CActivityPanel* ActivityPanelTest::PanelWindowOf(CComponentActivity* activity) {
    // Null when there is no panel or it is of another class, hence the ASSERT_NE after the calls
    // in the tests.
    return dynamic_cast<CActivityPanel*>(activity->GetPanel());
}

void ActivityPanelTest::Fill(CListActivityPanel& panel, int row, const std::vector<CString>& cells) {
    // Column 0 holds the row number, so {apple, Red fruit} goes to columns 1 and 2. No change
    // message is sent from here.
    int column = 1;
    for (const CString& cell : cells) {
        panel.List().SetItemText(row, column++, cell);
    }
}

void ActivityPanelTest::ListChanged(CListActivityPanel& panel) {
    panel.SendMessage(UWM_LIST_CHANGED, 0, 0);
    Pump();
}

void ActivityPanelTest::Click(CWnd& panel, int id) {
    panel.GetDlgItem(id)->SendMessage(BM_CLICK);
    Pump();
}

bool ActivityPanelTest::Enabled(CWnd& panel, int id) {
    return panel.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

COLORREF ActivityPanelTest::Pixel(CWnd& window, CPoint point) {
    window.Invalidate(TRUE);
    window.UpdateWindow();
    Pump();
    return kv::ui::GetWindowPixel(&window, point);
}

void ActivityPanelTest::AnswerFileDialog(const CString& path) {
    // Must be called before the click that opens the dialog; the path is captured by value because
    // the handler runs after this function has returned.
    kv::ui::QueueCommonDialogHandler([path](kv::ui::CommonDialogRequest& request) {
        request.path = path;
        return true;
    });
}

std::string ActivityPanelTest::PreviewAgainstReference(CActivityPanel& panel, const std::string& name) {
    CRect client;
    panel.GetClientRect(&client);
    DrawTarget target(client.Width(), client.Height());
    panel.RenderPreview(&target.dc, client);
    target.dc.SelectObject(static_cast<CBitmap*>(nullptr));
    return CompareWithReference(target.bitmap, name);
}
} // namespace kvtest
