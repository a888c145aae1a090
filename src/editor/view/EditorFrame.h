// What the screen editor asks of the main window: the status-bar panes of position and size, the
// help, and the drawing tools' toggles. The application registers it once the main window exists;
// without one (tests of the editor alone) nothing is shown.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

namespace kv::editor {
enum DrawingTool { kLineTool = 0, kRectangleTool = 1, kEllipseTool = 2 };

class EditorFrame {
public:
    virtual ~EditorFrame() = default;
    virtual void ShowPositionInStatusBar(int x, int y) = 0;
    virtual void ShowSizeInStatusBar(int cx, int cy) = 0;
    virtual void ShowHelp() = 0;
    // Clears the toolbar toggle of the tool (DrawingTool).
    virtual void ClearToolToggle(int tool) = 0;
    // The font boxes of the format toolbar show the face and the size in points.
    virtual void SetFontToolbarValues(const CString& /*face*/, int /*points*/) {}
    // The lower-left corner of a Formatting toolbar item (counted from 0 with the separators) in
    // screen coordinates; false when the toolbar or the item is not there.
    virtual bool FormattingItemCorner(int /*item*/, POINT& /*corner*/) { return false; }
};

// The registered main window, or nullptr.
EditorFrame* GetEditorFrame();
// Registers it (nullptr removes it); returns the one replaced.
EditorFrame* SetEditorFrame(EditorFrame* frame);
} // namespace kv::editor
