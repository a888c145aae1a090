/*
 * Keeps one frame pointer in a function-local static, null until SetEditorFrame stores one; the
 * frame is not owned.
 */
#include "editor/view/EditorFrame.h"

namespace kv::editor {
namespace {
EditorFrame*& Registered() {
    static EditorFrame* frame = nullptr;
    return frame;
}
} // namespace

EditorFrame* GetEditorFrame() {
    return Registered();
}

EditorFrame* SetEditorFrame(EditorFrame* frame) {
    EditorFrame* previous = Registered();
    Registered() = frame;
    return previous;
}
} // namespace kv::editor
