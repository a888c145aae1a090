// The importers as "Import new document..." asks for them (editor/view/DocumentImporters.h): the
// program registers one ImporterFactory with the Edit view once the import services it wants are
// in place.
#pragma once

#include "editor/view/DocumentImporters.h"

namespace kv::import {
class ImporterFactory : public kv::editor::DocumentImporterFactory {
public:
    std::unique_ptr<kv::editor::SourceDocImporter> MakeSourceDocImporter(CKestrovaDoc& doc) override;
    std::unique_ptr<kv::editor::GlossaryImporter> MakeGlossaryImporter(CKestrovaDoc& doc) override;
};
} // namespace kv::import
