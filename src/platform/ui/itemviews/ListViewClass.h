// Internal to platform/ui: the list view window class, drawn and driven by the layer.
#pragma once

#include "platform/ui/itemviews/ItemViewClass.h"
#include "platform/ui/itemviews/ListCtrl.h"

#include <wx/font.h>

#include <cstdint>
#include <vector>

namespace kv::ui {
struct ListColumn {
    CString text;
    int fmt = LVCFMT_LEFT;
    int cx = 60;
    int subItem = 0;
    int image = -1;
};

struct ListItem {
    std::vector<CString> texts; // by sub-item
    int image = 0;
    LPARAM data = 0;
    UINT state = 0;
    int indent = 0;
    bool placed = false; // icon view: the position was set
    CPoint pos{0, 0};
    mutable int labelWidth = -1;     // the first text's width, measured in labelWidthFont
    mutable int labelWidthFont = -1; // the font generation it was measured in
};

class ListViewClass : public ItemViewClass {
public:
    using WindowClass::SetText;
    ListViewClass();
    ~ListViewClass() override;

    std::vector<ListColumn> columns;
    std::vector<ListItem> items;
    HIMAGELIST images[3] = {nullptr, nullptr, nullptr};
    DWORD exStyle = 0;
    int hot = -1;
    int mark = -1;
    int selectedColumn = -1;
    COLORREF bkColor = CLR_DEFAULT;
    COLORREF textColor = CLR_DEFAULT;
    COLORREF textBkColor = CLR_DEFAULT;
    CSize spacing{0, 0};
    int measuredRow = 0; // owner-drawn rows: the height the owner gave
    int scrollY = 0;     // icon view: pixels (topRow: report and list views)
    int editItem = -1;

    // Mouse tracking.
    int pressItem = -1;
    int resizeColumn = -1;
    int resizeStartX = 0;
    int resizeStartWidth = 0;
    HWND self = nullptr;

    // WindowClass.
    CWnd* NewDefaultObject() override { return new CListCtrl; }
    wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) override;
    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void StyleChanged(HWND h, DWORD oldStyle, DWORD oldExStyle) override;

    // Geometry (client coordinates).
    DWORD View(HWND h) const { return h->style & LVS_TYPEMASK; }
    bool RowView(HWND h) const { return View(h) != LVS_ICON; }
    int TextHeight(HWND h) const;
    // The width of the item's first text, measured once per text and font.
    int LabelWidth(HWND h, int i) const;
    int HeaderHeight(HWND h) const;
    int RowHeight(HWND h) const;
    int TotalWidth() const;
    CSize Spacing(HWND h) const;
    CSize SmallImage() const { return ImageListSize(images[LVSIL_SMALL]); }
    CSize NormalImage() const { return ImageListSize(images[LVSIL_NORMAL]); }
    CSize StateImage() const { return ImageListSize(images[LVSIL_STATE]); }
    bool Checkboxes() const { return (exStyle & LVS_EX_CHECKBOXES) != 0; }
    int CheckWidth() const { return Checkboxes() ? 18 : 0; }
    CPoint IconPosition(HWND h, int i) const; // view coordinates
    // The same for spacing sp and a client area of width and height client (for walks over all items).
    CPoint IconPosition(HWND h, int i, CSize sp, wxSize client) const;
    CRect ItemRect(HWND h, int i, int code) const;
    CRect SubItemRect(HWND h, int i, int sub, int code) const;
    CRect ColumnHeaderRect(HWND h, int col) const;
    int ColumnLeft(int col) const;
    int HitTest(HWND h, CPoint pt, UINT* flags, int* subItem) const;
    int RowsPerPage(HWND h) const;
    CSize ContentSize(HWND h) const;
    // Icon view: the items that may show in the client area (all of them when any was placed).
    void ShownIcons(HWND h, int& first, int& last) const;
    bool AnyPlaced() const;
    void UpdateScrollBars(HWND h) override;
    void ScrollTo(HWND h, int row, int x, int y);
    bool EnsureVisible(HWND h, int i);

    // State changes with their notifications; FALSE when the parent refused.
    bool SetState(HWND h, int i, UINT state, UINT mask);
    void SelectOnly(HWND h, int i);
    void Focus(HWND h, int i);
    void SelectRange(HWND h, int from, int to);
    int FocusedItem() const;
    int GetSelectedCountOf() const;
    void Redraw(HWND h) override;
    CString Text(int i, int sub) const;
    void SetText(int i, int sub, const CString& text);
    int Insert(HWND h, const LVITEM& item);
    bool Delete(HWND h, int i);
    void DeleteAll(HWND h);

    // Label editing.
    CEdit* BeginEdit(HWND h, int i);
    void EndEdit(HWND h, int i, const CString* text);
    void CancelEdit();
    CImageList* DragImage(HWND h, int i, LPPOINT topLeft);

private:
    void Paint(HWND h) override;
    void PaintHeader(HWND h, wxDC& dc);
    void PaintRow(HWND h, wxDC& dc, int i, bool focused);
    void PaintIcon(HWND h, wxDC& dc, int i, bool focused);
    bool OnMouse(HWND h, UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnKey(HWND h, UINT vk) override;
    void OnScroll(HWND h, bool vertical, UINT code) override;
    void OnWheel(HWND h, int notches) override;
    bool OnChar(HWND h, char16_t c) override;
    void Measure(HWND h) override;
    // The font the text measures are for: the last measured text height, and the generation
    // the items' label widths hold.
    void CheckFont(HWND h) const;
    mutable wxFont measuredFont;
    mutable int measuredTextHeight = 0;
    mutable int fontGeneration = 0;

public:
    std::uint64_t paints = 0; // for tests of idleness
};

// The class behind a list control's window, or nullptr.
ListViewClass* ListViewOf(HWND h);
void RegisterListViewClass();
} // namespace kv::ui
