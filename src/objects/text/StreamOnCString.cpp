/*
 * Collects written bytes as text in m_text and hands that text out again as narrow bytes. Write
 * judges each block on its own, so one stream can take UTF-16 and ANSI blocks in turn. Read works
 * on a snapshot in m_readBuffer, made when that buffer is empty, so text written during a read
 * shows up only after the snapshot has been drained.
 */
#include "objects/text/StreamOnCString.h"

#include "platform/base/strings/CodePage.h"

#include <algorithm>
#include <cstring>

namespace kv {
bool IsUnicodeText(const void* bytes, ULONG count, bool* signature) {
    const auto* b = static_cast<const unsigned char*>(bytes);
    const bool bom = count >= 2 && b[0] == 0xFF && b[1] == 0xFE;
    if (signature != nullptr) {
        *signature = bom;
    }
    if (bom) {
        return true;
    }
    // Without the mark, an odd number of bytes cannot be whole UTF-16 units.
    if (count < 2 || count % 2 != 0) {
        return false;
    }
    // ASCII16 and statistics: most high bytes zero, no zero low byte (which narrow text lacks).
    ULONG zeroHigh = 0;
    for (ULONG i = 0; i + 1 < count; i += 2) {
        if (b[i] == 0 && b[i + 1] == 0) {
            return false;
        }
        if (b[i + 1] == 0) {
            ++zeroHigh;
        }
    }
    // At least half the units need a zero high byte. Of 10 bytes, 5 units, three are enough (6 >=
    // 5) and two are not (4 < 5).
    return zeroHigh * 2 >= count / 2;
}
} // namespace kv

HRESULT CStreamOnCString::QueryInterface(Interface iid, void** out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    if (iid == Interface::Unknown || iid == Interface::Stream || iid == Interface::SequentialStream) {
        AddRef();
        *out = this;
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT CStreamOnCString::Read(void* buffer, ULONG count, ULONG* read) {
    if (m_readBuffer.empty()) {
        m_readBuffer = kv::StringToAnsi(m_text);
        m_readPosition = 0;
    }
    if (buffer == nullptr) {
        return E_POINTER;
    }
    const size_t left = m_readBuffer.size() - m_readPosition;
    // Dropping the drained snapshot makes the following Read start again from the beginning of the
    // current text.
    if (left == 0) {
        m_readBuffer.clear();
        m_readPosition = 0;
        if (read != nullptr) {
            *read = 0;
        }
        return S_FALSE;
    }
    const size_t n = std::min<size_t>(count, left);
    std::memcpy(buffer, m_readBuffer.data() + m_readPosition, n);
    m_readPosition += n;
    if (read != nullptr) {
        *read = static_cast<ULONG>(n);
    }
    // A short read still succeeds: 10 bytes read in blocks of 8 give 8, then 2, and the third call
    // returns S_FALSE.
    return S_OK;
}

HRESULT CStreamOnCString::Write(const void* bytes, ULONG count, ULONG* written) {
    if (bytes == nullptr && count > 0) {
        return E_POINTER;
    }
    bool signature = false;
    ULONG taken = count;
    if (count > 0 && kv::IsUnicodeText(bytes, count, &signature)) {
        const auto* b = static_cast<const unsigned char*>(bytes);
        ULONG start = 0;
        if (signature) {
            start = 2;
            taken -= 2;
        }
        std::u16string units;
        // Units are little-endian, so 41 00 becomes u'A'. An odd last byte, possible only after a
        // mark, is dropped.
        for (ULONG i = start; i + 1 < count; i += 2) {
            units += static_cast<char16_t>(b[i] | (b[i + 1] << 8));
        }
        m_text += CString(units);
    } else if (count > 0) {
        m_text += kv::AnsiToString(std::string_view(static_cast<const char*>(bytes), count));
    }
    if (written != nullptr) {
        *written = taken;
    }
    return S_OK;
}
