/*
 * Holds the registered editor as a pointer it does not own, and reaches the canvas through it when
 * there is one.
 */
#include "objects/EditorServices.h"

namespace kv {
namespace {
EditorServices* g_editor = nullptr;
}

EditorServices* GetEditorServices() {
    return g_editor;
}

EditorServices* SetEditorServices(EditorServices* services) {
    EditorServices* previous = g_editor;
    g_editor = services;
    return previous;
}

CScrollViewEx* GetCanvasView() {
    return g_editor ? g_editor->GetCanvas() : nullptr;
}
} // namespace kv
