// The link commands of the Edit toolbar's link menu ("Insert", "Edit", "Delete") act on the
// selected object through its edit window. Any window that has links implements this interface;
// the Edit view finds it on the selected object's window and otherwise does nothing.
#pragma once

class CComponentBase;

namespace kv::editor {
class LinkCommandTarget {
public:
    // Makes a link of the window's selection (a picture: of the picture) with the add-link dialog.
    virtual void OnInsertLink() = 0;
    // The add-link dialog on the link at the selection.
    virtual void OnEditLink() = 0;
    // Removes the link at the selection.
    virtual void OnDeleteLink() = 0;

protected:
    ~LinkCommandTarget() = default;
};

// The link commands of the object's edit window, or null (no object, no window, a kind without
// links).
LinkCommandTarget* LinkCommandsOf(CComponentBase* object);
} // namespace kv::editor
