// CComponentTextbox2 (type 38): a text box whose text lives in the rich-text control, with its own
// pictures, tables and links (fields of the control), and an optional speech-bubble frame. It
// also reads the stored records of classic text boxes (type 6) when the course does not prefer
// those, turning their link markers into the control's links.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/text/LinkRecords.h"
#include "objects/text/Textbox2Window.h"
#include "objects/textframe/TextboxFormat.h"
#include "platform/rtf/RichTextControl.h"

#include <memory>

class CComponentTextbox2 : public CComponentBase,
                           public kv::RichTextRole,
                           public kv::DefaultFontRole,
                           public kv::TextboxRecordRole,
                           public kv::TextControlRole {
    DECLARE_DYNAMIC(CComponentTextbox2)

public:
    static constexpr int kBubbleShapes = 8;

    explicit CComponentTextbox2(CScrollViewEx* canvas);
    ~CComponentTextbox2() override;

    void UpdateData(BOOL fromWindow) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    void SetPosition(const RECT& rect, BOOL repaint) override;
    void ReleaseWindow() override;
    // The edit window on the canvas (it shows this object's control), or nullptr without one; its
    // system window exists once the object has been shown or its window asked for.
    kv::ObjectWindow* GetObjectWindow() const { return m_pWindow.get(); }
    // Frame, bubble tail and text as the edit window's preview shows them.
    void Draw(CDC* dc) override;
    // The edit window's properties dialog (position and size).
    void ShowProperties() override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

    // TextControlRole: the window's two text windows are enabled and disabled together. The
    // control is no rich edit: it fills no slot and the spell check reads it on its own
    // (CollectSpellTexts), so the last three do nothing.
    void EnableTextEditing(BOOL enable) override;
    void ClearTextSelection() override {}
    CRichEditCtrlEx* GetSlotControl() override { return nullptr; }
    void AppendSpellCheckControls(std::vector<CRichEditCtrlEx*>&) override {}

    // TextboxRecordRole
    void SetReadsClassicRecord(BOOL classic) override { m_readsClassicRecord = classic; }

    // RichTextRole: the text that follows a classic record, RTF or the control's own form.
    CString GetRtf() override;
    void SetRtf(const CString& rtf) override { SetContent(rtf); }
    CString GetRtfFile() const override { return m_rtfFile; }
    BOOL IsTextEmpty() override;
    // Turns stored link records into the control's links (see the .cpp); nothing without links.
    void RenumberLinks(BOOL dropLinksWithoutAddress) override;

    // DefaultFontRole: face and size (points) and the text colour of the default format.
    void SetDefaultFont(const CString& face, int pointSize, COLORREF colour) override;
    // The same with the size x 0.7, truncated.
    void SetDefaultFontImported(const CString& face, int pointSize, COLORREF colour);

    void SetRtfFile(const CString& name) { m_rtfFile = name; }
    // 0 left, 1 right, 2 centre, 3 justify.
    void SetAlignment(int alignment);
    // "alignleft", "alignright", "aligncenter", "justify" without regard to case.
    void SetAlignmentByName(const CString& name);
    void AlignLeft() { SetAlignment(0); }
    void AlignRight() { SetAlignment(1); }
    void AlignCenter() { SetAlignment(2); }
    void Justify() { SetAlignment(3); }
    // The left indent in steps of 360 twips (never below 0).
    void IncreaseIndent();
    void DecreaseIndent();

    // The whole content in the control's own form, one character per byte.
    CString GetContent() const;
    // RTF when the text begins with "{\rtf" (any case), else the control's own form.
    void SetContent(const CString& content);

    // Writes the pictures of the text into the images folder of mediaRoot, named after the outline
    // key of the object's screen, the box's number among that screen's boxes and each picture's
    // id ("<key>_<box>_<id>.<ext>"), and makes the text refer to the copies.
    void ExportImages(const CString& mediaRoot);

    BOOL GetSpeechBubble() const { return m_speechBubble; }
    // Shapes 0 to 7 place the tail, 8 is a bubble without one; other shapes are ignored.
    void SetSpeechBubble(BOOL on, int shape);
    int GetBubbleShape() const { return m_bubbleShape; }
    const int* GetBubbleSizes() const { return m_bubbleSizes; }
    void SetBubbleSizes(const int sizes[8]);
    // A new bubble shape for the box at rect (8: no tail): the bubble flag and shape, and the
    // rounded, filled, solid frame a bubble has (textframe::ApplyBubbleBorder).
    void ApplyBorder(BOOL bubble, int shape, const CRect& rect);

    const kv::LinkList& GetLinks() const { return m_links; }
    int GetNextLinkNumber() const { return m_nextLinkNumber; }
    const CString& GetFontFace() const { return m_fontFace; }
    int GetFontSize() const { return m_fontSize; }

    kv::rtf::RichTextControl& GetControl() { return m_control; }
    const kv::rtf::RichTextControl& GetControl() const { return m_control; }
    kv::TextboxFrame& Frame() { return m_frame; }
    const kv::TextboxFrame& Frame() const { return m_frame; }
    kv::TextEffects& Effects() { return m_effects; }
    const kv::TextEffects& Effects() const { return m_effects; }
    kv::TextCorners& Corners() { return m_corners; }
    const kv::TextCorners& Corners() const { return m_corners; }

    // Makes the control's link for one record: 0 when made, -2 when made for a record numbered
    // on loading (its text had no markers), -1 when its text is not in the control.
    int LoadLink(CURLLink& link, BOOL renumbered);

private:
    void SerializeClassicRecord(CArchive& ar);
    // The edit window, without its system window.
    void MakeWindow();
    // Makes the system window on the canvas when there is none yet: an object gets it when it is
    // first shown or asked for it, not when its course is read. True when there is one.
    bool EnsureWindow();

    kv::LinkList m_links;
    CString m_fontFace;
    int m_fontSize = 0;
    COLORREF m_fontColour = 0;
    int m_nextLinkNumber = 0;
    CScrollViewEx* m_parentView;
    CString m_rtfFile;
    kv::TextEffects m_effects;
    kv::TextboxFrame m_frame;
    BOOL m_speechBubble = FALSE;
    int m_bubbleShape = 0;
    int m_bubbleSizes[8] = {};
    kv::TextCorners m_corners;
    BOOL m_readsClassicRecord = FALSE;
    kv::rtf::RichTextControl m_control;
    // After the control, so the window that shows it goes first.
    std::unique_ptr<kv::Textbox2Window> m_pWindow;
};
