/*
 * Serialises ZIP records by chaining small append calls on a byte builder, so the order of the
 * calls is the layout on disk. The functions copy the fields of a ZipEntryRecord as they stand and
 * neither compute nor check them, so lengths, sizes and offsets must be final before the call. The
 * local header, data descriptor and central header of an entry draw on the same record, which
 * keeps their shared values in agreement.
 */
#include "publish/zip/ZipRecords.h"

namespace kv {
namespace {
class Bytes {
public:
    explicit Bytes(std::size_t reserve) { m_b.reserve(reserve); }
    // Each record starts with the letters PK, followed by the two bytes that tell its kind.
    Bytes& Sig(BYTE c, BYTE d) {
        m_b.insert(m_b.end(), {0x50, 0x4B, c, d});
        return *this;
    }
    Bytes& U8(unsigned v) {
        m_b.push_back(static_cast<BYTE>(v));
        return *this;
    }
    // Low byte first, independent of the machine: 0x0B17 becomes 17 0B. Bits above the sixteenth
    // are dropped.
    Bytes& U16(unsigned v) {
        m_b.push_back(static_cast<BYTE>(v & 0xFF));
        m_b.push_back(static_cast<BYTE>((v >> 8) & 0xFF));
        return *this;
    }
    Bytes& U32(DWORD v) {
        U16(v & 0xFFFF);
        return U16(v >> 16);
    }
    Bytes& Raw(const std::string& s) {
        m_b.insert(m_b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Raw(const std::vector<BYTE>& v) {
        m_b.insert(m_b.end(), v.begin(), v.end());
        return *this;
    }
    // Moves the buffer out, so this ends the chain and the builder is not used again.
    std::vector<BYTE> Take() { return std::move(m_b); }

private:
    std::vector<BYTE> m_b;
};

constexpr BYTE kTimestampFlags = 7; // modification, access and creation times
} // namespace

std::vector<BYTE> ZipLocalTimestampField(DWORD modified, DWORD accessed, DWORD created) {
    // The length 13 leaves out the four bytes of tag and length: one flag byte plus three times of
    // four bytes. The whole field is 17 bytes, as kZipLocalExtraSize says.
    return Bytes(kZipLocalExtraSize)
        .U8('U')
        .U8('T')
        .U16(13)
        .U8(kTimestampFlags)
        .U32(modified)
        .U32(accessed)
        .U32(created)
        .Take();
}

std::vector<BYTE> ZipCentralTimestampField(DWORD modified) {
    // The flags still name three times because they describe the local field; here the length 5
    // covers the flag byte and one time.
    return Bytes(kZipCentralExtraSize).U8('U').U8('T').U16(5).U8(kTimestampFlags).U32(modified).Take();
}

std::vector<BYTE> ZipLocalHeader(const ZipEntryRecord& r) {
    // Takes localFlags, whereas the central header takes flags, so the two may differ. nameLength
    // and localExtraLength are written from the record, not measured, and must match the bytes
    // appended after them.
    return Bytes(kZipLocalHeaderSize + r.name.size() + r.localExtra.size())
        .Sig(0x03, 0x04)
        .U16(r.versionNeeded)
        .U16(r.localFlags)
        .U16(r.method)
        .U32(r.dosDateTime)
        .U32(r.crc)
        .U32(r.compressedSize)
        .U32(r.uncompressedSize)
        .U16(r.nameLength)
        .U16(r.localExtraLength)
        .Raw(r.name)
        .Raw(r.localExtra)
        .Take();
}

std::vector<BYTE> ZipCentralHeader(const ZipEntryRecord& r) {
    // localHeaderOffset leads a reader back to the entry's local header; the name and the extra
    // field follow the 46 fixed bytes.
    return Bytes(kZipCentralHeaderSize + r.name.size() + r.centralExtra.size())
        .Sig(0x01, 0x02)
        .U16(r.versionMadeBy)
        .U16(r.versionNeeded)
        .U16(r.flags)
        .U16(r.method)
        .U32(r.dosDateTime)
        .U32(r.crc)
        .U32(r.compressedSize)
        .U32(r.uncompressedSize)
        .U16(r.nameLength)
        .U16(r.centralExtraLength)
        .U16(r.commentLength)
        .U16(r.diskNumberStart)
        .U16(r.internalAttributes)
        .U32(r.externalAttributes)
        .U32(r.localHeaderOffset)
        .Raw(r.name)
        .Raw(r.centralExtra)
        .Take();
}

std::vector<BYTE> ZipDataDescriptor(const ZipEntryRecord& r) {
    return Bytes(kZipDataDescriptorSize)
        .Sig(0x07, 0x08)
        .U32(r.crc)
        .U32(r.compressedSize)
        .U32(r.uncompressedSize)
        .Take();
}

std::vector<BYTE> ZipEndRecord(WORD entries, DWORD directorySize, DWORD directoryOffset) {
    // The first two zeros are disk numbers and the last is the comment length. The entry count
    // appears twice, for this disk and for the whole archive, which are the same in a single-file
    // archive.
    return Bytes(kZipEndRecordSize)
        .Sig(0x05, 0x06)
        .U16(0)
        .U16(0)
        .U16(entries)
        .U16(entries)
        .U32(directorySize)
        .U32(directoryOffset)
        .U16(0)
        .Take();
}
} // namespace kv
