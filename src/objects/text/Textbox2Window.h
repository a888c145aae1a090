// The edit window of the text box on the rich-text control as the object sees it: the object
// window plus its two text windows (the host and the text window over the control), which the
// canvas enables together while the box is selected.
#pragma once

#include "objects/simple/ObjectWindow.h"

namespace kv {
class Textbox2Window : public ObjectWindow {
public:
    virtual void EnableTextEditing(BOOL enable) = 0;
};
} // namespace kv
