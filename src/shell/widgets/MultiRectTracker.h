// CMultiRectTracker: the selection frame of a group of page objects on the editing canvas. It
// frames each member's rectangle, hit-tests them, drags the whole group with the mouse and
// aligns the group to its first member.
#pragma once

#include "platform/base/collections/Array.h"
#include "platform/ui/tracker/RectTracker.h"

class CComponentBase;

// One member of the group: its rectangle in canvas client coordinates and the page object.
class CMRTObject {
public:
    CMRTObject() = default;
    CMRTObject(const CRect& rect, CComponentBase* pObject) : m_rect(rect), m_pObject(pObject) {}
    CRect m_rect;
    CComponentBase* m_pObject = nullptr;
};

class CMultiRectTracker : public CRectTracker {
public:
    // Align modes.
    enum {
        alignLefts = 0,
        alignCentres = 1,
        alignRights = 2,
        alignTops = 3,
        alignMiddles = 4,
        alignBottoms = 5
    };

    CMultiRectTracker();
    ~CMultiRectTracker() override;
    CMultiRectTracker(const CMultiRectTracker&) = delete;
    CMultiRectTracker& operator=(const CMultiRectTracker&) = delete;

    // Appends a member (the tracker owns it from now on) and makes it current.
    void Add(CMRTObject* pObject);
    // Deletes every member and empties m_rect.
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_arrObjects.GetSize()); }
    CMRTObject* GetAt(int i) const { return m_arrObjects.GetAt(i); }
    CMRTObject* GetCurrent() const { return m_pCurrent; }
    BOOL IsTracking() const { return m_bTracking; }

    // Frames and corner handles of every member.
    void Draw(CDC* pDC);
    // The first member whose handles (HitTestHandles) or tracker (HitTest) answer something other
    // than hitNothing becomes current; its answer, or hitNothing.
    int HitTestHandles(CPoint point);
    int HitTest(CPoint point);
    // TRUE as soon as one member's tracker sets the cursor; m_rect is left as it was.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest);
    // Drags the group from point; the flag is not used. TRUE when the group moved.
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    // Aligns every member to the first by the mode, keeping sizes; FALSE for an empty group.
    BOOL Align(CWnd* pWnd, int nMode);
    // Moves every member by step in the direction of an arrow key; FALSE for an empty group.
    BOOL MoveByKey(CWnd* pWnd, UINT nKey, int nStep);

    // Only the four corner handles.
    UINT GetHandleMask() const override;

    CTypedPtrArray<CPtrArray, CMRTObject*> m_arrObjects;
    CMRTObject* m_pCurrent = nullptr;
    CTypedPtrArray<CPtrArray, CRect*> m_arrWork;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    BOOL m_bTracking = FALSE;

protected:
    // The drag of the group: TRUE when it moved. Escape and the right button end it keeping the
    // moves made so far.
    BOOL DragGroup(CWnd* pWnd, CPoint point, CWnd* pWndClipTo);

private:
    void MakeWorkingCopies();
    void FreeWorkingCopies();
    std::vector<kv::ui::OverlayShape> WorkingOutlines() const;
};
