/*
 * Wraps a ZipArchiveWriter in a heap-allocated handle that callers pass from creation through
 * entry additions to one closing call, with failures reported as DWORD codes.
 */
#include "publish/zip/ZipArchive.h"

#include "publish/zip/ZipArchiveWriter.h"
#include "publish/zip/ZipEntryName.h"

#include <memory>
#include <new>

ZipHandle* CreateZipArchive(const void* target, DWORD size, DWORD kind, DWORD* result) {
    std::unique_ptr<ZipArchiveWriter> writer;
    DWORD rc = ZipArchiveWriter::Create(target, size, kind, writer);
    ZipHandle* handle = nullptr;
    if (rc == ZIP_OK) {
        handle = new (std::nothrow) ZipHandle;
        if (handle == nullptr) {
            writer->Close();
            rc = ZIP_ERR_MEMORY;
        } else {
            handle->kind = 2;
            // Ownership moves to the handle only once it exists; until then the unique_ptr
            // destroys the writer on return.
            handle->writer = writer.release();
        }
    }
    if (result != nullptr) {
        *result = rc;
    }
    return handle;
}

DWORD ZipAddFile(ZipHandle* handle, const char16_t* entryName, const void* source, DWORD length, DWORD kind) {
    if (handle == nullptr) {
        return ZIP_ERR_ARGS;
    }
    if (handle->kind != 2 || handle->writer == nullptr) {
        return ZIP_ERR_NOT_WRITER;
    }
    std::string name;
    bool utf8 = false;
    if (!kv::ZipEntryNameBytes(entryName, name, &utf8)) {
        return ZIP_ERR_ARGS;
    }
    return handle->writer->AddEntry(std::move(name), utf8, source, length, kind);
}

DWORD CloseZipArchive(ZipHandle* handle) {
    if (handle == nullptr) {
        return ZIP_ERR_ARGS;
    }
    if (handle->kind != 2 || handle->writer == nullptr) {
        return ZIP_ERR_NOT_WRITER;
    }
    // The handle is freed even when closing fails, so the caller must not retry with it or use it
    // again.
    DWORD rc = handle->writer->Close();
    delete handle->writer;
    delete handle;
    return rc;
}

// Null also yields true, so a true result does not mean the handle can be dereferenced.
bool IsZipReaderHandle(const ZipHandle* handle) {
    return handle == nullptr || handle->kind == 1;
}
