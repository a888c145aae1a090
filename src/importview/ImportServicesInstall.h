// The import services of the program: the Edit view's upkeep while the importer makes screens,
// the page builders and the importers of "Import new document..." and of the Import view.
#pragma once

#include <functional>

namespace kv::importview {
void InstallImportServices();
void RemoveImportServices();
// The step-view switch of the program: the Edit view (true) or the Import view.
void SetStepViewSwitch(std::function<void(bool edit)> change);
void ShowStepView(bool edit);
} // namespace kv::importview
