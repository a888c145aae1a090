// Media that a store could not copy into the project folder (a file that is gone, a copy that
// could not be written). Outside a course save each is told at once; a course save gathers them
// and tells them in one message after the course is written.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
// Shows "Failed to copy file from %s\nto %s", or, while a FailedCopies gathers on this thread,
// adds the file to it.
void ReportFailedCopy(const CString& from, const CString& to);

class FailedCopies {
public:
    // Gathers the failed copies of this thread until it goes (the innermost one gathers).
    FailedCopies();
    ~FailedCopies();
    FailedCopies(const FailedCopies&) = delete;
    FailedCopies& operator=(const FailedCopies&) = delete;

    // The files that were not copied, each once, in the order met.
    const std::vector<CString>& Files() const { return m_files; }
    void Add(const CString& file);

private:
    std::vector<CString> m_files;
    FailedCopies* m_outer;
};
} // namespace kv
