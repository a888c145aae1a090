// The places of the standard parts of a course page (navigation buttons, bars, progress bar,
// timer, logo, course and banner names, the boxes of question and activity screens), from the
// theme's button sets and interface controls, the course size and the course options. A part
// the author moved on the background screen keeps its place while the page size stays the one
// the background was last laid out for.
#pragma once

#include "platform/base/core/Geometry.h"

#include <vector>

class ButtonFromXML;
class CComponentBase;
class CKestrovaDoc;

namespace kv::editor {
class TextMeasurer;

// Part codes of the page elements (navigation buttons use their action codes).
enum ElementCode : int {
    kElemNext = 0,
    kElemBack = 1,
    kElemQuit = 2,
    kElemHelp = 3,
    kElemMenu = 4,
    kElemGlossary = 5,
    kElemOutline = 6,
    kElemShrink = 7,
    kElemGrow = 8,
    kElemTopBar = 10,
    kElemNavigationBar = 11,
    kElemPage = 12,
    kElemProgressBar = 13,
    kElemTimer = 14,
    kElemLogo = 15,
    kElemCourseName = 16,
    kElemBanner = 17,
    kElemQuestionBar = 20,
    kElemTopPanelShort = 21,
    kElemTopPanel = 22,
    kElemBottomPanel = 23,
    kElemDone = 24,
    kElemTileRow1 = 25,
    kElemTileRow2 = 26,
    kElemQuestionContent = 27,
    kElemActivityContent = 28,
    kElemActivityContent2 = 29,
    kElemSundryButton = 30,
    kElemSearch = 32,
};

// The Edit view's record of the last background layout.
struct BackgroundLayoutState {
    int width = 0;
    int height = 0;
    BOOL reset = TRUE;
};

class ElementLayout {
public:
    // The page size is the application's course page size when the layout is made.
    ElementLayout(CKestrovaDoc& doc, TextMeasurer& measurer, const BackgroundLayoutState& state);

    // Writes the rectangles of the 14 entries of the document's button table.
    void LayoutNavButtons();
    // The rectangle of a part; old holds the background screen's previous objects (may be empty).
    // Empty when the part has no place or a theme button set is missing.
    CRect GetElementRect(const std::vector<CComponentBase*>& old, int code);

private:
    CRect OldRect(const std::vector<CComponentBase*>& old, int code) const;
    CRect Compacted(int code, const CRect& old) const;
    CRect Bar(int code, const CRect& old);
    CRect ProgressBar(const std::vector<CComponentBase*>& old, const CRect& oldRect);
    CRect Timer(const CRect& old) const;
    CRect CourseName(const CRect& old) const;
    CRect Banner(const CRect& old) const;
    CRect QuestionBox(int code) const;
    CRect ContentArea(int code) const;
    CRect Done(const std::vector<CComponentBase*>& old, const CRect& oldRect);
    CRect SundryButton(const std::vector<CComponentBase*>& old, const CRect& oldRect);
    CRect ScaledSundryButton(const ButtonFromXML& b, float topScale) const;
    CRect PutOnPage(CRect r) const;
    bool Swapped() const;
    bool ShrinkShown() const;
    // Left, top, width, height of an interface control for the navigation-button size; false
    // without the control.
    bool Control(int type, int orientation, int layout, int out[4]) const;

    CKestrovaDoc& m_doc;
    TextMeasurer& m_measurer;
    BackgroundLayoutState m_state;
    int m_w;
    int m_h;
    float m_ws;
    float m_hs;
    float m_s;
};
} // namespace kv::editor
