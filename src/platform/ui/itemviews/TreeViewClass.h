// Internal to platform/ui: the tree view window class, drawn and driven by the layer.
#pragma once

#include "platform/ui/itemviews/ItemViewClass.h"
#include "platform/ui/itemviews/TreeCtrl.h"

#include <set>
#include <vector>

// One item of a tree view; HTREEITEM points at it.
struct _TREEITEM {
    _TREEITEM* parent = nullptr; // nullptr for top-level items
    _TREEITEM* firstChild = nullptr;
    _TREEITEM* next = nullptr;
    _TREEITEM* prev = nullptr;
    CString text;
    int image = 0;
    int selectedImage = 0;
    LPARAM data = 0;
    UINT state = 0;
    int forcedChildren = -1; // cChildren given by the program, -1 when it follows the children
    // The label's width as last measured, with the text, weight and font it was measured in.
    CString measuredText;
    bool measuredBold = false;
    int measuredFont = -1;
    int measuredWidth = 0;
};

namespace kv::ui {
class TreeViewClass : public ItemViewClass {
public:
    TreeViewClass();
    ~TreeViewClass() override;

    _TREEITEM* first = nullptr; // the first top-level item
    std::set<const _TREEITEM*> live;
    _TREEITEM* selected = nullptr;
    _TREEITEM* dropTarget = nullptr;
    _TREEITEM* editItem = nullptr;
    HIMAGELIST images[3] = {nullptr, nullptr, nullptr};
    int indent = 19;
    int itemHeight = 0;         // 0: from the font and the images
    int fontGeneration = 0;     // counts the fonts set; measured widths of an older one are stale
    mutable int textHeight = 0; // of the current font; 0: not measured yet
    int labelMeasurements = 0;  // labels measured so far
    COLORREF bkColor = CLR_DEFAULT;
    COLORREF textColor = CLR_DEFAULT;
    _TREEITEM* pressItem = nullptr; // mouse tracking

    // WindowClass.
    CWnd* NewDefaultObject() override { return new CTreeCtrl; }
    wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) override;
    void StyleChanged(HWND h, DWORD oldStyle, DWORD oldExStyle) override;

    // Model.
    bool Valid(HTREEITEM item) const { return item && live.count(item) != 0; }
    _TREEITEM* Insert(HWND h, const TVINSERTSTRUCT& ins);
    void Delete(HWND h, _TREEITEM* item);
    void DeleteAll(HWND h);
    int Count() const { return static_cast<int>(live.size()); }
    bool HasChildren(const _TREEITEM* item) const;
    bool Expanded(const _TREEITEM* item) const { return (item->state & TVIS_EXPANDED) != 0; }
    bool IsAncestor(const _TREEITEM* ancestor, const _TREEITEM* item) const;
    void SortChildren(HWND h, _TREEITEM* parent, PFNTVCOMPARE compare, LPARAM data);

    // Layout: the rows shown (expanded branches) with their levels.
    struct Row {
        _TREEITEM* item;
        int level;
    };
    const std::vector<Row>& Rows(HWND h);
    void Invalidate(HWND h); // the rows changed
    int RowOf(HWND h, const _TREEITEM* item);
    int TextHeight(HWND h) const;
    // The label's width, measured once for each text, weight and font.
    int LabelWidth(HWND h, _TREEITEM* item);
    void Measure(HWND h) override;
    int RowHeight(HWND h) const;
    int RowsPerPage(HWND h) const;
    bool RootLines(HWND h) const { return (h->style & TVS_LINESATROOT) != 0; }
    int ItemLeft(HWND h, int level) const; // where the item's image (or label) starts
    CRect LabelRect(HWND h, int row);
    CRect IconRect(HWND h, int row);
    CRect ButtonRect(HWND h, int row);
    _TREEITEM* HitTest(HWND h, CPoint pt, UINT* flags);
    void UpdateScrollBars(HWND h) override;
    void ScrollTo(HWND h, int row, int x);
    bool EnsureVisible(HWND h, _TREEITEM* item);
    void Redraw(HWND h) override;

    // Changes with their notifications.
    bool Select(HWND h, _TREEITEM* item, UINT action);
    bool Expand(HWND h, _TREEITEM* item, UINT code, bool notify);
    void SetDropTarget(HWND h, _TREEITEM* item);

    // Label editing.
    CEdit* BeginEdit(HWND h, _TREEITEM* item);
    void EndEdit(HWND h, _TREEITEM* item, const CString* text);
    CImageList* DragImage(HWND h, _TREEITEM* item);

    static void Fill(const _TREEITEM* item, TVITEM& out);

private:
    std::vector<Row> m_rows;
    bool m_rowsValid = false;
    void Paint(HWND h) override;
    void PaintRow(HWND h, wxDC& dc, int row, bool focused);
    bool OnMouse(HWND h, UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnKey(HWND h, UINT vk) override;
    void OnScroll(HWND h, bool vertical, UINT code) override;
    void OnWheel(HWND h, int notches) override;
    void Unlink(_TREEITEM* item);
    void Free(HWND h, _TREEITEM* item, bool notify);
};

TreeViewClass* TreeViewOf(HWND h);
void RegisterTreeViewClass();
} // namespace kv::ui
