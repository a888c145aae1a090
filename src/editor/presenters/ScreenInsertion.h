// What the Edit view does for a command that adds a screen: the current screen, the outline id
// the next screen gets, and the new screen put into the panes and onto the canvas.
#pragma once

#include "platform/base/strings/CString.h"

class CMetaMPage;

namespace kv::editor {
class ScreenInsertionView {
public:
    // The screen the new one goes after (null: none).
    virtual CMetaMPage* CurrentScreen() const = 0;
    // The outline id of a screen added after the current one; false when none can be added there.
    virtual bool NewScreenId(CString& id) = 0;
    // The new screen becomes the current one; its first object of selectType (-1: none) is
    // selected.
    virtual void ShowInsertedScreen(CMetaMPage* screen, int selectType) = 0;

protected:
    ~ScreenInsertionView() = default;
};
} // namespace kv::editor
