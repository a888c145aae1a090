// New page objects with their default look: pictures, the three kinds of text box, speech
// bubbles, shapes, tables and the main menu's topic objects. The builders without a screen
// argument work on the Edit view's current screen and do nothing without one; each puts its
// object on top of the screen.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

class CComponentBase;
class CKestrovaDoc;
class CMetaMPage;

namespace kv {
// (m, t, m + trunc(s x 484), t + trunc(s x 300)): new text boxes, HTML text boxes, speech bubbles
// and dialog tables.
CRect DefaultInsertRect();

// The Add table dialog's settings, in its order.
struct TableSettings {
    int TableBorder = 1;
    int CellBorder = 1;
    int CellPadding = 5;
    COLORREF TableBackground = RGB(255, 255, 255);
    CString Summary;
    int HeaderCells = 0; // 0 none, 1 left, 2 top, 3 both
    BOOL SetColours = FALSE;
    COLORREF HeaderBackground = RGB(255, 255, 255);
    BOOL OldStyleBorders = TRUE;
    COLORREF TableBorderColour = 0;
    COLORREF CellBorderColour = 0;
};

// The picture fitted into the default box of the size class and centred in it; the box sits at
// the default point, or at the drop point kept inside the page and the margins.
void InsertImageComponent(CKestrovaDoc& doc, const CString& file, const CString& altText, int sizeClass,
                          const CString& titleText, BOOL border, int borderStyle,
                          const CPoint* dropPoint = nullptr);
void InsertClassicTextbox(CKestrovaDoc& doc);
void InsertTextbox(CKestrovaDoc& doc);
void InsertSpeechBubble(CKestrovaDoc& doc, int shape);
// A text box on the rich-text control holding a table; nullptr without a current screen.
CComponentBase* InsertTextbox2Component(CKestrovaDoc& doc, int rows, int columns, const CPoint& topLeft);
void InsertHTMLEditorComponent(CKestrovaDoc& doc);
void AddRectangle(CKestrovaDoc& doc, const CRect& rect);
void AddLine(CKestrovaDoc& doc, const CPoint& start, const CPoint& end);
void AddEllipse(CKestrovaDoc& doc, const CRect& rect);
void InsertTable(CKestrovaDoc& doc, int rows, int columns, const TableSettings& settings);
void InsertTableAt(CKestrovaDoc& doc, int rows, int columns, const CRect& rect);
// The table of the screen builders: the default settings, the next cell-file base, the main body
// font, at the rectangle; not yet on a screen.
CComponentBase* MakeDefaultTable(CKestrovaDoc& doc, int rows, int columns, const CRect& rect);

// The main menu's topic objects on a given screen (nothing for a null screen); each returns the
// object put on the screen, or null.
CComponentBase* InsertTopicImageComponent(CKestrovaDoc& doc, CMetaMPage* screen, const CString& topicName,
                                          int targetScreen, const CString& labelText, const CRect& rect);
CComponentBase* InsertTopicLabelComponent(CKestrovaDoc& doc, CMetaMPage* screen, const CString& labelText,
                                          BOOL centred, const CRect& rect, int targetScreen, int topicIndex);
CComponentBase* InsertTopicCompleteImageComponent(CKestrovaDoc& doc, CMetaMPage* screen,
                                                  const CString& topicName, const CRect& rect,
                                                  int targetScreen, int topicIndex);
} // namespace kv
