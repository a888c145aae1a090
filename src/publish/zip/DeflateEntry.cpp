// Runs the deflate engine over the current source of an archive writer.
#include "publish/zip/ZipArchive.h"
#include "publish/zip/ZipArchiveWriter.h"
#include "publish/zip/ZipCompressorState.h"

#include <memory>
#include <utility>

namespace {
constexpr int kZipDeflateLevel = 8;

// The context must be the ZipArchiveWriter given to the state, since the cast is unchecked.
int ReadFromSource(void* context, BYTE* buf, unsigned size) {
    return static_cast<ZipArchiveWriter*>(context)->ReadSource(buf, size);
}

unsigned FlushToOutput(void* context, const BYTE* buf, unsigned* count) {
    return static_cast<ZipArchiveWriter*>(context)->FlushOutput(buf, count);
}
} // namespace

DWORD DeflateEntry(ZipArchiveWriter& writer, ZipEntryRecord& record, std::uint64_t& compressedSize) {
    kv::ZipCompressorState* state = writer.Compressor();
    if (state == nullptr) {
        // The writer keeps the state, so later entries reuse its memory through Reset.
        state = writer.SetCompressor(std::make_unique<kv::ZipCompressorState>(
            kZipDeflateLevel, ReadFromSource, FlushToOutput, &writer));
    } else {
        state->Reset(kZipDeflateLevel, ReadFromSource, FlushToOutput, &writer);
    }
    state->StartBitWriter(writer.Buffer(), ZipArchiveWriter::kBufferSize);
    state->InitTrees(&record.internalAttributes);
    // At level 8 this sets bit value 2 in the record's flags and leaves the other bits as they
    // were.
    state->StartMatching(&record.flags);
    // The size is assigned even when compression fails, so it counts only if the function returns
    // ZIP_OK.
    compressedSize = state->Compress();
    return state->FailureReason() != nullptr ? ZIP_ERR_DEFLATE : ZIP_OK;
}
