// Any bytes as the file the office converter hands back for a .doc or a .ppt: read from disk as
// the .docx and the .pptx it stands for. Each is read whole or refused with a reason.
#include "platform/office/DeckReaders.h"
#include "platform/office/WordReaders.h"

#include "platform/base/FileBytes.h"
#include "platform/base/FileOps.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
struct InputFile {
    explicit InputFile(const char16_t* extension)
        : path(kv::CreateTempFile(kv::GetTempFolder(), u"converted-fuzz-", extension)) {}
    ~InputFile() { ::DeleteFile(path); }
    CString path;
};

void Write(const InputFile& file, const std::uint8_t* data, std::size_t size) {
    if (file.path.IsEmpty() || !kv::WriteFileAtomic(file.path, std::string_view(reinterpret_cast<const char*>(data), size))) {
        __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const InputFile docx(u".docx");
    static const InputFile pptx(u".pptx");
    Write(docx, data, size);
    Write(pptx, data, size);
    CString error;
    kv::office::WordDocument doc;
    kv::office::WordLimits wordLimits;
    wordLimits.zip.maxTotalSize = 64u << 20;
    if (!kv::office::ReadDocx(docx.path, doc, error, wordLimits) && error.IsEmpty()) {
        __builtin_trap();
    }
    error.Empty();
    kv::office::DeckDocument deck;
    kv::office::DeckLimits deckLimits;
    deckLimits.zip.maxTotalSize = 64u << 20;
    if (!kv::office::ReadPptx(pptx.path, deck, error, deckLimits) && error.IsEmpty()) {
        __builtin_trap();
    }
    return 0;
}
