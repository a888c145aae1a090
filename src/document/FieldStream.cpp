/*
 * Holds the observer bookkeeping, the string list and the count checks of the field stream. The
 * inline field methods first move a value through the archive, then have it turned into text for
 * the observer.
 */
#include "document/FieldStream.h"

#include "platform/base/files/File.h"

namespace kv {
namespace {
FieldStreamObserver*& CurrentObserver() {
    static FieldStreamObserver* observer = nullptr;
    return observer;
}
} // namespace

FieldStreamObserver* SetFieldStreamObserver(FieldStreamObserver* observer) {
    FieldStreamObserver* previous = CurrentObserver();
    CurrentObserver() = observer;
    return previous;
}

// Takes the observer once, so installing another later does not affect a stream already made.
FieldStream::FieldStream(CArchive& ar, int version, bool retry)
    : m_ar(ar), m_version(version), m_retry(retry), m_observer(CurrentObserver()) {}

// Needs a non-null m_observer, which callers test first. A stream that passes no value never
// reports a start.
void FieldStream::Seen(const CString& text) {
    if (!m_observed) {
        m_observed = true;
        m_observer->StreamStarted();
    }
    m_observer->FieldValue(text);
}

void FieldStream::SeenInt(int v) {
    Seen(CString::Formatted(u"%d", v));
}

// Red sits in the lowest byte of a COLORREF, so 0x000080FF reads "#ff8000".
void FieldStream::SeenColour(COLORREF v) {
    Seen(CString::Formatted(u"#%02x%02x%02x", static_cast<int>(GetRValue(v)), static_cast<int>(GetGValue(v)),
                            static_cast<int>(GetBValue(v))));
}

void FieldStream::SeenRect(const RECT& v) {
    Seen(CString::Formatted(u"(%d,%d)-(%d,%d)", v.left, v.top, v.right, v.bottom));
}

void FieldStream::SeenTime(const CTime& v) {
    Seen(CString::Formatted(u"%lld", static_cast<long long>(v.GetTime())));
}

void FieldStream::StrList(CStringList& list, bool present) {
    if (Storing()) {
        m_ar.WriteCount(static_cast<std::uint64_t>(list.GetCount()));
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
            m_ar << list.GetNext(pos);
        }
        return;
    }
    // An absent field leaves the list as it was; only a present one empties it.
    if (!present) {
        return;
    }
    list.RemoveAll();
    const std::uint64_t count = m_ar.ReadCount();
    CheckCount(count, 4);
    CString seen = CString::Formatted(u"%d item(s)", static_cast<int>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        CString s;
        m_ar >> s;
        list.AddTail(s);
        seen += u"\n" + s;
    }
    if (m_observer) {
        Seen(seen);
    }
}

// Divides instead of multiplying, so a huge count cannot overflow: with a 100-byte file and 4
// bytes per item, 25 passes and 26 raises badIndex. Without a file only a zero count passes.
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
