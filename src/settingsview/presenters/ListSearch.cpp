/*
 * Looks a text up in list rows with two passes from the top, so the lowest matching row wins.
 */
#include "settingsview/presenters/ListSearch.h"

namespace kv::settings {
int FindListText(const std::vector<CString>& rows, const CString& text) {
    if (text.IsEmpty()) {
        return -1;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].CompareNoCase(text) == 0) {
            return static_cast<int>(i);
        }
    }
    // Reached only without an equal row: "blue" gives 0 for "Blue Sky", "Blueish".
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].GetLength() >= text.GetLength() &&
            rows[i].Left(text.GetLength()).CompareNoCase(text) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
} // namespace kv::settings
