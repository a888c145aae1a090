/*
 * Replaces keys in a text while charging the added characters to a budget that all calls on one
 * object share.
 */
#include "publish/engine/ProfileGrowth.h"

#include "publish/engine/PublishFile.h"

namespace kv {
void ProfileGrowth::Replace(CString& text, const CString& key, const CString& value) {
    if (key.IsEmpty()) {
        return;
    }
    // Only growth is charged; a value no longer than its key skips the count and gives nothing
    // back.
    const long long added = static_cast<long long>(value.GetLength()) - key.GetLength();
    if (added > 0) {
        long long count = 0;
        for (int at = text.Find(key); at >= 0; at = text.Find(key, at + key.GetLength())) {
            ++count;
        }
        // Checked before the text changes: 5 matches of a 3-character key with a 10-character
        // value need 35.
        if (count * added > m_left) {
            throw PublishFileError(
                CString::Formatted(
                    u"The profile texts make %s larger than 16 million characters: a profile text "
                    u"holds placeholders that are expanded again.",
                    m_file.IsEmpty() ? CString(u"a published file") : m_file),
                m_file);
        }
        m_left -= count * added;
    }
    text.Replace(key, value);
}
} // namespace kv
