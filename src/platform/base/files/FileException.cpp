/*
 * Turns errno values into the causes of a file exception, throws such exceptions and words them
 * for the user. An error number goes through OsErrorToException in ThrowOsError, and the exception
 * then holds both the cause and the raw number; AfxThrowFileException takes a cause already
 * chosen. GetErrorMessage reads only the cause and the file name, so errors that share a cause
 * share a text.
 */
#include "platform/base/files/FileException.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CFileException, CException)

int CFileException::OsErrorToException(long osError) {
    switch (osError) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case EBUSY:
        return removeCurrentDir;
    case ESPIPE:
        return badSeek;
    case EIO:
        return hardIO;
    case ETXTBSY:
        return sharingViolation;
    case EDEADLK:
    case ENOLCK:
        return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

void CFileException::ThrowOsError(long osError, const CString& fileName) {
    throw CFileException(OsErrorToException(osError), osError, fileName);
}

CString CFileException::GetErrorMessage() const {
    // Stays in place for genericException and for a number outside the enum, as neither has a case
    // below.
    const char* text = "An unknown error occurred while accessing %s.";
    switch (m_cause) {
    case none:
        text = "No error occurred.";
        break;
    case fileNotFound:
        text = "%s was not found.";
        break;
    case badPath:
        text = "%s contains an incorrect path.";
        break;
    case tooManyOpenFiles:
        text = "%s could not be opened because there are too many open files.";
        break;
    case accessDenied:
        text = "Access to %s was denied.";
        break;
    case invalidFile:
        text = "An incorrect file handle was associated with %s.";
        break;
    case removeCurrentDir:
        text = "%s could not be removed because it is the current directory.";
        break;
    case directoryFull:
        text = "%s could not be created because the directory is full.";
        break;
    case badSeek:
        text = "Seek failed on %s";
        break;
    case hardIO:
        text = "A hardware I/O error was reported while accessing %s.";
        break;
    case sharingViolation:
        text = "A sharing violation occurred while accessing %s.";
        break;
    case lockViolation:
        text = "A locking violation occurred while accessing %s.";
        break;
    case diskFull:
        text = "Disk full while accessing %s.";
        break;
    case endOfFile:
        text = "An attempt was made to access %s past its end.";
        break;
    default:
        break;
    }
    // Each text holds at most one %s, which takes this name; a new text must keep to that.
    const CString name = m_strFileName.IsEmpty() ? CString("an unnamed file") : m_strFileName;
    return CString::Formatted(text, name);
}

void AfxThrowFileException(int cause, long osError, const CString& fileName) {
    throw CFileException(cause, osError, fileName);
}
