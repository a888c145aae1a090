// The left pane in a plain window with a host that stands in for the Edit view: a course with
// screens added by outline id and type, the canvas renderer for thumbnails, and a record of what
// the pane asked of the view and which keys reached it.
#pragma once

#include "dialogs/DialogArtwork.h"
#include "document/Fakes.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/CanvasRenderer.h"
#include "editor/pane/LeftPane.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/window/Wnd.h"

#include <memory>
#include <string>
#include <vector>

namespace kvtest {
// The window that holds the pane; it records the keys sent to it.
class KeyWindow : public CWnd {
public:
    std::vector<UINT> keys;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

class PaneHost : public kv::editor::LeftPaneHost {
public:
    CKestrovaDoc* Document() override { return doc; }
    CWnd* KeyWindow() override { return window; }
    CWnd* MainWindow() override { return window; }
    CMetaMPage* CurrentScreen() override { return current; }
    void SetCurrentScreen(CMetaMPage* screen) override { current = screen; }
    void ShowScreen(CMetaMPage* screen) override;
    void HideScreen(CMetaMPage* screen) override;
    kv::editor::CanvasRenderer* Renderer() override { return &renderer; }
    void RebuildMainMenu(BOOL full, BOOL) override { log.push_back(full ? "menu full" : "menu"); }
    void UpdateMenuLinks() override { log.push_back("links"); }
    void AddRemediation() override { log.push_back("remediation"); }
    void TopicsChanged() override { log.push_back("topics"); }

    CKestrovaDoc* doc = nullptr;
    CWnd* window = nullptr;
    CMetaMPage* current = nullptr;
    kv::editor::CanvasRenderer renderer;
    std::vector<std::string> log;
};

class PaneTest : public ArtworkGuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    enum class List { Main, Popups, Glossary };
    CMetaMPage* Add(const char* key, int type = 2, List list = List::Main, const char* name = nullptr);
    // Screens "1" with "1_1" and "1_2", "2", "3_1", a popups folder with one popup and a glossary
    // folder with one screen, with the ids a saved course holds.
    void AddFixtureCourse();
    // Fills the tree and builds the thumbnails, as the view does after a course is opened.
    void OpenCourse();
    // Names of the tree control's items, depth first, children in brackets.
    std::string TreeShape();
    std::vector<std::string> Captions();
    HTREEITEM ItemNamed(const char* name);
    // A point in the right half of an item's label (the into zone) or on its left edge.
    CPoint IntoZone(HTREEITEM item);
    CPoint AfterZone(HTREEITEM item);
    // The course-tree page in front (the thumbnails show first); drags need it shown.
    void ShowTree();
    void Drag(HTREEITEM from, CPoint to);

    FakeViews views;
    FakeEditor editor;
    CKestrovaDoc doc;
    KeyWindow window;
    PaneHost host;
    std::unique_ptr<kv::editor::LeftPane> pane;
    int m_nextId = 1;
};
} // namespace kvtest
