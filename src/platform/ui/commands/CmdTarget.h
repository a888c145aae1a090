// CCmdTarget: the base of every object that handles commands through a message table.
#pragma once

#include "platform/base/core/Object.h"
#include "platform/ui/window/MessageMap.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget();

    // Looks the command up in this object's table (and its bases'). nCode is CN_COMMAND, a
    // control notification code, CN_UPDATE_COMMAND_UI (pExtra is the CCmdUI), or
    // MAKELONG(code, WM_NOTIFY) (pExtra is an AFX_NOTIFY). With pHandlerInfo, only reports
    // whether a handler exists. Returns TRUE when a handler took the command.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor, shown while at least one Begin is not yet ended.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The table chain of the most derived class.
    const AFX_MSGMAP* GetMessageTable() const { return GetMessageMap(); }

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// Shows the wait cursor for the life of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};

namespace kv::ui {
// Runs a table entry's handler for a window message; TRUE when one was found and took it.
BOOL DispatchMessageEntry(CCmdTarget* target, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
// The number of calls to BeginWaitCursor not yet ended (for tests).
int WaitCursorDepth();
} // namespace kv::ui
