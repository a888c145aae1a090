// The ZIP writer: free functions over an opaque handle. An archive is created on a file name, an
// open file or a memory block, gets entries one by one, and is closed, which writes its central
// directory. Every operation answers with a result code (ZIP_OK or one of the ZIP_ERR_ codes).
// Entries are deflated at level 8, except folders and names with an extension of an already
// compressed format, which are stored.
#pragma once

#include "platform/base/core/Types.h"

// Result codes.
constexpr DWORD ZIP_OK = 0;
constexpr DWORD ZIP_ERR_HANDLE_COPY = 0x100; // the output file can't be taken over
constexpr DWORD ZIP_ERR_FILE = 0x200;        // a file can't be created or opened, or its information read
constexpr DWORD ZIP_ERR_MEMORY = 0x300;      // a memory archive can't be made or grown
constexpr DWORD ZIP_ERR_WRITE =
    0x400; // a header, entry data, the directory or the end record can't be written
constexpr DWORD ZIP_ERR_LIMITS = 0x600; // past the format's limits: 65535 entries, sizes or offsets of 4 GiB
constexpr DWORD ZIP_ERR_READ = 0x800;   // a source's data can't be read
constexpr DWORD ZIP_ERR_ARGS = 0x10000; // no handle, no or bad entry name, kind out of range, no memory block
constexpr DWORD ZIP_ERR_MEMORY_SIZE = 0x30000;  // a memory archive of size 0, or a seek past its end
constexpr DWORD ZIP_ERR_FAILED = 0x40000;       // the archive had already failed
constexpr DWORD ZIP_ERR_ENDED = 0x50000;        // the archive's directory had already been written
constexpr DWORD ZIP_ERR_NOT_WRITER = 0x80000;   // the handle is not of the archive-writing kind
constexpr DWORD ZIP_ERR_NOT_SET_UP = 0x1000000; // no output to write to or seek in, no source to read
constexpr DWORD ZIP_ERR_SEEK = 0x2000000;       // the output can't seek back to rewrite a local header
constexpr DWORD ZIP_ERR_CHANGED =
    0x4000000; // output that can't seek: the stored size differs from the header written
constexpr DWORD ZIP_ERR_DEFLATE = 0x5000000; // an internal check of the deflate coder failed

// Kinds of archive targets and entry sources.
constexpr DWORD ZIP_KIND_HANDLE = 1;   // an open CFile (borrowed; it must stay open until the close)
constexpr DWORD ZIP_KIND_FILENAME = 2; // a UTF-16 file name (const char16_t*)
constexpr DWORD ZIP_KIND_MEMORY = 3;   // target: std::vector<BYTE>* that receives the archive, size its first
                                       // capacity; source: const BYTE* block of the given length
constexpr DWORD ZIP_KIND_FOLDER = 4;   // source only: a folder entry without data

class ZipArchiveWriter;

// What CreateZipArchive returns. Tag 2 marks an archive being written; 1 would be the reading
// kind, which this system never makes.
struct ZipHandle {
    DWORD kind = 2;
    ZipArchiveWriter* writer = nullptr;
};

// Opens a target of the given kind; null on failure (the code in *result when given).
ZipHandle* CreateZipArchive(const void* target, DWORD size, DWORD kind, DWORD* result = nullptr);
// Adds one entry named entryName (UTF-16; "\" becomes "/"); length is the size of a memory
// source, or of a source that is no disk file (0: not known).
DWORD ZipAddFile(ZipHandle* handle, const char16_t* entryName, const void* source, DWORD length, DWORD kind);
// Writes the central directory and the end record, closes the output and frees the handle.
// ZIP_ERR_FAILED when the archive had failed (an entry on output that can't seek left its bytes
// behind): the directory of the complete entries is written, but the archive is damaged.
DWORD CloseZipArchive(ZipHandle* handle);
// True for no handle and for a handle of the reading kind; false for every handle CreateZipArchive returns.
bool IsZipReaderHandle(const ZipHandle* handle);
