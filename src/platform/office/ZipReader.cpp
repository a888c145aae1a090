/*
 * Opens a zip package from a file or from memory and reads its entries within set limits. Both
 * ways of opening first close what was open, then index the archive, checking each entry's name,
 * stated size and packing ratio before anything is unpacked. Read looks a name up in that index,
 * unpacks the entry and checks its real length against the stated one. The running total of bytes
 * read lasts until Close, so the total size limit also covers repeated reads.
 */
#include "platform/office/ZipReader.h"

#include "platform/base/files/Path.h"
#include "platform/office/SourceFile.h"

#include <zip.h>

#include <algorithm>
#include <utility>

namespace kv::office {
// Owns the libzip handle. zip_discard closes it without writing anything back, which suits
// archives opened read-only.
struct ZipReader::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip != nullptr) {
            zip_discard(zip);
        }
    }
};

ZipReader::ZipReader(ZipLimits limits, CString kind) : m_limits(limits), m_kind(std::move(kind)) {}

// Defaulted here, where Archive is a complete type, because the owning pointer needs its
// definition to delete it.
ZipReader::~ZipReader() = default;

void ZipReader::Close() {
    // The archive goes first, since one opened by OpenBytes still reads from m_bytes.
    m_archive.reset();
    m_bytes.clear();
    m_names.clear();
    m_sizes.clear();
    m_readTotal = 0;
}

// Resolves a target against its source's folder, or against the package root when it starts with
// '/'. From "word/document.xml", "media/a.png" gives "word/media/a.png" and "../b.xml" gives
// "b.xml". A ".." that climbs above the root gives an empty string.
std::string ZipReader::ResolvePartTarget(std::string_view sourcePart, std::string_view target) {
    std::string path;
    if (!target.empty() && target.front() == '/') {
        path = target.substr(1);
    } else {
        const std::size_t slash = sourcePart.rfind('/');
        path = slash == std::string_view::npos ? std::string() : std::string(sourcePart.substr(0, slash + 1));
        path += target;
    }
    std::vector<std::string_view> parts;
    const std::string_view all = path;
    std::size_t start = 0;
    while (start <= all.size()) {
        const std::size_t slash = all.find('/', start);
        const std::string_view part =
            all.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") {
            if (parts.empty()) {
                return {};
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    std::string out;
    for (const std::string_view p : parts) {
        if (!out.empty()) {
            out += '/';
        }
        out += p;
    }
    return out;
}

// Accepts relative names with '/' between their parts, up to 1024 bytes. "word/" passes as a
// folder, while "a//b", "../a", "C:a" and names with backslashes or control characters are
// refused.
bool ZipReader::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.size() > 1024) {
        return false;
    }
    if (name.size() >= 2 && name[1] == ':') {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? name.size() : slash;
        const std::string_view part = name.substr(start, end - start);
        // A folder entry ends with '/': its last part is empty.
        if (part.empty() && end != name.size()) {
            return false;
        }
        if (part == "." || part == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

bool ZipReader::OpenFile(const CString& path, CString& error) {
    Close();
    if (!CheckSourceFile(path, m_kind, error)) {
        return false;
    }
    int code = 0;
    zip_t* zip = zip_open(NativePath(path).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (zip == nullptr) {
        error = DamagedMessage(m_kind);
        return false;
    }
    m_archive = std::make_unique<Archive>();
    m_archive->zip = zip;
    return Index(error);
}

bool ZipReader::OpenBytes(std::string bytes, CString& error) {
    Close();
    if (bytes.empty()) {
        error = EmptyMessage(m_kind);
        return false;
    }
    m_bytes = std::move(bytes);
    zip_error_t zerror;
    zip_error_init(&zerror);
    // The 0 tells libzip not to free the buffer. It reads straight from m_bytes, which must stay
    // unchanged until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(m_bytes.data(), m_bytes.size(), 0, &zerror);
    zip_error_fini(&zerror);
    if (source == nullptr) {
        error = u"out of memory";
        return false;
    }
    zip_error_init(&zerror);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror);
    zip_error_fini(&zerror);
    if (zip == nullptr) {
        // libzip takes over the source only when the open succeeds, so after a failure it is freed
        // here.
        zip_source_free(source);
        error = DamagedMessage(m_kind);
        return false;
    }
    m_archive = std::make_unique<Archive>();
    m_archive->zip = zip;
    return Index(error);
}

bool ZipReader::Index(CString& error) {
    const zip_int64_t count = zip_get_num_entries(m_archive->zip, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > m_limits.maxEntries) {
        error = u"the package holds too many entries";
        Close();
        return false;
    }
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_archive->zip, static_cast<zip_uint64_t>(i), 0, &st) != 0 || st.name == nullptr ||
            (st.valid & ZIP_STAT_SIZE) == 0 || (st.valid & ZIP_STAT_COMP_SIZE) == 0) {
            error = DamagedMessage(m_kind);
            Close();
            return false;
        }
        const std::string name = st.name;
        if (!IsSafeEntryName(name)) {
            error = CString(u"the package holds an unsafe entry name: ") + CString::FromUtf8(name);
            Close();
            return false;
        }
        if (st.size > m_limits.maxEntrySize) {
            error = CString(u"an entry of the package is too large: ") + CString::FromUtf8(name);
            Close();
            return false;
        }
        // Small entries up to ratioFloor are exempt, as they can pack very tightly without harm to
        // the limits. The division drops the remainder: 1,000,000 bytes packed into 3,000 give
        // 333. Taking at least 1 avoids dividing by zero when the packed size is 0.
        if (st.size > m_limits.ratioFloor &&
            st.size / std::max<std::uint64_t>(st.comp_size, 1) > m_limits.maxRatio) {
            error = CString(u"an entry of the package is packed too densely: ") + CString::FromUtf8(name);
            Close();
            return false;
        }
        total += st.size;
        if (total > m_limits.maxTotalSize) {
            error = u"the package is too large when unpacked";
            Close();
            return false;
        }
        // Every entry is added in archive order, so a place in m_names and m_sizes is also the
        // libzip index that Read uses. Leaving an entry out would shift all later ones.
        m_names.push_back(name);
        m_sizes.push_back(st.size);
    }
    return true;
}

bool ZipReader::Has(std::string_view name) const {
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

bool ZipReader::Read(std::string_view name, std::string& out, CString& error) {
    out.clear();
    // The match is exact, including case, and takes the first entry when a name occurs twice.
    const auto it = std::find(m_names.begin(), m_names.end(), name);
    if (m_archive == nullptr || it == m_names.end()) {
        error = DamagedMessage(m_kind) + u" (it has no part " + CString::FromUtf8(name) + u")";
        return false;
    }
    const auto index = static_cast<std::size_t>(it - m_names.begin());
    const std::uint64_t size = m_sizes[index];
    // Tested before unpacking. Reading the same entry twice counts its size twice.
    if (m_readTotal + size > m_limits.maxTotalSize) {
        error = u"the package is too large when unpacked";
        return false;
    }
    zip_file_t* file = zip_fopen_index(m_archive->zip, index, 0);
    if (file == nullptr) {
        error = DamagedMessage(m_kind) + u" (its part " + CString::FromUtf8(name) + u" cannot be read)";
        return false;
    }
    // The stated size bounds the read: one byte more shows an entry that lies about its size.
    out.resize(static_cast<std::size_t>(size) + 1);
    std::size_t got = 0;
    bool failed = false;
    // zip_fread may return fewer bytes than asked for, so it is called until the buffer is full,
    // the entry ends or an error occurs.
    while (got < out.size()) {
        const zip_int64_t n = zip_fread(file, out.data() + got, out.size() - got);
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    zip_fclose(file);
    // The length must match exactly: a short entry leaves got below size, a longer one fills the
    // extra byte. In both cases out is left empty and m_readTotal unchanged.
    if (failed || got != size) {
        out.clear();
        error = DamagedMessage(m_kind) + u" (its part " + CString::FromUtf8(name) + u" is damaged)";
        return false;
    }
    out.resize(got);
    m_readTotal += got;
    return true;
}
} // namespace kv::office
