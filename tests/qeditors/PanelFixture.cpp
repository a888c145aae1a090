/*
 * Sets up a window on which question panels can be shown and gives the tests helpers to drive and
 * read them. SetUp publishes the frame and the course through two file-level pointers, which the
 * registered panel callbacks read, and installs an editor that records refreshes. A test then
 * places a question on the screen, shows it and acts on its panel through focus, characters and
 * button clicks, with a Pump after each action. TearDown hides the questions first, while the
 * screen, the editor and the canvas they may report to are still in place.
 */
#include "qeditors/PanelFixture.h"

#include "editor/EditorFixture.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/testing/WindowCapture.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/MultipleChoiceWindow.h"
#include "qeditors/QuestionPanel.h"
#include "qeditors/QuestionPanels.h"
#include "qeditors/TrueFalseWindow.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "richtext/RichEditCtrlEx.h"
#include "richtext/RichTextMessages.h"
#include "shell/CoursePage.h"

#include <cstdlib>

namespace kvtest {
namespace {
// Non-owning pointers to members of the running fixture. The callbacks are plain functions and
// carry no fixture of their own, so just one fixture can be set up at a time.
CWnd* g_canvas = nullptr;
CKestrovaDoc* g_course = nullptr;
CWnd* Canvas(CScrollViewEx*) {
    return g_canvas;
}
CKestrovaDoc* Course() {
    return g_course;
}
} // namespace

// The limit is inclusive and applies to each channel by itself: with a tolerance of 24, a red of
// 231 is near 255 and 230 is not.
bool IsNear(COLORREF actual, COLORREF expected, int tolerance) {
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

BEGIN_MESSAGE_MAP(RecordingCanvas, CWnd)
ON_WM_LBUTTONDOWN()
ON_MESSAGE(kv::richtext::kSelectObjectMessage, &RecordingCanvas::OnSelectObject)
END_MESSAGE_MAP()

void RecordingCanvas::OnLButtonDown(UINT, CPoint point) {
    // Recorded and not passed on to CWnd, so the press has no further effect on the canvas.
    presses.push_back(point);
}

LRESULT RecordingCanvas::OnSelectObject(WPARAM, LPARAM lParam) {
    selected.push_back(lParam);
    return 0;
}

std::string PreviewAgainstReference(CQuestionPanel& panel, const std::string& name) {
    CRect client;
    panel.GetClientRect(&client);
    DrawTarget target(client.Width(), client.Height());
    panel.RenderPreview(&target.dc, client);
    target.dc.SelectObject(static_cast<CBitmap*>(nullptr));
    return CompareWithReference(target.bitmap, name);
}

std::vector<int> EditsWithSelection(std::initializer_list<CRichEditCtrlEx*> edits) {
    std::vector<int> selected;
    int index = 0;
    for (CRichEditCtrlEx* edit : edits) {
        long start = 0;
        long end = 0;
        edit->GetSel(start, end);
        if (start != end) {
            selected.push_back(index);
        }
        // Collapsed edits are counted too, so the numbers are places in the caller's list:
        // collapsed, selected, selected gives {1, 2}.
        ++index;
    }
    return selected;
}

void RecordingEditor::UpdateScreenTreeItem(kv::ComponentScreen*, BOOL) {
    // Records the question's own flag at this moment and not the argument, which shows whether the
    // question was already up to date when the refresh came. With nothing watched the refresh
    // still counts, as false.
    treeValid.push_back(watched && watched->IsValid());
}

void RecordingEditor::UpdateThumb(kv::ComponentScreen*) {
    thumbValid.push_back(watched && watched->IsValid());
}

void PanelTest::SetUp() {
    ArtworkGuiTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be checked here.
    // TearDown checks it as well, because the screen is then still null.
    if (IsSkipped()) {
        return;
    }
    kv::SetCoursePageSize(1008, 680);
    ASSERT_TRUE(frame.CreateEx(0, nullptr, u"Question panels", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1060, 740),
                               nullptr, 0));
    frame.ShowWindow(SW_SHOW);
    g_canvas = &frame;
    g_course = &course;
    kv::qeditors::RegisterQuestionPanels(&Canvas, &Course);
    // The editor is a member of the fixture, so TearDown must put the previous one back or the
    // global would point to a destroyed object.
    previousEditor = kv::SetEditorServices(&editor);
    screen = std::make_unique<CMetaMPage>(1, u"Question", u"", u"", 0, u"1", 3, -1);
    Pump();
}

void PanelTest::TearDown() {
    if (!IsSkipped()) {
        // A test may end with its panel still shown. GetNext moves the position on before Hide is
        // called, and the loop ends when the position is null.
        for (POSITION pos = screen->Components.GetHeadPosition(); pos;) {
            screen->Components.GetNext(pos)->Hide();
        }
        screen.reset();
        kv::SetEditorServices(previousEditor);
        kv::qeditors::UnregisterQuestionPanels();
        g_canvas = nullptr;
        g_course = nullptr;
        frame.DestroyWindow();
        Pump();
        kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    }
    ArtworkGuiTest::TearDown();
}

void PanelTest::Place(CComponentQuestion* q) {
    q->SetPage(screen.get());
    q->SetPosition(CRect(0, 0, 1008, 680), FALSE);
    screen->Components.AddTail(q);
    // The question placed last is the one watched, so a second one takes over the records from the
    // first.
    editor.watched = q;
}

CComponentMultipleChoice* PanelTest::AddMultipleChoice() {
    auto* q = new CComponentMultipleChoice();
    Place(q);
    return q;
}

CComponentTrueFalse* PanelTest::AddTrueFalse() {
    auto* q = new CComponentTrueFalse();
    Place(q);
    return q;
}

CMultipleChoiceWindow* PanelTest::Show(CComponentMultipleChoice* question) {
    question->Show();
    Pump();
    // The cast gives null when there is no panel or one of another type, so callers must check the
    // result.
    return dynamic_cast<CMultipleChoiceWindow*>(question->GetPanel());
}

CTrueFalseWindow* PanelTest::Show(CComponentTrueFalse* question) {
    question->Show();
    Pump();
    return dynamic_cast<CTrueFalseWindow*>(question->GetPanel());
}

// Typing does not clear the field first; text already in it stays unless it is selected.
void PanelTest::Type(CRichEditCtrlEx& edit, const CString& text) {
    edit.SetFocus();
    kv::ui::SimulateChars(&edit, text);
    Pump();
}

void PanelTest::Leave(CWnd& panel) {
    // Moves the focus without a click, so the box that receives it keeps its state. The panel must
    // have a control 1788.
    panel.GetDlgItem(1788)->SetFocus();
    Pump();
}

void PanelTest::Click(CWnd& panel, int id) {
    // Sent and not posted, so the button has toggled and told its parent before Pump runs.
    panel.GetDlgItem(id)->SendMessage(BM_CLICK);
    Pump();
}

bool PanelTest::Enabled(CWnd& panel, int id) {
    return panel.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

COLORREF PanelTest::Pixel(CWnd& window, CPoint point) {
    // Forces a full repaint, so the pixel shows the current state. Tests also call this just to
    // make a window paint.
    window.Invalidate(TRUE);
    window.UpdateWindow();
    Pump();
    return kv::ui::GetWindowPixel(&window, point);
}

} // namespace kvtest
