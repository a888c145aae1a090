// The host's ruler: a strip above the text with a mark every eighth of an inch and the inches
// numbered. It takes no input (the host creates it disabled).
#pragma once

#include "platform/ui/window/Wnd.h"

class CTextRuler : public CWnd {
public:
    static constexpr int kPixelsPerInch = 96;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};
