// The texts of a screen that the spell check reads, in page-object order (bottom to top): the
// text of each text box and topic label, every cell of each table, and the texts of each question
// (its question or statement, instruction, options, the words or answer lists of its blanks, its
// pair items, its Likert word values and feedbacks). Texts that a kind keeps as
// strings (RTF or plain) are read into a model of their own and written back when they changed.
#pragma once

#include "platform/rtf/RichEditModel.h"

#include <functional>
#include <memory>
#include <vector>

class CMetaMPage;

namespace kv::checks {
class SpellText {
public:
    // A text held by its object.
    explicit SpellText(rtf::RichEditModel& model) : m_model(&model) {}
    // A text kept as a string: read now, written back by Commit when it changed.
    SpellText(const CString& stored, std::function<void(const CString&)> store);

    rtf::RichEditModel& Model() { return *m_model; }
    // A word of the text was replaced.
    void MarkChanged() { m_changed = true; }
    bool IsChanged() const { return m_changed; }
    // Writes a changed string text back in its own form (RTF stays RTF, plain stays plain).
    void Commit();

private:
    rtf::RichEditModel* m_model;
    std::unique_ptr<rtf::RichEditModel> m_own;
    CString m_stored;
    bool m_rtf = false;
    bool m_changed = false;
    std::function<void(const CString&)> m_store;
};

std::vector<std::unique_ptr<SpellText>> CollectSpellTexts(CMetaMPage& screen);
} // namespace kv::checks
