#include "platform/base/files/ArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CString CArchiveException::GetErrorMessage() const {
    const char* text = "An unknown error occurred while reading or writing %s.";
    switch (m_cause) {
    case none:
        text = "No error occurred while reading or writing %s.";
        break;
    case readOnly:
        text = "An attempt was made to write to the reading %s.";
        break;
    case endOfFile:
        text = "An attempt was made to access %s past its end.";
        break;
    case writeOnly:
        text = "An attempt was made to read from the writing %s.";
        break;
    case badIndex:
        text = "%s has a bad format.";
        break;
    case badClass:
        text = "%s contained an unexpected object.";
        break;
    case badSchema:
        text = "%s contains an incorrect schema.";
        break;
    default:
        break;
    }
    const CString name = m_strFileName.IsEmpty() ? CString("an unnamed file") : m_strFileName;
    return CString::Formatted(text, name);
}

void AfxThrowArchiveException(int cause, const CString& archiveName) {
    throw CArchiveException(cause, archiveName);
}
