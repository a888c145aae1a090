// What the left pane needs of the Edit view that holds it: the document, the current screen, the
// canvas (showing screens, selection, rendering thumbnails) and the main-menu upkeep. Every
// operation has a default that does nothing, so a view fills in what it has.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/ui/window/Handles.h"

class CBitmap;
class CKestrovaDoc;
class CMetaMPage;
class CWnd;

namespace kv::editor {
class CanvasRenderer;

class LeftPaneHost {
public:
    virtual ~LeftPaneHost() = default;

    virtual CKestrovaDoc* Document() = 0;
    // The window the panes send their keys to (the Edit view).
    virtual CWnd* KeyWindow() { return nullptr; }
    // The window progress dialogs open over.
    virtual CWnd* MainWindow() { return nullptr; }

    virtual CMetaMPage* CurrentScreen() = 0;
    virtual void SetCurrentScreen(CMetaMPage* screen) = 0;
    // Shows or hides a screen's page objects on the canvas.
    virtual void ShowScreen(CMetaMPage* /*screen*/) {}
    virtual void HideScreen(CMetaMPage* /*screen*/) {}
    virtual void ClearCanvasSelection() {}
    // Removes the canvas's trackers and multi-selection.
    virtual void RemoveCanvasTracker() {}
    virtual void InvalidateCanvas() {}

    // The canvas's renderer (thumbnails are drawn by it); null: no pictures.
    virtual CanvasRenderer* Renderer() { return nullptr; }
    // Rebuilds the canvas's cached background picture.
    virtual void RebuildBackgroundBitmap() {}
    // Builds the background screen again from the theme.
    virtual void BuildBackgroundScreen() {}

    // Main-menu upkeep.
    virtual void RebuildMainMenu(BOOL /*full*/, BOOL /*quiet*/) {}
    virtual void UpdateMenuLinks() {}
    // Screen clipboard of the view.
    virtual void CopyScreen() {}
    virtual void PasteScreen() {}
    // Adds a remediation screen at the current tree item.
    virtual void AddRemediation() {}
    // The main frame's toolbars follow the view's selection.
    virtual void UpdateToolbars() {}
    // The import topics changed (the Import view shows them).
    virtual void TopicsChanged() {}
    // A screen is about to be deleted.
    virtual void ScreenDeleting(CMetaMPage* /*screen*/) {}
    // The current course-tree item and thumbnail position changed (the view keeps them too).
    virtual void PlaceChanged(HTREEITEM /*item*/, int /*thumbIndex*/) {}
    // A question or activity screen in composition mode leaves it.
    virtual void LeaveComposition(CMetaMPage* /*screen*/) {}
    // Tab in a pane: the focus goes to the next pane (the previous with back); false: not moved.
    virtual bool FocusNextPane(CWnd* /*from*/, bool /*back*/) { return false; }
};
} // namespace kv::editor
