// CFileException: a failure of a file operation, with the framework's causes and report texts.
#pragma once

#include "platform/base/core/Exception.h"

// Carries a cause, the system's error number and the file's name, set at construction and open to
// any catcher. The cause alone picks the report text; the number keeps the detail that the cause
// drops.
class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    // A cause added here needs its own case in GetErrorMessage, or it reports the generic text.
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, long osError = -1, const CString& fileName = CString())
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

    // The cause for an errno value.
    static int OsErrorToException(long osError);
    [[noreturn]] static void ThrowOsError(long osError, const CString& fileName = CString());

    CString GetErrorMessage() const override;
    using CException::GetErrorMessage;

    int m_cause;
    // Holds -1 when the thrower gave no number.
    long m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, long osError = -1, const CString& fileName = CString());
