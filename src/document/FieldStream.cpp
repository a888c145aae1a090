#include "document/FieldStream.h"

#include "platform/base/File.h"

namespace kv {
void FieldStream::StrList(CStringList& list, bool present) {
    if (Storing()) {
        m_ar.WriteCount(static_cast<std::uint64_t>(list.GetCount()));
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
            m_ar << list.GetNext(pos);
        }
        return;
    }
    if (!present) {
        return;
    }
    list.RemoveAll();
    const std::uint64_t count = m_ar.ReadCount();
    CheckCount(count, 4);
    for (std::uint64_t i = 0; i < count; ++i) {
        CString s;
        m_ar >> s;
        list.AddTail(s);
    }
}

void FieldStream::CheckCount(std::uint64_t count, unsigned int minBytesPerItem) {
    CFile* file = m_ar.GetFile();
    const std::uint64_t limit = file != nullptr ? file->GetLength() : 0;
    if (minBytesPerItem == 0) {
        minBytesPerItem = 1;
    }
    if (count > limit / minBytesPerItem) {
        AfxThrowArchiveException(CArchiveException::badIndex, m_ar.GetFilePath());
    }
}

unsigned int FieldStream::ReadBoundedCount(unsigned int minBytesPerItem) {
    unsigned int count = 0;
    m_ar >> count;
    CheckCount(count, minBytesPerItem);
    return count;
}
} // namespace kv
