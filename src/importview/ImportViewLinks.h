// What the course document asks of the Import view (its refresh after an import from the Edit
// view), registered with the document's views while an Import view exists.
#pragma once

class CImportFrmVw;

namespace kv::importview {
void InstallImportViewLinks(CImportFrmVw* view);
void RemoveImportViewLinks(CImportFrmVw* view);
} // namespace kv::importview
