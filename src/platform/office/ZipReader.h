// Reading the entries of a ZIP package (an Office Open XML file) with limits: the number of
// entries, each entry's and the package's unpacked size, the packing ratio of large entries, and
// entry names that are plain relative paths. A package that breaks a limit is refused whole.
#pragma once

#include "platform/base/strings/CString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kv::office {
struct ZipLimits {
    std::size_t maxEntries = 10000;
    std::uint64_t maxEntrySize = 128ull << 20;
    std::uint64_t maxTotalSize = 512ull << 20;
    // Unpacked to packed, checked for entries above ratioFloor bytes.
    std::uint64_t maxRatio = 200;
    std::uint64_t ratioFloor = 1u << 20;
};

class ZipReader {
public:
    // kind names what the package should be ("Word document", "presentation") in the messages.
    explicit ZipReader(ZipLimits limits = {}, CString kind = u"package");
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // FALSE with the reason in error when the file is no ZIP package or breaks a limit; a path
    // that is missing, empty or not a regular file is told as such (SourceFile.h).
    bool OpenFile(const CString& path, CString& error);
    bool OpenBytes(std::string bytes, CString& error);
    void Close();

    bool Has(std::string_view name) const;
    // The entry's bytes; FALSE (error set) for a missing entry, a damaged one, or one whose
    // bytes exceed the limits (the package's unpacked total counts every read).
    bool Read(std::string_view name, std::string& out, CString& error);
    const std::vector<std::string>& Names() const { return m_names; }

    // A relative path of plain parts: no leading '/', no '\\', no "." or ".." part, no empty
    // part, no control character, no drive letter.
    static bool IsSafeEntryName(std::string_view name);
    // The part a relationship's target names: relative to the folder of the part holding the
    // relationship (sourcePart, e.g. "word/document.xml"), or from the package root when it starts
    // with '/'; "." and empty steps drop, ".." goes up. Empty when ".." leaves the package.
    static std::string ResolvePartTarget(std::string_view sourcePart, std::string_view target);

private:
    bool Index(CString& error);

    struct Archive;
    ZipLimits m_limits;
    CString m_kind;
    std::unique_ptr<Archive> m_archive;
    std::string m_bytes;
    std::vector<std::string> m_names;
    std::vector<std::uint64_t> m_sizes;
    std::uint64_t m_readTotal = 0;
};
} // namespace kv::office
