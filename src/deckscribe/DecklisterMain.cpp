// Decklister: decklister "<deck> _%_ <output folder>" writes slides.export.txt (and the picture
// files) into the folder; errors on standard error, exit code 1.
#include "deckscribe/DeckscribeExport.h"
#include "deckscribe/TaggedTextExport.h"
#include "platform/base/files/Path.h"

#include <cstdio>

int main(int argc, char** argv) {
    const kv::deckscribe::CommandTail tail =
        kv::deckscribe::SplitCommandTail(kv::deckscribe::CommandTailOf(argc, argv));
    if (!tail.batch) {
        std::fprintf(stderr, "usage: decklister \"<deck> _%%_ <output folder>\"\n");
        return 2;
    }
    CString error;
    if (!kv::deckscribe::ExportTaggedText(tail.deckPath, tail.outDir, error)) {
        std::fprintf(stderr, "decklister: %s\n", kv::NativePath(error).c_str());
        return 1;
    }
    return 0;
}
