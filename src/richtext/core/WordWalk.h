// The spell check's walk over the words of a rich text: each word in turn is selected, and a
// replacement takes the word's own format. Hidden text (link markup) is never part of a word.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/rtf/RichEditModel.h"

namespace kv::richtext {

class WordWalk {
public:
    explicit WordWalk(rtf::RichEditModel& model, long from = 0) : m_model(model), m_pos(from) {}

    // Selects the next word and answers it; false at the end of the text.
    bool Next(CString& word);
    // Replaces the selected word; the new text gets the format of the word's first character.
    // The walk goes on after the replacement.
    void Replace(const CString& text);
    // The selected word's first character and the position after its last.
    long WordStart() const { return m_wordStart; }
    long WordEnd() const { return m_wordEnd; }

private:
    rtf::RichEditModel& m_model;
    long m_pos;
    long m_wordStart = -1;
    long m_wordEnd = -1;
};

// A letter, digit or apostrophe inside a word.
bool IsWordCharacter(char16_t c);

} // namespace kv::richtext
