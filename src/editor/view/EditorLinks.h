// Registers the Edit view and its canvas as the document's views and the page objects' editor
// while the view exists. The document's other views (Settings pages, progress) stay with whatever
// was registered before: their calls are handed on to it.
#pragma once

class CEditFrmVw;

namespace kv::editor {
void InstallEditorLinks(CEditFrmVw* view);
void RemoveEditorLinks(CEditFrmVw* view);
} // namespace kv::editor
