// The drag of an item out of one of the left pane's controls (course tree, thumbnails): the drag
// picture that follows the mouse, the mouse held by the control, the cursor shown over the
// targets; and the shortcut menu both controls offer.
#pragma once

#include "editor/tree/DropRules.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/itemviews/ImageList.h"

#include <memory>

class CWnd;

namespace kv::editor {
class PaneItemDrag {
public:
    PaneItemDrag();
    ~PaneItemDrag();
    PaneItemDrag(const PaneItemDrag&) = delete;
    PaneItemDrag& operator=(const PaneItemDrag&) = delete;

    // Starts the drag in wnd from its client point with the picture image (none: no picture).
    void Begin(CWnd& wnd, std::unique_ptr<CImageList> image, CPoint point, HCURSOR cursor);
    // The picture follows the mouse to wnd's client point.
    void Move(CWnd& wnd, CPoint point) const;
    // Ends the drag: the picture goes and the mouse is let go.
    void End();
    BOOL Active() const { return m_active; }

    void ShowCursor(HCURSOR cursor);
    // The cursor a drop rule asks for; Unchanged keeps the one shown.
    void ShowCursor(DropCursor cursor);
    HCURSOR Shown() const { return m_shown; }

    // The four cursors: arrow, no-drop, drop-into (236), drop-after (237).
    HCURSOR arrow = nullptr;
    HCURSOR noDrop = nullptr;
    HCURSOR dropInto = nullptr;
    HCURSOR dropAfter = nullptr;

private:
    std::unique_ptr<CImageList> m_image;
    BOOL m_active = FALSE;
    HCURSOR m_shown = nullptr;
};

// The shortcut menu of the thumbnails and the tree at wnd's client point, Edit enabled or greyed.
void TrackPaneShortcutMenu(CWnd* wnd, CPoint point, bool editEnabled);
} // namespace kv::editor
