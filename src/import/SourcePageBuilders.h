// The page builders the program registers (ImportServices.h): each body paragraph goes to the
// place or paste builder of the course's text box kind, each table to the table builder.
#pragma once

#include "import/ImportServices.h"

namespace kv::import {
class SourcePageBuilders : public PageBuilders {
public:
    BOOL BuildParagraph(CSourceDocImporter& importer, const ParagraphCall& call,
                        const kv::office::WordDocument& doc) override;
    BOOL BuildTable(CSourceDocImporter& importer, const kv::office::WordTable& table,
                    const kv::office::WordDocument& doc) override;
};

// The program's one instance.
SourcePageBuilders& TheSourcePageBuilders();
} // namespace kv::import
