// CToolTipCtrl: tips shown by the toolkit when the pointer rests over a tool, a window or a
// rectangle of one. A tool's text is fixed or asked from the owner (LPSTR_TEXTCALLBACK, through
// TTN_NEEDTEXT); texts may have several lines and are wrapped to the maximum width.
#pragma once

#include "platform/ui/window/Wnd.h"

#define LPSTR_TEXTCALLBACK (reinterpret_cast<LPTSTR>(static_cast<std::intptr_t>(-1)))

constexpr UINT TTM_ACTIVATE = WM_USER + 1;
constexpr UINT TTM_SETDELAYTIME = WM_USER + 3;
constexpr UINT TTM_RELAYEVENT = WM_USER + 7;
constexpr UINT TTM_SETMAXTIPWIDTH = WM_USER + 24;
constexpr UINT TTM_GETMAXTIPWIDTH = WM_USER + 25;
constexpr UINT TTM_POP = WM_USER + 28;
constexpr DWORD TTDT_AUTOMATIC = 0;
constexpr DWORD TTDT_RESHOW = 1;
constexpr DWORD TTDT_AUTOPOP = 2;
constexpr DWORD TTDT_INITIAL = 3;

struct TOOLINFO {
    UINT cbSize = sizeof(TOOLINFO);
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    UINT_PTR uId = 0;
    RECT rect{};
    HINSTANCE hinst = nullptr;
    LPTSTR lpszText = nullptr;
    LPARAM lParam = 0;
};
using LPTOOLINFO = TOOLINFO*;

// The owner's answer to TTN_NEEDTEXT: lpszText (a text, or MAKEINTRESOURCE of a string-table
// id), or the text copied into szText.
struct NMTTDISPINFO {
    NMHDR hdr;
    LPTSTR lpszText = nullptr;
    char16_t szText[80] = {};
    HINSTANCE hinst = nullptr;
    UINT uFlags = 0;
    LPARAM lParam = 0;
};
using LPNMTTDISPINFO = NMTTDISPINFO*;
using TOOLTIPTEXT = NMTTDISPINFO;
using TOOLTIPTEXTW = NMTTDISPINFO;

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    using CWnd::Create;
    using CWnd::CreateEx;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwStyle = 0, DWORD dwStyleEx = 0) {
        (void)dwStyleEx;
        return Create(pParentWnd, dwStyle);
    }
    // A tool: the whole window (lpRectTool null) or a rectangle of it, with an id of the caller's.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = nullptr,
                 UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    int GetToolCount() const;
    void Activate(BOOL bActivate);
    int SetMaxTipWidth(int iWidth);
    int GetMaxTipWidth() const;
    void SetDelayTime(UINT nDelay);
    void SetDelayTime(DWORD dwDuration, int iTime);
    void SetTipBkColor(COLORREF clr) { (void)clr; }
    void SetTipTextColor(COLORREF clr) { (void)clr; }
    // The tool under the point of a mouse message decides the text shown.
    void RelayEvent(LPMSG lpMsg);
    void Pop();
};

namespace kv::ui {
// The tip text a window shows now ("" for none), for tests.
CString ShownToolTip(CWnd* w);
} // namespace kv::ui
