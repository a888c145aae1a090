// What the model asks of the screen editor: the canvas that parents the edit windows, its list of
// shown objects, and the course-tree and thumbnail refreshes. The GUI registers an implementation;
// without one (tests, headless tools) objects live without windows and nothing is refreshed.
#pragma once

#include "platform/base/core/Types.h"

class CComponentBase;
class CScrollViewEx;

namespace kv {
class ComponentScreen;

class EditorServices {
public:
    virtual ~EditorServices() = default;
    // The editing canvas, the parent view of every page object and panel.
    virtual CScrollViewEx* GetCanvas() = 0;
    // Empties the canvas's list of shown objects and removes its trackers and multiple selection.
    virtual void ResetShownComponents() = 0;
    virtual void AddShownComponent(CComponentBase* component) = 0;
    // Invalidates the canvas window with its background erased.
    virtual void InvalidateCanvas() = 0;
    virtual void ScrollCanvasToOrigin() = 0;
    // Refreshes the screen's course-tree item with the validity flag, then its thumbnail.
    virtual void UpdateScreenTreeItem(ComponentScreen* screen, BOOL valid) = 0;
    virtual void UpdateThumb(ComponentScreen* screen) = 0;
};

// The registered editor, or nullptr.
EditorServices* GetEditorServices();
// Registers an editor (nullptr removes it); returns the one it replaces.
EditorServices* SetEditorServices(EditorServices* services);
// The canvas of the registered editor, or nullptr.
CScrollViewEx* GetCanvasView();
} // namespace kv
