// CException, the base of the framework's exceptions. Exceptions are thrown by value and caught
// by reference: catch (CArchiveException& e).
#pragma once

#include "platform/base/core/Object.h"
#include "platform/base/strings/CString.h"

#include <exception>
#include <string>

class CException : public CObject, public std::exception {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    // The text the framework shows for this exception.
    virtual CString GetErrorMessage() const;
    // Copies the text into buf (at most maxLength units with the terminator); FALSE when empty.
    BOOL GetErrorMessage(LPTSTR buf, UINT maxLength, UINT* helpContext = nullptr) const;
    // Shows the text in a message box; returns the button chosen.
    virtual int ReportError(UINT type = 0x30 /* MB_OK | MB_ICONEXCLAMATION */, UINT messageId = 0) const;
    // Kept for callers written for heap-allocated exceptions; thrown exceptions need no deletion.
    void Delete() {}
    const char* what() const noexcept override;

private:
    mutable std::string m_what;
};
