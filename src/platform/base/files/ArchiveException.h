// CArchiveException: a failure while an archive reads or writes.
#pragma once

#include "platform/base/core/Exception.h"

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none,
        genericException,
        readOnly,  // a write to an archive that is loading
        endOfFile, // a read past the end of the data
        writeOnly, // a read from an archive that is storing
        badIndex,  // malformed data
        badClass,  // an unexpected object
        badSchema, // an object of an unsupported schema
    };

    explicit CArchiveException(int cause = none, const CString& archiveName = CString())
        : m_cause(cause), m_strFileName(archiveName) {}

    CString GetErrorMessage() const override;
    using CException::GetErrorMessage;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowArchiveException(int cause, const CString& archiveName = CString());
