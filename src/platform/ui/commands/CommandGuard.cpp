/*
 * Supplies the parts of RunGuarded that do not depend on the handler's type. EnterGuard and
 * LeaveGuard count nested handlers per thread, and the outermost entry samples the unsaved state
 * that ReportGuardedFailure later passes on. The hooks are shared by all threads.
 */
#include "platform/ui/commands/CommandGuard.h"

#include "platform/base/core/Exception.h"
#include "platform/base/system/MessageBox.h"

#include <exception>
#include <new>
#include <utility>

namespace kv::ui {

namespace {
CommandGuardHooks g_hooks;
thread_local int t_depth = 0;
thread_local bool t_modifiedBefore = false;
thread_local bool t_reporting = false;
} // namespace

CommandGuardHooks SetCommandGuardHooks(CommandGuardHooks hooks) {
    return std::exchange(g_hooks, std::move(hooks));
}

CString DescribeCurrentException() {
    try {
        // Rethrows the exception in flight to sort it by type; with none in flight the program
        // would terminate. bad_alloc comes before its base std::exception, or its own text would
        // never be used.
        throw;
    } catch (const std::bad_alloc&) {
        return u"not enough memory";
    } catch (const CException& e) {
        return e.GetErrorMessage();
    } catch (const std::exception& e) {
        return CString::FromUtf8(e.what());
    } catch (...) {
        return u"an unexpected error";
    }
}

namespace detail {
void EnterGuard() {
    // A handler run inside another, say from a dialog's message loop, keeps the outermost answer,
    // so changes made since then do not count as earlier ones.
    if (t_depth++ == 0) {
        t_modifiedBefore = false;
        if (g_hooks.anythingModified) {
            try {
                t_modifiedBefore = g_hooks.anythingModified();
            } catch (...) {
                // When the question itself fails, unsaved changes are assumed.
                t_modifiedBefore = true;
            }
        }
    }
}

void LeaveGuard() {
    --t_depth;
}

void ReportGuardedFailure() {
    if (t_reporting) {
        return; // a failure while one is reported (its message box's own messages) is not told twice
    }
    t_reporting = true;
    try {
        const CString what = DescribeCurrentException();
        if (g_hooks.failed) {
            g_hooks.failed(what, t_modifiedBefore);
        } else {
            AfxMessageBox(CString::Formatted(u"The command could not be completed: %s.", what),
                          MB_OK | MB_ICONSTOP);
        }
    } catch (...) {
        // Nothing more can be said: the program goes on.
    }
    t_reporting = false;
}
} // namespace detail

} // namespace kv::ui
