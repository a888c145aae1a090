// Any bytes as the file the office converter hands back for a .doc or a .ppt: read from disk as
// the .docx and the .pptx it stands for. Each is read whole or refused with a reason.
#include "platform/office/DeckReaders.h"
#include "platform/office/WordReaders.h"

#include "support/FuzzInputFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kvtest::FuzzInputFile docxFile(u".docx");
    static const kvtest::FuzzInputFile pptxFile(u".pptx");
    const CString& docx = docxFile.Write(data, size);
    const CString& pptx = pptxFile.Write(data, size);
    CString error;
    kv::office::WordDocument doc;
    kv::office::WordLimits wordLimits;
    wordLimits.zip.maxTotalSize = 64u << 20;
    if (!kv::office::ReadDocx(docx, doc, error, wordLimits) && error.IsEmpty()) {
        __builtin_trap();
    }
    error.Empty();
    kv::office::DeckDocument deck;
    kv::office::DeckLimits deckLimits;
    deckLimits.zip.maxTotalSize = 64u << 20;
    if (!kv::office::ReadPptx(pptx, deck, error, deckLimits) && error.IsEmpty()) {
        __builtin_trap();
    }
    return 0;
}
