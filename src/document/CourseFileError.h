// The failures that stop the loading of a course file: a damaged file (a read past its end, a
// string that cannot be read, a count its data cannot hold) and objects of a kind this build
// cannot read, and a file that is no course file at all. Loading raises them as archive exceptions; opening a
// course reports them. Storing raises one when a password cannot be protected (value: the PasswordField).
#pragma once

#include "platform/base/files/ArchiveException.h"

namespace kv {
class CourseFileError : public CArchiveException {
public:
    enum Reason {
        Damaged,
        UnknownObject,
        UnsupportedObject,
        NewerVersion,
        PasswordNotProtected,
        NotCourseFile
    };
    CourseFileError(Reason reason, int value, const CString& fileName)
        : CArchiveException(badClass, fileName), m_reason(reason), m_value(value) {}
    Reason GetReason() const { return m_reason; }
    int GetValue() const { return m_value; }

private:
    Reason m_reason;
    int m_value;
};

[[noreturn]] void ThrowCourseFileError(CourseFileError::Reason reason, int value, const CString& fileName);
[[noreturn]] void ThrowPasswordProtectionError(int field);
} // namespace kv
