// Memory targets and sources of the ZIP writer.
#include "publish/zip/ZipArchive.h"
#include "publish/zip/ZipStreams.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace kv {
namespace {
// Writes at a cursor into a vector that the caller owns and must keep alive. The cursor stays
// within the vector's size, so a write overwrites existing bytes, extends the end, or does both,
// and leaves no gap.
class MemoryOutput : public ZipOutput {
public:
    explicit MemoryOutput(std::vector<BYTE>* target) : m_target(target) {}

    DWORD Write(const BYTE* data, std::size_t len) override {
        std::size_t end = m_pos + len;
        try {
            // Doubling keeps many small writes from reallocating each time. With capacity 100 and
            // end 110 it reserves 200; with end 500 it reserves 500.
            if (end > m_target->capacity()) {
                m_target->reserve(std::max(2 * m_target->capacity(), end));
            }
            if (end > m_target->size()) {
                m_target->resize(end);
            }
        } catch (const std::bad_alloc&) {
            // The cursor has not moved yet, so a failed write leaves the position and the earlier
            // bytes as they were.
            return ZIP_ERR_MEMORY;
        } catch (const std::length_error&) {
            return ZIP_ERR_MEMORY;
        }
        if (len != 0) {
            std::memcpy(m_target->data() + m_pos, data, len);
        }
        m_pos = end;
        return ZIP_OK;
    }
    bool CanSeek() const override { return true; }
    DWORD Seek(std::uint64_t position) override {
        // A position equal to the size is allowed and means appending; anything beyond would open
        // a gap.
        if (position > m_target->size()) {
            return ZIP_ERR_MEMORY_SIZE;
        }
        m_pos = static_cast<std::size_t>(position);
        return ZIP_OK;
    }
    bool Truncate(std::uint64_t length) override {
        if (length < m_target->size()) {
            m_target->resize(static_cast<std::size_t>(length));
        }
        // A cut can leave the cursor past the new end, so it is pulled back to keep the rule that
        // Seek enforces.
        m_pos = std::min(m_pos, m_target->size());
        return true;
    }
    bool Close() override { return true; }

private:
    std::vector<BYTE>* m_target;
    std::size_t m_pos = 0;
};

// Reads a borrowed block front to back without copying it first, so the block must stay valid
// until the last Read.
class MemorySource : public ZipSource {
public:
    MemorySource(const BYTE* data, std::size_t length) : m_data(data), m_left(length) {}
    std::ptrdiff_t Read(BYTE* buf, std::size_t len) override {
        std::size_t n = std::min(len, m_left);
        // Skipping the copy for zero bytes lets an empty source have a null pointer.
        if (n != 0) {
            std::memcpy(buf, m_data, n);
        }
        m_data += n;
        m_left -= n;
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    const BYTE* m_data;
    std::size_t m_left;
};
} // namespace

DWORD OpenZipMemoryOutput(std::vector<BYTE>* target, DWORD size, std::unique_ptr<ZipOutput>& out) {
    if (target == nullptr) {
        return ZIP_ERR_ARGS;
    }
    if (size == 0) {
        return ZIP_ERR_MEMORY_SIZE;
    }
    try {
        // Old content is dropped before the first write, and reserving now reports a lack of
        // memory when opening rather than in mid-archive.
        target->clear();
        target->reserve(size);
    } catch (const std::bad_alloc&) {
        return ZIP_ERR_MEMORY;
    } catch (const std::length_error&) {
        return ZIP_ERR_MEMORY;
    }
    out = std::make_unique<MemoryOutput>(target);
    return ZIP_OK;
}

std::unique_ptr<ZipSource> MakeZipMemorySource(const BYTE* data, std::size_t length) {
    return std::make_unique<MemorySource>(data, length);
}
} // namespace kv
