// While the course is printed to a document, each screen's picture is shown over the canvas's
// top-left corner as it is taken. The window goes with its owner at the end of the job, and the
// canvas shows the author's own screen again.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Wnd.h"

class CPrintedScreenWindow : public CWnd {
public:
    CPrintedScreenWindow() = default;
    ~CPrintedScreenWindow() override;

    // Takes the picture over and shows it at size over the canvas (in front of the screen's own
    // windows), painted at once. FALSE when the window cannot be made.
    bool Show(CWnd* canvas, CBitmap& picture, CSize size);
    // Removes the window; the canvas repaints what lay beneath.
    void Hide();

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_picture;
    CSize m_pictureSize;
};
