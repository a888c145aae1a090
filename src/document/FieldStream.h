// Reads or writes the fields of a stored block in one pass, so that storing and loading follow
// one list and cannot drift apart. Storing writes every field; loading reads a field only when
// the caller says it is present in the version being read.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/base/files/Archive.h"

namespace kv {
// Sees every value the field streams write or read, in order (the course dump tool). A stream
// tells it when it passes its first value, so the values of an earlier attempt can be dropped.
class FieldStreamObserver {
public:
    virtual void StreamStarted() = 0;
    virtual void FieldValue(const CString& text) = 0;

protected:
    ~FieldStreamObserver() = default;
};

// Installs the observer of the streams made from now on (nullptr: none); returns the previous one.
FieldStreamObserver* SetFieldStreamObserver(FieldStreamObserver* observer);

class FieldStream {
public:
    FieldStream(CArchive& ar, int version, bool retry);

    CArchive& Archive() { return m_ar; }
    bool Storing() const { return m_ar.IsStoring() != 0; }
    bool Loading() const { return m_ar.IsLoading() != 0; }
    int Version() const { return m_version; }
    // The field introduced in version `from` is in the data (always when storing).
    bool Has(int from) const { return Storing() || m_version >= from; }
    // The same, and also during the second attempt at an unversioned file.
    bool HasOrRetry(int from) const { return Has(from) || m_retry; }
    // Loading a file whose version lies in [from, to]: read-only fields of older layouts.
    bool LoadingBetween(int from, int to) const { return Loading() && m_version >= from && m_version <= to; }
    bool LoadingBefore(int version) const { return Loading() && m_version < version; }

    void Int(int& v, bool present = true) {
        if (Storing()) {
            m_ar << v;
        } else if (present) {
            m_ar >> v;
        } else {
            return;
        }
        if (m_observer) {
            SeenInt(v);
        }
    }
    void Colour(COLORREF& v, bool present = true) {
        if (Storing()) {
            m_ar << static_cast<unsigned int>(v);
        } else if (present) {
            unsigned int u = 0;
            m_ar >> u;
            v = u;
        } else {
            return;
        }
        if (m_observer) {
            SeenColour(v);
        }
    }
    void Str(CString& v, bool present = true) {
        if (Storing()) {
            m_ar << v;
        } else if (present) {
            m_ar >> v;
        } else {
            return;
        }
        if (m_observer) {
            Seen(v);
        }
    }
    void Rect(RECT& v, bool present = true) {
        if (Storing()) {
            m_ar << v;
        } else if (present) {
            m_ar >> v;
        } else {
            return;
        }
        if (m_observer) {
            SeenRect(v);
        }
    }
    void Time(CTime& v, bool present = true) {
        if (Storing()) {
            m_ar << v;
        } else if (present) {
            m_ar >> v;
        } else {
            return;
        }
        if (m_observer) {
            SeenTime(v);
        }
    }
    // The framework's list form: a count, then each string head to tail. Loading empties the
    // list first.
    void StrList(CStringList& list, bool present = true);

    // A u32 count read from the data that must fit what is left of it at minBytes per item;
    // raises the archive's badIndex error otherwise.
    unsigned int ReadBoundedCount(unsigned int minBytesPerItem);
    void CheckCount(std::uint64_t count, unsigned int minBytesPerItem);

private:
    void Seen(const CString& text);
    void SeenInt(int v);
    void SeenColour(COLORREF v);
    void SeenRect(const RECT& v);
    void SeenTime(const CTime& v);

    CArchive& m_ar;
    int m_version;
    bool m_retry;
    FieldStreamObserver* m_observer;
    bool m_observed = false;
};
} // namespace kv
