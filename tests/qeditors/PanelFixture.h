// Question panels on a window of their own: a question screen of a course, the panels registered
// with that window as their canvas, and an editor that records the tree and thumbnail refreshes
// with the question's flag at each.
#pragma once

#include "dialogs/DialogArtwork.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/EditorServices.h"
#include "platform/gfx/CGdiObject.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CComponentMultipleChoice;
class CComponentQuestion;
class CComponentTrueFalse;
class CMultipleChoiceWindow;
class CQuestionPanel;
class CRichEditCtrlEx;
class CTrueFalseWindow;

namespace kvtest {
class RecordingEditor : public kv::EditorServices {
public:
    CScrollViewEx* GetCanvas() override { return nullptr; }
    void ResetShownComponents() override {}
    void AddShownComponent(CComponentBase*) override {}
    void InvalidateCanvas() override {}
    void ScrollCanvasToOrigin() override {}
    void UpdateScreenTreeItem(kv::ComponentScreen* screen, BOOL valid) override;
    void UpdateThumb(kv::ComponentScreen* screen) override;
    // The question's flag when the tree and the thumbnail were refreshed, in order.
    std::vector<bool> treeValid;
    std::vector<bool> thumbValid;
    const CComponentQuestion* watched = nullptr;
};

// Each channel within tolerance (anti-aliased edges, the window system's rounding).
bool IsNear(COLORREF actual, COLORREF expected, int tolerance = 24);

// The canvas of the panels: records the mouse presses and the select-object messages it gets.
class RecordingCanvas : public CWnd {
public:
    std::vector<CPoint> presses;
    std::vector<LPARAM> selected;

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg LRESULT OnSelectObject(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The panel's preview over its client area against tests/qeditors/reference/<name>.png ("" when
// it matches).
std::string PreviewAgainstReference(CQuestionPanel& panel, const std::string& name);
// The edits whose selection is not collapsed, by their order in the list (empty when none).
std::vector<int> EditsWithSelection(std::initializer_list<CRichEditCtrlEx*> edits);

class PanelTest : public ArtworkGuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A question over the whole page of the screen, watched by the editor.
    void Place(CComponentQuestion* question);
    CComponentMultipleChoice* AddMultipleChoice();
    CComponentTrueFalse* AddTrueFalse();
    // Shows the question as the screen's Show does and answers its panel.
    CMultipleChoiceWindow* Show(CComponentMultipleChoice* question);
    CTrueFalseWindow* Show(CComponentTrueFalse* question);
    // Typing into a rich edit and leaving it for the Non-assessable box.
    void Type(CRichEditCtrlEx& edit, const CString& text);
    void Leave(CWnd& panel);
    void Click(CWnd& panel, int id);
    bool Enabled(CWnd& panel, int id);
    // The window as the screen shows it.
    COLORREF Pixel(CWnd& window, CPoint point);

    RecordingCanvas frame;
    CKestrovaDoc course;
    std::unique_ptr<CMetaMPage> screen;
    RecordingEditor editor;
    kv::EditorServices* previousEditor = nullptr;
};

} // namespace kvtest
