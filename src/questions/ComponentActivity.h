// CComponentActivity: what the activity kinds share. An activity holds an editor panel for its
// whole life (the panel's window made when the object is first shown and given up on a screen left
// long ago), covers the current page, fills its publish snippet from a template under
// source/PlaceHolderText/media/activities/ and, for five kinds, writes a data file that its
// published player reads.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "questions/ComponentPanel.h"

#include <memory>

namespace kv {
// The instruction text as the players take it: '&' -> "and", '\'' -> "&#39;", '"' -> "&#34;",
// ' ' -> "%20".
CString EncodeInstruction(const CString& text);
// "on" for a non-zero flag, "off" for zero.
const char16_t* OnOff(BOOL flag);
// Writes a data file: nothing (an empty file) for empty text, else the UTF-8 byte-order mark and
// the text in UTF-8. FALSE when the file cannot be written.
BOOL WriteActivityDataFile(const CString& path, const CString& text);
// The dialog resource of an activity kind's panel (0 for other codes).
UINT ActivityPanelResource(int typeCode);
} // namespace kv

class CComponentActivity : public CComponentBase, public kv::ValidityRole {
    DECLARE_DYNAMIC(CComponentActivity)

public:
    ~CComponentActivity() override;

    void SetPosition(const RECT& rect, BOOL repaint) override;
    // Shows the panel, except while the screen is in composition mode.
    void Show() override;
    // Hides the panel; it keeps its values.
    void Hide() override;
    // Gives the panel's window up, its values taken first and what the object does not keep handed
    // to the new panel; a panel with a field the exchange would refuse stays.
    void ReleaseWindow() override;
    CWnd* GetWnd() override;
    // The activity placeholder, drawn by the panel.
    void Draw(CDC* dc) override;
    void DrawPreview(CDC* dc);

    void SetValid(BOOL valid, BOOL notify);
    BOOL IsValid() const override { return m_bValid; }

    // Fills the snippet from the kind's template into out (which the publisher passes empty).
    void GenerateHTML(CString& out);
    // Replaces the kind's placeholders in a template text.
    virtual void ReplacePlaceholders(CString& text) = 0;

    const CString& GetDataFilePath() const { return m_strDataFile; }
    kv::ComponentPanel* GetPanel() const { return m_pPanel.get(); }
    CScrollViewEx* GetParentView() const { return m_pParentView; }

protected:
    // parentView is nullptr for the default constructor; the panel's window is made on the first
    // show, as a child of the view's canvas (or of the Edit view's without a view).
    CComponentActivity(int typeCode, CScrollViewEx* parentView);

    // The template's name under source/PlaceHolderText/media/activities/.
    virtual CString GetTemplateName() const = 0;
    // Its path under source/PlaceHolderText/.
    virtual CString GetTemplatePath() const { return u"media/activities/" + GetTemplateName(); }
    // The compose style of the picture that gives the player's area (28; 29 for the memory).
    virtual int GetHeadingStyle() const;
    // <~left~>, <~top~>, <~width~> and <~height~>: the heading picture's rectangle, or
    // (left - 218, top + 5, width + 218, height - 5) of the object when the screen has none.
    void ReplaceAreaPlaceholders(CString& text) const;

    // Storing begins with UpdateData TRUE and the frame; loading reads the rectangle and replaces
    // it by the page's.
    void StoreActivityFrame(CArchive& ar);
    void LoadActivityFrame(CArchive& ar);
    void EndLoad();
    // With a panel window the panel carries the values (kv::ComponentPanel::ExchangeData); FALSE
    // without.
    bool ExchangeWithPanel(BOOL fromPanel);
    bool HasPanelWindow() const;
    // Makes the panel's window, placed and filled from the members, unless it exists; false
    // without a panel or when the window cannot be made.
    bool MakePanelWindow();
    // The page rectangle (0, 0, page width, page height).
    static CRect PageRect();

    BOOL m_bValid = FALSE;
    CString m_strDataFile;
    CScrollViewEx* m_pParentView;
    std::unique_ptr<kv::ComponentPanel> m_pPanel;
};
