/*
 * Routes a failed copy to the innermost FailedCopies on the thread, or to a message box when none
 * is gathering.
 */
#include "objects/FailedCopies.h"

#include "platform/base/system/MessageBox.h"

#include <algorithm>

namespace kv {
namespace {
thread_local FailedCopies* t_gathering = nullptr;
} // namespace

void ReportFailedCopy(const CString& from, const CString& to) {
    if (t_gathering != nullptr) {
        // With no source path, the target is what names the failure.
        t_gathering->Add(from.IsEmpty() ? to : from);
        return;
    }
    CString message;
    message.Format(u"Failed to copy file from %s\nto %s", from, to);
    AfxMessageBox(message);
}

FailedCopies::FailedCopies() : m_outer(t_gathering) {
    t_gathering = this;
}

// Gatherers must end in reverse order, or t_gathering would point to a destroyed one.
FailedCopies::~FailedCopies() {
    t_gathering = m_outer;
}

void FailedCopies::Add(const CString& file) {
    if (std::find(m_files.begin(), m_files.end(), file) == m_files.end()) {
        m_files.push_back(file);
    }
}
} // namespace kv
