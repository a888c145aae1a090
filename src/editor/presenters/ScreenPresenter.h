// The Edit view's screen commands that add a screen after the current one: a screen of one of
// the twelve layouts (Ctrl+F1 .. Ctrl+F12) and a pasted copy of the copied screen.
#pragma once

#include "editor/presenters/ScreenInsertion.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv::editor {
class ScreenClipboard;

class ScreenCommandsView : public ScreenInsertionView {
public:
    // The screen of the course tree's selected item (null: none).
    virtual CMetaMPage* SelectedTreeScreen() const = 0;
    // The outline ids of a screen after the one of id and of a new last child of the current
    // folder.
    virtual CString NextOutlineId(const CString& id) = 0;
    virtual CString NextChildId() = 0;
    virtual void Tell(const CString& text) = 0;
    // The current screen is left (the background screen rebuilt when asked and it is the one
    // left) and the new one goes into the panes and onto the canvas.
    virtual void ShowNewScreen(CMetaMPage* screen, bool rebuildBackground) = 0;
    virtual void UpdateMenuLinks() = 0;
    virtual void UpdateThumb(CMetaMPage* screen) = 0;

protected:
    ~ScreenCommandsView() = default;
};

extern const char16_t kNoScreenHere[];
constexpr int kLayoutScreenKinds = 12;

class ScreenPresenter {
public:
    ScreenPresenter(CKestrovaDoc& course, ScreenCommandsView& view) : m_course(course), m_view(view) {}
    // The layout of index 0 .. 9 (the graphic layouts), 10 (text only) or 11 (blank). In a
    // menu-based course only at a content screen or a folder of the tree.
    void AddLayoutScreen(int layout);
    // A duplicate of the copied screen after the current one; a copied screen no longer in the
    // course is forgotten.
    void PasteScreen(ScreenClipboard& clipboard);

private:
    CKestrovaDoc& m_course;
    ScreenCommandsView& m_view;
};
} // namespace kv::editor
