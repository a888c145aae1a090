// What every builder of the course document shares: the editing canvas, the current screen, new
// screens with the next id, the text-file counter, the main body font, the standard text box and
// the insertion rule of the screen lists.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

class CComponentBase;
class CKestrovaDoc;
class CMetaMPage;
class CScrollViewEx;

namespace kv::builders {
// The canvas that parents new objects (nullptr without an editor).
CScrollViewEx* Canvas();
// Scrolls the canvas to (0, 0) when there is one.
void ScrollCanvasToOrigin();
// The Edit view's current screen, or nullptr.
CMetaMPage* CurrentScreen();

// A new screen with the document's next screen id (the counter goes up by one).
CMetaMPage* NewScreen(CKestrovaDoc& doc, const CString& name, const CString& bannerName,
                      const CString& sourceDocument, int assessable, const CString& outlineKey, int type);
// The screen into a list by the screen after which it goes: the popup list after a popups-only
// folder, the glossary list after a glossary folder, else the main list (after may be null).
void InsertAfter(CKestrovaDoc& doc, CMetaMPage* screen, CMetaMPage* after);

// The next text-file number (the counter goes up by one) and the names made from it.
int TakeTextFileNumber(CKestrovaDoc& doc);
CString TextFileName(int number); // "tb%d.rtf"
CString CellFileBase(int number); // "t%d"

// The main body font: face, size in points (a text that is not a number gives 0), colour.
const CString& MainFontFace(const CKestrovaDoc& doc);
int MainFontPoints(const CKestrovaDoc& doc);
COLORREF MainFontColour(const CKestrovaDoc& doc);

inline constexpr const char16_t* kPlaceholderText = u"Click and add text.";

// The standard text box at a rectangle: a classic text box while KeepClassicTextboxes is set,
// else one on the rich-text control, with the main body font and the next text file; with
// placeholder it holds "Click and add text.". Not yet on a screen.
CComponentBase* MakeStandardTextbox(CKestrovaDoc& doc, const CRect& rect, bool placeholder);
// The same of the named kind.
CComponentBase* MakeTextbox(CKestrovaDoc& doc, const CRect& rect, bool placeholder, bool classic);
// Puts plain text into a text box of either kind: appended to a classic box, the whole text of a
// control box.
void PutText(CComponentBase* textbox, const CString& text);
// Selects the first line (up to the first line break) of a text box and makes it bold.
void MakeFirstLineBold(CComponentBase* textbox);
// Puts the caret at the start of a text box of either kind.
void CaretToStart(CComponentBase* textbox);

// Adds an object on top of a screen; an object the screen refuses is deleted. FALSE then.
BOOL AddToScreen(CMetaMPage* screen, CComponentBase* object);
} // namespace kv::builders
