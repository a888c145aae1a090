// The Fonts sheet: one page per kind of course text (main body, course name, glossary, banner,
// footer), each over a FontPagePresenter.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/controls/FontFaceCombo.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "settingsview/PresenterControls.h"

class CKestrovaDoc;

namespace kv::settings {
class FontPagePresenter;
}

class CPropPageFonts : public CPropertyPage {
public:
    CPropPageFonts();
    void SetDocument(CKestrovaDoc* doc) { m_pDoc = doc; }
    // The kind of text the page edits (fontPageType); set before the page is created.
    void SetPageType(int kind);
    void LoadFromDocument();
    kv::settings::FontPagePresenter* Fonts() const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void ShowState();
    void RebuildSample();

    CKestrovaDoc* m_pDoc = nullptr;
    int m_kind = 0;
    kv::settings::PresenterControls m_controls;
    CFontFaceComboBox m_faces;
    CMFCColorButton m_colour;
    CFont m_sampleFont;
    CBrush m_white;
    CBrush m_face;
    DECLARE_MESSAGE_MAP()
};

// The course-name, glossary, banner and footer pages.
class CPropPageFonts2 : public CPropPageFonts {};
class CPropPageFonts4 : public CPropPageFonts {};
class CPropPageFonts5 : public CPropPageFonts {};
class CPropPageFonts6 : public CPropPageFonts {};

class CPropertySheetFonts : public CMFCPropertySheet {
public:
    CPropertySheetFonts(CKestrovaDoc* doc, CWnd* parent);
    // Every page reloads: main body, course name, glossary, banner, footer.
    void LoadFromDocument();
    BOOL OnInitDialog() override;

    CPropPageFonts m_mainBody;
    CPropPageFonts2 m_courseName;
    CPropPageFonts4 m_glossary;
    CPropPageFonts5 m_banner;
    CPropPageFonts6 m_footer;
};
