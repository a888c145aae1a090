// Activity panels on a window of their own: an activity screen of a course, the panels registered
// with that window as their canvas, and an editor that records the tree and thumbnail refreshes
// with the activity's flag at each.
#pragma once

#include "dialogs/DialogArtwork.h"
#include "document/MetaMPage.h"
#include "objects/EditorServices.h"
#include "qeditors/activities/rules/ActivityList.h"

#include <memory>
#include <string>
#include <vector>

class CActivityPanel;
class CComponentActivity;
class CListActivityPanel;

namespace kvtest {
class ActivityEditor : public kv::EditorServices {
public:
    CScrollViewEx* GetCanvas() override { return nullptr; }
    void ResetShownComponents() override {}
    void AddShownComponent(CComponentBase*) override {}
    void InvalidateCanvas() override {}
    void ScrollCanvasToOrigin() override {}
    void UpdateScreenTreeItem(kv::ComponentScreen* screen, BOOL valid) override;
    void UpdateThumb(kv::ComponentScreen*) override { ++thumbs; }
    // The flag of each tree refresh, in order.
    std::vector<bool> treeValid;
    int thumbs = 0;
};

// Each channel within tolerance (anti-aliased edges, the window system's rounding).
bool IsNear(COLORREF actual, COLORREF expected, int tolerance = 24);

class ActivityPanelTest : public ArtworkGuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new activity of the kind on the screen, its panel made with it.
    template <class Activity> Activity* Add() {
        auto* activity = new Activity();
        Place(activity);
        return activity;
    }
    void Place(CComponentActivity* activity);
    template <class Panel> Panel* PanelOf(CComponentActivity* activity) {
        return dynamic_cast<Panel*>(PanelWindowOf(activity));
    }
    CActivityPanel* PanelWindowOf(CComponentActivity* activity);

    // Cells typed into the list (the numbers stay), then the list's change message.
    void Fill(CListActivityPanel& panel, int row, const std::vector<CString>& cells);
    void ListChanged(CListActivityPanel& panel);
    void Click(CWnd& panel, int id);
    bool Enabled(CWnd& panel, int id);
    // The window as the screen shows it.
    COLORREF Pixel(CWnd& window, CPoint point);
    // Answers the next file dialog with the path.
    void AnswerFileDialog(const CString& path);
    // The panel's preview over its client area against reference/<name>.png ("" when it matches).
    std::string PreviewAgainstReference(CActivityPanel& panel, const std::string& name);

    CWnd frame;
    std::unique_ptr<CMetaMPage> screen;
    ActivityEditor editor;
    kv::EditorServices* previousEditor = nullptr;
};
} // namespace kvtest
