// Deckpainter: deckpainter "<deck> _%_ <folder>" draws every slide as <folder>/Slide<n>.png; errors
// on standard error, exit code 1.
#include "deckscribe/DeckscribeExport.h"
#include "deckscribe/SlidePainting.h"
#include "platform/base/files/Path.h"

#include <cstdio>

int main(int argc, char** argv) {
    const kv::deckscribe::CommandTail tail =
        kv::deckscribe::SplitCommandTail(kv::deckscribe::CommandTailOf(argc, argv));
    if (!tail.batch) {
        std::fprintf(stderr, "usage: deckpainter \"<deck> _%%_ <folder>\"\n");
        return 2;
    }
    CString error;
    if (!kv::deckscribe::PaintSlides(tail.deckPath, tail.outDir, error)) {
        std::fprintf(stderr, "deckpainter: %s\n", kv::NativePath(error).c_str());
        return 1;
    }
    return 0;
}
