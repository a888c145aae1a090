// CComponentLink (type 15): a one-line text link to a screen of the course or a named page.
#pragma once

#include "objects/ComponentRoles.h"
#include "objects/simple/WindowedComponent.h"

class CComponentLink : public CComponentWindowed, public kv::ScreenLinkRole, public kv::DefaultFontRole {
    DECLARE_SERIAL(CComponentLink)

public:
    CComponentLink();
    explicit CComponentLink(CScrollViewEx* parentView);

    // The caption; then UpdateData(FALSE), which fits the rectangle to it.
    void SetText(const CString& caption);
    const CString& GetText() const { return m_strCaption; }
    void SetTargetName(const CString& name) { m_strTargetName = name; }
    CString GetTargetName() const override { return m_strTargetName; }
    const CString& GetLinkTarget() const { return m_strTarget; }
    void SetLinkTarget(const CString& target) { m_strTarget = target; }
    void SetTargetScreen(kv::ComponentScreen* screen) override { m_pTargetScreen = screen; }
    kv::ComponentScreen* GetTargetScreen() const override { return m_pTargetScreen; }

    // The caption font: the point size at the screen's resolution, times the canvas zoom factor.
    void SetFont(const CString& face, int pointSize);
    const CString& GetFontFace() const { return m_strFontFace; }
    int GetFontHeight() const { return m_nFontHeight; }
    void SetDefaultFont(const CString& face, int pointSize, COLORREF colour) override;

    // Takes the left, top and right (and, while there is no window to measure the caption in, the
    // bottom); then UpdateData(FALSE).
    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL fromWindow) override;
    // The caption as the link window shows it.
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    // The anchor from link.txt: the rectangle's placeholders, <~caption~> (HTML text) and
    // <~target~> (a JavaScript string in an event attribute). targetScreenPage is the page the
    // publisher found for the target screen name; while the name is empty, or the publisher found
    // none, the link's own target is used.
    void GenerateHTML(CString& out, const CString& targetScreenPage);

private:
    CString m_strCaption;
    CString m_strTarget;
    CString m_strTargetName;
    kv::ComponentScreen* m_pTargetScreen = nullptr;
    CString m_strFontFace;
    int m_nFontHeight = 0;
};
