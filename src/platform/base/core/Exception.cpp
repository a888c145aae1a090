/*
 * Gives CException its default text and the ways to deliver it. The buffer copy, the message box
 * and what() all fetch the text from the virtual GetErrorMessage without arguments, so a derived
 * class changes all three by overriding that one.
 */
#include "platform/base/core/Exception.h"

#include "platform/base/system/MessageBox.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CException, CObject)

CString CException::GetErrorMessage() const {
    return CString();
}

BOOL CException::GetErrorMessage(LPTSTR buf, UINT maxLength, UINT* helpContext) const {
    if (helpContext) {
        *helpContext = 0;
    }
    const CString text = GetErrorMessage();
    if (!buf || maxLength == 0) {
        return FALSE;
    }
    // One unit is kept for the terminator: with maxLength 8, at most 7 units are copied and the 0
    // lands at buf[7] or earlier. A text that was cut still returns TRUE.
    const size_t n = std::min<size_t>(static_cast<size_t>(text.GetLength()), maxLength - 1);
    std::copy_n(text.c_str(), n, buf);
    buf[n] = 0;
    return text.IsEmpty() ? FALSE : TRUE;
}

int CException::ReportError(UINT type, UINT messageId) const {
    CString text = GetErrorMessage();
    if (text.IsEmpty()) {
        // messageId counts only when the exception has no text of its own.
        if (messageId != 0) {
            return AfxMessageBox(messageId, type);
        }
        text = "An unsupported operation was attempted.";
    }
    return AfxMessageBox(text, type);
}

const char* CException::what() const noexcept {
    try {
        // Held in a member so that the returned pointer outlives the call; the next what()
        // overwrites it. An exception leaving this noexcept function would end the program, hence
        // the catch.
        m_what = GetErrorMessage().ToUtf8();
    } catch (...) {
        m_what.clear();
    }
    return m_what.c_str();
}
