// The edit window of an HTML text box as the object sees it: the object window plus the control
// in which the author edits the HTML text, which the canvas enables while the box is selected.
#pragma once

#include "objects/simple/ObjectWindow.h"
#include "shell/ResultCodes.h"

namespace kv {
// The formatting a window that edits the HTML as it shows can apply to its selection.
enum class HtmlEditCommand {
    Bold,
    Italic,
    Underline,
    Strikeout,
    BulletList,
    NumberedList,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Justify,
    Indent,
    Outdent,
    FontName,   // value: the face
    TextColour, // value: "#rrggbb"
    Link,       // value: the address
    Unlink,
};

class HtmlTextWindow : public ObjectWindow {
public:
    // The HTML the control shows for editing (the object's stored text).
    virtual void SetHtml(const CString& html) = 0;
    // The control's text: S_OK, or E_NOINTERFACE while there is no control.
    virtual HRESULT GetHtml(CString& html) = 0;
    virtual void EnableEditing() = 0;
    virtual void DisableEditing() = 0;
    // Applies the formatting to the selection; false when the window edits the markup as text.
    virtual bool ApplyEditCommand(HtmlEditCommand command, const CString& value) = 0;
    // The box is on a canvas and will be shown: what its first show needs may start loading.
    virtual void PrepareToShow() {}
};
} // namespace kv
