/*
 * Fills and clears a question's parallel slots, where m_count is both the number of options held
 * and the index of the next free slot (0 to 4).
 */
#include "import/ImportedQuestion.h"

#include "platform/base/system/MessageBox.h"

void CImportedQuestion::Reset() {
    m_stem.Empty();
    for (CString& o : m_options) {
        o.Empty();
    }
    m_correct.fill(0);
    m_count = 0;
}

void CImportedQuestion::AddOption(const CString& text, int correct) {
    if (m_count >= 5) {
        AfxMessageBox(CString(u"The maximum of 5 options is exceeded.\nAdditional options will be ignored."));
        return;
    }
    m_options[static_cast<std::size_t>(m_count)] = text;
    m_correct[static_cast<std::size_t>(m_count)] = correct;
    ++m_count;
}
