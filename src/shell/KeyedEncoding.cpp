/*
 * Writes a text as decimal sums with a repeating key.
 */
#include "shell/KeyedEncoding.h"

namespace kv {
CString EncodeWithKey(const CString& text, const CString& key) {
    CString encoded;
    // With an empty key, the remainder by keyLength below would divide by zero.
    if (key.IsEmpty()) {
        return encoded;
    }
    const int keyLength = key.GetLength();
    for (int i = 0; i < text.GetLength(); ++i) {
        // Text "AB" with key "a" gives 65 + 97 and 66 + 97, written as "162-163-".
        const unsigned value = static_cast<unsigned>(text[i]) + static_cast<unsigned>(key[i % keyLength]);
        encoded.AppendFormat("%d-", value);
    }
    return encoded;
}

CString EncodeWithKeyForScript(const CString& text, const CString& key) {
    return EncodeWithKey(text, key);
}
} // namespace kv
