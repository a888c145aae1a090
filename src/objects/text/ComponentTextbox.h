// CComponentTextbox (type 6): a box of rich text with links marked in the text, a frame, four
// animation records and rounded corners. Its text lives in a rich edit model; its record is
// followed in the course file by the text as RTF, which the screen writer and loader handle.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/text/CopiedLinks.h"
#include "objects/text/LinkMarkup.h"
#include "objects/text/LinkRecords.h"
#include "objects/textframe/TextboxFormat.h"
#include "platform/rtf/RichEditModel.h"

#include <functional>
#include <memory>

namespace kv {
class TextboxWindow;
}

class CComponentTextbox : public CComponentBase,
                          public kv::RichTextRole,
                          public kv::DefaultFontRole,
                          public kv::TextControlRole {
    DECLARE_DYNAMIC(CComponentTextbox)

public:
    explicit CComponentTextbox(CScrollViewEx* canvas);
    ~CComponentTextbox() override;

    // The edit window (made for a canvas by the registered maker) follows the rectangle and
    // shows the frame; without one the object keeps the values alone.
    void UpdateData(BOOL fromWindow) override;
    void SetPosition(const RECT& rect, BOOL repaint) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    // Frame and text as the edit window shows them (TextPainting.h).
    void Draw(CDC* dc) override;
    // The edit window's properties dialog (position and size).
    void ShowProperties() override;
    kv::TextboxWindow* GetTextboxWindow() const { return m_pWindow.get(); }

    // TextControlRole
    void EnableTextEditing(BOOL enable) override;
    void ClearTextSelection() override;
    CRichEditCtrlEx* GetSlotControl() override;
    void AppendSpellCheckControls(std::vector<CRichEditCtrlEx*>& out) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    // RichTextRole
    CString GetRtf() override;
    void SetRtf(const CString& rtf) override;
    CString GetRtfFile() const override { return m_rtfFile; }
    BOOL IsTextEmpty() override;
    void RenumberLinks(BOOL dropLinksWithoutAddress) override;

    // DefaultFontRole: face, height size x 20 twips, colour, bold off.
    void SetDefaultFont(const CString& face, int pointSize, COLORREF colour) override;
    // The same with height size x 14 twips (boxes built from imported slides).
    void SetDefaultFontImported(const CString& face, int pointSize, COLORREF colour);
    const CString& GetFontFace() const { return m_fontFace; }
    int GetFontSize() const { return m_fontSize; }
    COLORREF GetFontColour() const { return m_fontColour; }

    void SetRtfFile(const CString& name) { m_rtfFile = name; }

    // Paragraph alignment of the selection: 1 left, 2 right, 3 centre.
    void SetAlignment(int alignment);
    // "AlignLeft", "AlignRight" or "AlignCenter", without regard to case; other words do nothing.
    void SetAlignmentByName(const CString& name);

    // Links, looked up by number.
    // Turns the text at position into a link: "[%04d#text#%04d]" with hidden markers and the link
    // effect on the text. FALSE, changing nothing, when no link number is free.
    BOOL InsertLink(const CString& text, int position, int kind, int targetScreenId, const CString& address,
                    BOOL popup, BOOL isScript, BOOL useDefaultSize, int popupHeight, int popupWidth,
                    const CString& title);
    CURLLink* FindLink(int number) const;
    BOOL IsLinkToScreen(int number) const;
    // The script flag of the link; FALSE without the link.
    BOOL HasLinkValue7(int number) const;
    // The popup flag of the link; 0 without the link.
    int GetLinkValue6(int number) const;
    // As the record reports them; the defaults of a new record without the link.
    int GetLinkPopupWidth(int number) const;
    int GetLinkPopupHeight(int number) const;
    // For a screen link what pageNameOf answers for its target screen; else the address.
    CString GetLinkTarget(int number, const std::function<CString(int screenId)>& pageNameOf) const;
    CString GetLinkTooltip(int number) const;
    BOOL DeleteLink(int number);
    // The text box's Delete Link: the link the selection lies in loses its markers, its record
    // (whatever its text) and its link effect; nothing outside a marked link.
    void DeleteLinkAtSelection() { Markup().DeleteLink(); }
    // Sets the link effect on the selection, or removes it when the selection is wholly linked.
    void ToggleLinkOnSelection() { Markup().ToggleLink(); }
    void DeleteAllLinks();
    // Before storing: brings the records in line with the markers; records whose text or marker
    // is gone are removed with their remaining markers.
    void SyncLinksWithMarkers();

    const kv::LinkList& GetLinks() const { return m_links; }
    int GetNextLinkNumber() const { return m_nextLinkNumber; }
    // What a paste into the text adds records to.
    kv::TextLinkRecords LinkRecords() { return {&m_links, &m_nextLinkNumber}; }

    kv::rtf::RichEditModel& GetEdit() { return m_edit; }
    const kv::rtf::RichEditModel& GetEdit() const { return m_edit; }
    kv::TextboxFrame& Frame() { return m_frame; }
    const kv::TextboxFrame& Frame() const { return m_frame; }
    kv::TextEffects& Effects() { return m_effects; }
    const kv::TextEffects& Effects() const { return m_effects; }
    kv::TextCorners& Corners() { return m_corners; }
    const kv::TextCorners& Corners() const { return m_corners; }
    BOOL GetRightToLeft() const { return m_rightToLeft; }
    void SetRightToLeft(BOOL on) { m_rightToLeft = on; }
    CScrollViewEx* GetParentView() const { return m_parentView; }

protected:
    kv::LinkMarkup<CURLLink> Markup();
    // Copies font, text and frame into a new object of the same family.
    void CopyTextAndFrame(CComponentTextbox& copy) const;

    kv::LinkList m_links;
    int m_nextLinkNumber = 0;
    CString m_fontFace;
    int m_fontSize = 0;
    COLORREF m_fontColour = 0;
    kv::TextCorners m_corners;
    CScrollViewEx* m_parentView;
    CString m_rtfFile;
    kv::TextEffects m_effects;
    // What the edit window holds: the frame, the reading direction and the text.
    kv::TextboxFrame m_frame;
    BOOL m_rightToLeft = FALSE;
    kv::rtf::RichEditModel m_edit;
    // Last: the window detaches from the text before the text goes.
    std::unique_ptr<kv::TextboxWindow> m_pWindow;

    // Makes the system window on the canvas when first needed (shown, asked for, its control
    // wanted); TRUE when it exists.
    bool EnsureWindow();
};
