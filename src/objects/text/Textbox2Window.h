// The edit window of the text box on the rich-text control as the object sees it: the object
// window plus its two text windows (the host and the text window over the control), which the
// canvas enables together while the box is selected.
#pragma once

#include "objects/simple/ObjectWindow.h"

namespace kv {
// What the window holds of its own, beyond the object: handed to the window made after a release.
struct Textbox2WindowState {
    bool rulerShown = false;
    int numberingFormat = 3;
    int nextTableId = 10;
};

class Textbox2Window : public ObjectWindow {
public:
    virtual void EnableTextEditing(BOOL enable) = 0;
    virtual Textbox2WindowState KeptState() const = 0;
    // Before the system window is made.
    virtual void TakeKeptState(const Textbox2WindowState& state) = 0;
};
} // namespace kv
