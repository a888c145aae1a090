// CTableRichEditCtrl: a table cell's rich edit with the link records of the cell. Links stand in
// the text as "[nnnn#text#nnnn]" with hidden markers; the cell inserts, deletes, marks and
// repairs them and answers the publisher's queries. The records can be the cell's own or a
// CTableCell's (attached with its model), so that a table's cells are edited in place.
#pragma once

#include "objects/text/LinkMarkup.h"
#include "objects/text/LinkRecords.h"
#include "richtext/RichEditCtrlEx.h"

#include <functional>

class CTableCell;

class CTableRichEditCtrl : public CRichEditCtrlEx {
    DECLARE_DYNAMIC(CTableRichEditCtrl)

public:
    CTableRichEditCtrl();
    ~CTableRichEditCtrl() override;

    // Edits a table cell in place: its text and its records (null: the control's own again).
    void AttachCell(CTableCell* cell);

    // Turns the text at start into a link; the caller toggles the link effect on the selection
    // this leaves. FALSE (and a message) when no link number is free.
    BOOL InsertLink(const CString& text, int start, int kind, int targetScreen, const CString& address,
                    BOOL popup, BOOL isScript, BOOL useDefaultSize, int height, int width,
                    const CString& title);
    void ToggleLink();
    void DeleteLink();
    CURLLink* FindLink(int number) const;
    BOOL RemoveLinkIfText(const CString& text, int number);
    int ApplyLinkMarkers(CURLLink& record, BOOL usePosition);
    void ImportLinks(BOOL dropLinksWithoutAddress);
    void ExportLinks();

    // The publisher's queries, by link number.
    int GetLinkCount() const;
    BOOL IsScreenLink(int number) const;
    BOOL IsScriptLink(int number) const;
    BOOL IsPopupLink(int number) const;
    int GetLinkValue6(int number) const { return IsPopupLink(number); }
    int GetLinkHeight(int number) const;
    int GetLinkWidth(int number) const;
    // publishIdOf answers a screen id's publish id (empty when the screen is gone).
    void GetLinkTarget(CString& out, int number, const std::function<CString(int)>& publishIdOf) const;
    void GetLinkExtraText(CString& out, int number) const;

    kv::LinkList& Links();
    int GetNextLinkNumber() const;

    // The table window's current cell is set through this before the delete-link command.
    void SetCurrentCellHook(std::function<void(CTableRichEditCtrl*)> hook) {
        m_currentCellHook = std::move(hook);
    }

protected:
    void BecomeCurrentCell() override;
    kv::TextLinkRecords LinkRecords() override;

private:
    kv::LinkMarkup<CURLLink> Markup() const;

    mutable kv::LinkList m_ownLinks;
    mutable int m_ownNext = 0;
    CTableCell* m_cell = nullptr;
    std::function<void(CTableRichEditCtrl*)> m_currentCellHook;
};
