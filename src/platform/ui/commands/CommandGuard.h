// Every command and message handler runs guarded: an exception it throws ends that handler and is
// reported, and the program goes on. The application says what a failure means for its documents.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/framework/UserException.h"

#include <functional>

namespace kv::ui {

struct CommandGuardHooks {
    // Asked when an outermost handler starts: whether a document holds unsaved changes.
    std::function<bool()> anythingModified;
    // Told of a handler that threw: what went wrong, and whether unsaved changes were there
    // before it started (anythingModified's answer then). Without it a message box says
    // "The command could not be completed: <what>."
    std::function<void(const CString& what, bool modifiedBefore)> failed;
};
// Replaces the hooks; returns the ones that were set.
CommandGuardHooks SetCommandGuardHooks(CommandGuardHooks hooks);

// What the exception being handled says ("not enough memory" for std::bad_alloc); only within
// a catch block.
CString DescribeCurrentException();

// Runs a handler; when it throws, the failure is reported and `failed` is returned (a
// CUserException, whose operation told the author why it stopped, is not reported again).
template <class Call, class Result> Result RunGuarded(Call&& call, Result failed);

namespace detail {
// Depth of guarded handlers on this thread, with the outermost's answer to anythingModified.
void EnterGuard();
void LeaveGuard();
void ReportGuardedFailure();
} // namespace detail

template <class Call, class Result> Result RunGuarded(Call&& call, Result failed) {
    detail::EnterGuard();
    try {
        Result result = call();
        detail::LeaveGuard();
        return result;
    } catch (const CUserException&) {
        detail::LeaveGuard(); // the author was told already
        return failed;
    } catch (...) {
        detail::ReportGuardedFailure();
        detail::LeaveGuard();
        return failed;
    }
}

} // namespace kv::ui
