/*
 * Steps through a text word by word and lets the caller replace the word just found. Next records
 * the word's range and selects it, Replace works on that recorded range, and both move the shared
 * position on so the walk continues behind the word.
 */
#include "richtext/core/WordWalk.h"

namespace kv::richtext {

bool IsWordCharacter(char16_t c) {
    return IsLetter(c) || (c >= u'0' && c <= u'9') || c == u'\'' || c == 0x2019;
}

bool WordWalk::Next(CString& word) {
    const auto& story = m_model.GetStory();
    const auto& text = story.Text();
    const long len = static_cast<long>(text.size());
    auto inWord = [&](long p) {
        return IsWordCharacter(text[static_cast<size_t>(p)]) &&
               !story.CharFormatAt(static_cast<int>(p)).hidden;
    };
    long a = m_pos;
    while (a < len && !inWord(a)) {
        ++a;
    }
    // An apostrophe does not begin a word.
    while (a < len && (text[static_cast<size_t>(a)] == u'\'' || text[static_cast<size_t>(a)] == 0x2019)) {
        ++a;
    }
    if (a >= len) {
        m_pos = len;
        return false;
    }
    long b = a;
    while (b < len && inWord(b)) {
        ++b;
    }
    // Closing apostrophes are quotes, not part of the word: "dogs'" yields "dogs", while "don't"
    // stays whole.
    while (b > a + 1 &&
           (text[static_cast<size_t>(b - 1)] == u'\'' || text[static_cast<size_t>(b - 1)] == 0x2019)) {
        --b;
    }
    m_wordStart = a;
    m_wordEnd = b;
    m_pos = b;
    m_model.SetSel(a, b);
    word = m_model.GetSelText();
    return true;
}

void WordWalk::Replace(const CString& text) {
    if (m_wordStart < 0) {
        return;
    }
    // The format is read before the replacement, while the old first character is still there to
    // ask.
    CHARFORMAT2 cf;
    rtf::ToCharFormat2(m_model.GetStory().CharFormatAt(static_cast<int>(m_wordStart)), cf);
    m_model.SetSel(m_wordStart, m_wordEnd);
    m_model.ReplaceSel(text, TRUE);
    const long end = m_wordStart + text.GetLength();
    m_model.SetRangeCharFormat(m_wordStart, end, cf);
    m_model.SetSel(m_wordStart, end);
    m_pos = end;
    // Clearing the range makes a second Replace do nothing until Next finds another word.
    m_wordStart = m_wordEnd = -1;
}

} // namespace kv::richtext
