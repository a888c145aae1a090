// What the course document asks of the Import view (its refresh after an import from the Edit
// view), registered with the document's views for the program's life.
#pragma once

class CImportFrmVw;

namespace kv::importview {
// Once, before the step views are made.
void InstallImportViewLinks();
void SetImportViewLinksView(CImportFrmVw* view);
void ClearImportViewLinksView(CImportFrmVw* view);
} // namespace kv::importview
