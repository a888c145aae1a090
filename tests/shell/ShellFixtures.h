// Fixtures of the shell helper tests: a program folder, a library root and a course page size
// set for one test and restored afterwards.
#pragma once

#include "platform/base/strings/CString.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"
#include "shell/FileNames.h"
#include "shell/ProgramInfo.h"

#include <ostream>
#include <string>

// Test output shows CString values as UTF-8 text.
inline void PrintTo(const CString& text, std::ostream* out) {
    *out << '"' << text.ToUtf8() << '"';
}

namespace kvtest {
inline CString Text(const std::string& utf8) {
    return CString::FromUtf8(utf8);
}

class ScopedAppFolder {
public:
    explicit ScopedAppFolder(const std::string& folder) {
        kv::SetAppFolder(Text(folder));
        kv::ForgetStripList();
    }
    ~ScopedAppFolder() {
        kv::SetAppFolder(CString());
        kv::ForgetStripList();
    }
};

class ScopedLibraryRoot {
public:
    explicit ScopedLibraryRoot(const CString& root) : m_saved(kv::GetAppState().m_strLibraryRoot) {
        kv::GetAppState().m_strLibraryRoot = root;
    }
    ~ScopedLibraryRoot() { kv::GetAppState().m_strLibraryRoot = m_saved; }

private:
    CString m_saved;
};

class ScopedPageSize {
public:
    ScopedPageSize(int width, int height) { kv::SetCoursePageSize(width, height); }
    ~ScopedPageSize() { kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight); }
};
} // namespace kvtest
