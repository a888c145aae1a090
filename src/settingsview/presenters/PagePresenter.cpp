/*
 * Checks and stores the numbers typed into a page's fields. Typing stores a text that parses as a
 * whole number, unclamped; leaving the field clamps the number and writes it back to the box. Both
 * go through Store, so an unchanged number does not mark the course modified.
 */
#include "settingsview/presenters/PagePresenter.h"

#include "document/KestrovaDoc.h"

#include <string>

namespace kv::settings {
bool ParseWholeNumber(const CString& text, int& value) {
    std::string s = text.ToUtf8();
    const size_t first = s.find_first_not_of(" \t");
    const size_t last = s.find_last_not_of(" \t");
    if (first == std::string::npos) {
        return false;
    }
    s = s.substr(first, last - first + 1);
    size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    // Refuses a lone sign and more than nine digits, leading zeros counted: 999999999 still fits
    // an int, so std::stoi below cannot throw.
    if (i == s.size() || s.size() - i > 9) {
        return false;
    }
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') {
            return false;
        }
    }
    value = std::stoi(s);
    return true;
}

int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}

PagePresenter::PagePresenter(CKestrovaDoc& doc, int controlCount)
    : m_doc(doc), m_views(static_cast<size_t>(controlCount)) {}

void PagePresenter::MarkModified() {
    m_doc.SetModifiedFlag(TRUE);
}

void PagePresenter::TypeNumber(int control, const CString& text, int& setting) {
    // The text is kept even when it does not parse, because LeaveNumber parses it again from the
    // view.
    Edit(control).text = text;
    int value = 0;
    if (m_setUp && ParseWholeNumber(text, value)) {
        Store(setting, value);
    }
}

bool PagePresenter::LeaveNumber(int control, int& setting, int low, int high) {
    int value = 0;
    if (!ParseWholeNumber(View(control).text, value)) {
        return false;
    }
    value = Clamp(value, low, high);
    Edit(control).text.Format("%d", value);
    Store(setting, value);
    return true;
}
} // namespace kv::settings
