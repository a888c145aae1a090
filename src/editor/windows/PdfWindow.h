// CWndPDF: the edit window of a PDF object, which shows the document itself. A viewer child
// (id 1000) lies 5 pixels inside the window's edges; the window drives its five operations (load,
// bar on or off, fit, view rectangle, scroll bars on or off). Its preview is the PDF picture.
#pragma once

#include "editor/windows/ObjectEditWindow.h"
#include "objects/media/ComponentPDF.h"
#include "platform/media/PdfView.h"

// The viewer: the page and zoom bar, the page and the scroll bars of a PdfView.
class CPdfViewWnd : public CWnd {
public:
    kv::media::PdfView& View() { return m_view; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    // The bar's buttons: previous and next page, zoom out and in; in a scroll bar, a press on the
    // thumb drags it and one beside it scrolls by the page area.
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // A press in a scroll bar (client coordinates); false elsewhere.
    bool PressScrollbar(CPoint point);
    void ScrollTo(CPoint position);

    kv::media::PdfView m_view;
    enum class Drag { None, Vertical, Horizontal } m_drag = Drag::None;
    CPoint m_dragFrom;
    CPoint m_dragScroll;
};

class CWndPDF : public CObjectEditWindow<kv::PdfDocumentWindow> {
public:
    static constexpr int kMargin = 5;
    static constexpr UINT kViewerId = 1000;

    explicit CWndPDF(CComponentBase* object);
    ~CWndPDF() override;

    BOOL CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) override;
    void ShowObjectWindow(BOOL show) override;
    void SetDocument(const CString& path, BOOL toolbar, BOOL scrollbars, BOOL navPanes) override;

    void ShowBoth();
    void HideBoth();
    // The viewer's view rectangle: the client area 5 pixels in.
    void FitControl();
    // Lays the viewer's bar and scroll bars out again after a move or resize.
    void RefreshBars();
    void DrawPreview(CDC* dc, const CRect& rect) override;
    void OnEdit();

    CPdfViewWnd* Viewer() { return m_viewer.m_hWnd ? &m_viewer : nullptr; }
    const CString& GetDocument() const { return m_strDocument; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg LRESULT OnPdfMoveResize(WPARAM wParam, LPARAM lParam);
    void OnPdfProperties();
    DECLARE_MESSAGE_MAP()

private:
    CRect ViewerRect() const;
    void PlaceViewer();

    CPdfViewWnd m_viewer;
    CString m_strDocument;
    int m_bToolbar = 1;
    int m_bScrollbars = 1;
    int m_bNavPanes = 1;
};
