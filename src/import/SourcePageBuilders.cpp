/*
 * Hands each paragraph and table back to the importer's own building methods and keeps no state
 * between calls. Two flags of the call pick one of four paragraph methods: formatted chooses
 * pasting over placing, and legacy chooses the classic text box over the TX variant. The paragraph
 * method's result goes back to the caller unchanged.
 */
#include "import/SourcePageBuilders.h"

#include "import/SourceDocImporter.h"

namespace kv::import {
BOOL SourcePageBuilders::BuildParagraph(CSourceDocImporter& importer, const ParagraphCall& call,
                                        const kv::office::WordDocument&) {
    if (call.formatted) {
        return call.legacy ? importer.PasteParagraph(call.newScreen, call.heading, call.start, call.end,
                                                     call.list, call.listType, call.alignment)
                           : importer.PasteParagraphTX(call.newScreen, call.heading, call.start, call.end,
                                                       call.list, call.listType, call.alignment);
    }
    return call.legacy
               ? importer.PlaceParagraph(call.text, call.newScreen, call.heading, call.list, call.listType,
                                         call.alignment, call.leftIndent, call.start, call.end)
               : importer.PlaceParagraphTX(call.text, call.newScreen, call.heading, call.list, call.listType,
                                           call.alignment, call.leftIndent, call.start, call.end);
}

BOOL SourcePageBuilders::BuildTable(CSourceDocImporter& importer, const kv::office::WordTable& table,
                                    const kv::office::WordDocument&) {
    importer.BuildTable(table);
    // The importer's table method returns nothing, so the result is TRUE even for a table it
    // skipped.
    return TRUE;
}

SourcePageBuilders& TheSourcePageBuilders() {
    static SourcePageBuilders builders;
    return builders;
}
} // namespace kv::import
