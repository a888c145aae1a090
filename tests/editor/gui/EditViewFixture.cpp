/*
 * Builds the window, course and Edit view that a test works on, and takes them down again. SetUp
 * goes from the outside in: page size and recording frame first, then the window, the document
 * with its screens, and at last the view, which receives the document through its create context.
 * Page size and editor frame are shared by the whole program, so TearDown puts both back. Scripted
 * drags work the same way: they replace the tracker's session factory for as long as the object
 * lives.
 */
#include "editor/gui/EditViewFixture.h"

#include "platform/ui/webview/WebEditor.h"

#include "document/MetaMPage.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/framework/View.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"
#include "support/ui/PlayedDrag.h"

#include <memory>

namespace kvtest {
// The factory holds this object's address, so the object must stay where it is until the
// destructor restores the earlier factory.
ScriptedDrags::ScriptedDrags() {
    m_previous =
        kv::ui::SetTrackSessionFactory([this](CWnd*, CWnd*) -> std::unique_ptr<kv::ui::TrackSession> {
            // With the script used up no session is made, and Played does not rise.
            if (m_drags.empty()) {
                return nullptr;
            }
            auto events = std::move(m_drags.front());
            m_drags.erase(m_drags.begin());
            ++m_played;
            return std::make_unique<PlayedDrag>(std::move(events));
        });
}

ScriptedDrags::~ScriptedDrags() {
    kv::ui::SetTrackSessionFactory(m_previous);
}

// Three points give two MouseMove events and one LButtonUp. The moves carry MK_LBUTTON besides
// flags; the release carries flags alone, as the button is up by then.
void ScriptedDrags::Add(std::vector<CPoint> path, UINT flags) {
    std::vector<kv::ui::TrackEvent> events;
    for (size_t i = 0; i < path.size(); ++i) {
        kv::ui::TrackEvent ev;
        ev.type =
            i + 1 == path.size() ? kv::ui::TrackEvent::Type::LButtonUp : kv::ui::TrackEvent::Type::MouseMove;
        ev.point = path[i];
        ev.flags = flags | (i + 1 == path.size() ? 0 : MK_LBUTTON);
        events.push_back(ev);
    }
    m_drags.push_back(std::move(events));
}

void EditViewTest::SetUp() {
    GuiTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be checked here
    // before any window is made.
    if (IsSkipped()) {
        return;
    }
    kv::SetCoursePageSize(1008, 680);
    // WebKitGTK's threads make the leak checker's scan crash at exit: web views are tried only in
    // a program of their own (editor_html_web_tests).
    kv::ui::WebEditor::SetUnavailableForTesting(u"no web view in this test program");
    previousFrame = kv::editor::SetEditorFrame(&status);
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, u"Edit view", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1500, 950), nullptr, 0));
    document = new CKestrovaDocument;
    CKestrovaDoc& course = Course();
    course.BackgroundScreen = new CMetaMPage(900, u"Background", u"", u"", 0, u"B1", 11, -1);
    backgroundPicture = new CComponentBackgroundImage();
    backgroundPicture->SetPart(12);
    backgroundPicture->SetPosition(CRect(0, 0, 1008, 680), FALSE);
    backgroundPicture->CreateFilledImage(kPageBackground, FALSE, CString(), FALSE);
    course.BackgroundScreen->Components.AddTail(backgroundPicture);

    screen = new CMetaMPage(1, u"Screen", u"banner", u"", 0, u"1", 2, -1);
    course.AddScreen(screen, nullptr, FALSE, FALSE);
    auto* shape = new CComponentRectangle();
    shape->SetPosition(CRect(100, 100, 400, 300), FALSE);
    shape->SetFilled(TRUE);
    shape->SetFillColour(kShapeFill);
    shape->SetOutlined(FALSE);
    screen->Components.AddTail(shape);
    rectangle = shape;
    auto* l = new CComponentLine();
    l->SetPoints(CPoint(100, 400), CPoint(900, 450), TRUE);
    l->SetLineWidth(6);
    l->SetLineColour(RGB(0, 130, 0));
    screen->Components.AddTail(l);
    line = l;

    view = new CEditFrmVw;
    CCreateContext context;
    // The view finds its document through this context, so it has to be filled before Create.
    context.m_pCurrentDoc = document;
    ASSERT_TRUE(
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1480, 900), &frame, 131, &context));
    view->OnInitialUpdate();
    frame.ShowWindow(SW_SHOW);
    Pump();
    ASSERT_NE(Canvas(), nullptr);
    ShowScreen(screen);
}

void EditViewTest::TearDown() {
    // A skipped SetUp has built nothing and changed no shared setting, so only the base has work
    // to do.
    if (!IsSkipped()) {
        // The objects on show are hidden while the canvas and its windows still exist.
        if (view && view->GetCurrentPage()) {
            view->GetCurrentPage()->HideComponents();
        }
        frame.DestroyWindow();
        Pump();
        // The document goes with its last view.
        document = nullptr;
        // status is a member of the test and goes with it, so it must not remain the editor's
        // frame.
        kv::editor::SetEditorFrame(previousFrame);
        kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    }
    GuiTest::TearDown();
}

// The old screen is hidden while it is still the current page. The background bitmap is rebuilt
// before the repaint, which would otherwise show the former one. The current page may be null, but
// s may not.
void EditViewTest::ShowScreen(CMetaMPage* s) {
    if (view->GetCurrentPage()) {
        view->GetCurrentPage()->HideComponents();
    }
    view->SetCurrentPage(s);
    s->ShowComponents();
    Canvas()->BuildBackgroundBitmap();
    Canvas()->Invalidate(TRUE);
    Pump();
}

void EditViewTest::RenderCanvas(CBitmap& out) {
    CRect client;
    Canvas()->GetClientRect(&client);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The caller may pass a bitmap that already holds an image; it is released before a new one is
    // created.
    out.DeleteObject();
    out.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    CBitmap* old = dc.SelectObject(&out);
    // An odd colour that makes any part left unpainted by RenderClient stand out.
    dc.FillSolidRect(&client, RGB(1, 2, 3));
    Canvas()->RenderClient(&dc);
    dc.SelectObject(old);
}

// Counts the fixture's content screen, whichever screen the view shows.
int EditViewTest::ScreenObjectCount() const {
    return static_cast<int>(screen->Components.GetCount());
}
} // namespace kvtest
