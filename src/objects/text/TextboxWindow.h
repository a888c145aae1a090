// The edit window of a text box as the object sees it: the object window plus its rich edit, which
// the canvas enables while the box is selected.
#pragma once

#include "objects/simple/ObjectWindow.h"

class CRichEditCtrlEx;

namespace kv {
class TextboxWindow : public ObjectWindow {
public:
    virtual void EnableTextEditing(BOOL enable) = 0;
    virtual void ClearTextSelection() = 0;
    // The rich edit over the object's text, or nullptr before the window exists.
    virtual CRichEditCtrlEx* GetRichEdit() = 0;
    // The frame, corners or effects changed: lay out and paint again.
    virtual void RefreshFrame() = 0;
};
} // namespace kv
