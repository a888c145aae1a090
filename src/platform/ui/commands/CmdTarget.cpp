/*
 * Routes commands and window messages to handlers found in static tables that are chained from the
 * most derived class to its bases. OnCmdMsg unpacks the notification code, looks up an entry and
 * either reports its existence or runs it guarded; DispatchMessageEntry does the same lookup for
 * plain window messages. BeginUpdate and EndUpdate bracket an update handler and turn its routing
 * flag into the handled result. The wait cursor is a nesting count kept apart from any target.
 */
#include "platform/ui/commands/CmdTarget.h"

#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/commands/CommandGuard.h"
#include "platform/ui/window/BusyCursor.h"

#include <wx/app.h>
#include <wx/utils.h>

namespace {
// One count for all targets, which is why CWaitCursor can begin and end the wait through separate
// temporary CCmdTarget objects.
int g_waitDepth = 0;
} // namespace

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // A null handler ends a table and a null base function ends the chain; FindMessageEntry relies
    // on both to stop.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    UINT message = 0;
    UINT code = static_cast<UINT>(nCode);
    // The update code is passed on whole, while other codes carry a message in the high word.
    // MAKELONG(code, WM_NOTIFY) splits into WM_NOTIFY and code; a plain notification code has a
    // zero high word and becomes WM_COMMAND below.
    if (nCode != CN_UPDATE_COMMAND_UI) {
        message = HIWORD(static_cast<DWORD>(nCode));
        code = LOWORD(static_cast<DWORD>(nCode));
    }
    if (message == 0) {
        message = WM_COMMAND;
    }
    const AFX_MSGMAP_ENTRY* entry = kv::ui::FindMessageEntry(GetMessageMap(), message, code, nID);
    if (!entry) {
        return FALSE;
    }
    // A query stops here, so asking whether a command has a handler never runs it.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    kv::ui::MsgCall call;
    call.message = message;
    call.nID = nID;
    call.pExtra = pExtra;
    // A failed command has been handled: it is reported, and no other target takes it.
    return kv::ui::RunGuarded([&] { return entry->pfn(this, call); }, TRUE);
}

void CCmdTarget::BeginWaitCursor() {
    if (g_waitDepth++ == 0 && wxTheApp) {
        kv::ui::ShowBusyCursor(true);
    }
}

void CCmdTarget::EndWaitCursor() {
    // A surplus End leaves the count at zero, so it cannot swallow a later Begin.
    if (g_waitDepth > 0 && --g_waitDepth == 0 && wxTheApp) {
        kv::ui::ShowBusyCursor(false);
    }
}

void CCmdTarget::RestoreWaitCursor() {
    if (g_waitDepth > 0 && wxTheApp) {
        kv::ui::ShowBusyCursor(true);
    }
}

CWaitCursor::CWaitCursor() {
    CCmdTarget().BeginWaitCursor();
}
CWaitCursor::~CWaitCursor() {
    CCmdTarget().EndWaitCursor();
}
void CWaitCursor::Restore() {
    CCmdTarget().RestoreWaitCursor();
}

namespace kv::ui {
int WaitCursorDepth() {
    return g_waitDepth;
}

const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // The derived table is searched before its bases, so its entry overrides theirs, and
        // within a table the first match wins.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
            // Such an entry points to a variable with the message number, because registered
            // messages get their number at run time. Code and id are not compared for it.
            if (e->nMessage == AFX_REGISTERED_MESSAGE) {
                if (message >= WM_REGISTERED_FIRST && e->pnRegistered && *e->pnRegistered == message) {
                    return e;
                }
                continue;
            }
            if (e->nMessage == message && e->nCode == code && id >= e->nID && id <= e->nLastID) {
                return e;
            }
        }
    }
    return nullptr;
}

BOOL DispatchMessageEntry(CCmdTarget* target, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(target->GetMessageTable(), message, 0, 0);
    if (!entry) {
        return FALSE;
    }
    MsgCall call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    kv::ui::RunGuarded([&] { return entry->pfn(target, call); }, TRUE);
    if (result) {
        *result = call.result;
    }
    return TRUE;
}

CCmdUI* BeginUpdate(MsgCall& call) {
    auto* ui = static_cast<CCmdUI*>(call.pExtra);
    // Cleared for each handler, so routing goes on only when this handler calls ContinueRouting.
    ui->m_bContinueRouting = FALSE;
    return ui;
}

BOOL EndUpdate(CCmdUI* ui) {
    return !ui->m_bContinueRouting;
}
} // namespace kv::ui
