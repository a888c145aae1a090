// CStreamOnCString: a byte stream over a string that captures the HTML an HTML document saves
// into it. Bytes written that test as UTF-16 text are taken as such (a leading byte-order mark
// dropped); others come from the ANSI code page. Reading gives the text back in narrow characters.
#pragma once

#include "platform/base/strings/CString.h"
#include "shell/ResultCodes.h"

#include <string>

constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);

namespace kv {
// The system's text test with the ASCII16, statistics, control and signature checks: `signature`
// tells whether the bytes begin with the UTF-16 little-endian byte-order mark.
bool IsUnicodeText(const void* bytes, ULONG count, bool* signature);
} // namespace kv

class CStreamOnCString {
public:
    enum class Interface { Unknown, SequentialStream, Stream, Other };

    CStreamOnCString() = default;
    explicit CStreamOnCString(const CString& text) : m_text(text) {}

    HRESULT QueryInterface(Interface iid, void** out);
    // The stream lives on its user's stack: it is not reference counted.
    ULONG AddRef() { return 1; }
    ULONG Release() { return 1; }

    HRESULT Read(void* buffer, ULONG count, ULONG* read);
    HRESULT Write(const void* bytes, ULONG count, ULONG* written);
    HRESULT Seek() { return E_NOTIMPL; }
    HRESULT SetSize() { return E_NOTIMPL; }
    HRESULT CopyTo() { return E_NOTIMPL; }
    HRESULT Commit() { return E_NOTIMPL; }
    HRESULT Revert() { return E_NOTIMPL; }
    HRESULT LockRegion() { return E_NOTIMPL; }
    HRESULT UnlockRegion() { return E_NOTIMPL; }
    HRESULT Stat() { return E_NOTIMPL; }
    HRESULT Clone() { return E_NOTIMPL; }

    // The text written so far.
    const CString& GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }

private:
    CString m_text;
    std::string m_readBuffer;
    size_t m_readPosition = 0;
};
