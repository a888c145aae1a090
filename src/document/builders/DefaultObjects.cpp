/*
 * Creates the objects that the insert commands and topic builders place on a screen. The insert
 * functions for the current screen stop when there is none, scroll the canvas to its origin, build
 * and set up the object, then add it, mark the course changed and show the screen again. The topic
 * functions work on a screen given by the caller and mark just its thumbnail. Text-bearing objects
 * draw their file numbers from one counter in the document, and an object that a screen refuses is
 * deleted, so a pointer is good only after a successful add.
 */
#include "document/builders/DefaultObjects.h"

#include "document/KestrovaDoc.h"
#include "document/builders/BuilderSupport.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/ComponentTopicLabel.h"
#include "platform/base/files/Path.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"
#include "shell/ImageFiles.h"
#include "shell/Scaling.h"
#include "shell/ThemePaths.h"

namespace kv {
namespace {
float PageScale() {
    return kv::GetAppState().m_fPageScale;
}

// Puts the object on top of the screen; the course has changed (an empty new object too) and the
// screen's thumbnail is to be drawn again.
bool AddAsChange(CKestrovaDoc& doc, CMetaMPage* screen, CComponentBase* object) {
    // On failure the object has already been deleted, so callers must return without touching it.
    // The thumbnail and the modified flag are then left alone.
    if (!builders::AddToScreen(screen, object)) {
        return false;
    }
    screen->SetThumbDirty(1);
    doc.SetModifiedFlag(TRUE);
    return true;
}

// Appends the object on top of the screen and shows the screen again.
void AppendAndRefresh(CKestrovaDoc& doc, CMetaMPage* screen, CComponentBase* object) {
    if (AddAsChange(doc, screen, object)) {
        screen->ShowComponents();
    }
}

// The box must be on the screen before it is brought to the top, and the refresh comes last so
// that it shows the final order and caret.
void FinishTextbox(CKestrovaDoc& doc, CMetaMPage* screen, CComponentBase* box) {
    if (!AddAsChange(doc, screen, box)) {
        return;
    }
    builders::CaretToStart(box);
    screen->BringToTop(box);
    screen->ShowComponents();
}

void InsertStandardTextbox(CKestrovaDoc& doc, bool classic) {
    // The screen is looked up before the box is made, so a call without a current screen uses up
    // no text-file number.
    CMetaMPage* screen = builders::CurrentScreen();
    if (screen == nullptr) {
        return;
    }
    builders::ScrollCanvasToOrigin();
    CComponentBase* box = builders::MakeTextbox(doc, DefaultInsertRect(), true, classic);
    FinishTextbox(doc, screen, box);
}

// Shape must be constructible from the canvas and offer SetPosition. The rectangle is used as
// given, with no clamping to the page.
template <class Shape> void InsertShape(CKestrovaDoc& doc, const CRect& rect) {
    CMetaMPage* screen = builders::CurrentScreen();
    if (screen == nullptr) {
        return;
    }
    builders::ScrollCanvasToOrigin();
    auto* shape = new Shape(builders::Canvas());
    shape->SetPosition(rect, TRUE);
    AppendAndRefresh(doc, screen, shape);
}

CComponentTable* NewTable(CKestrovaDoc& doc, int rows, int columns, const TableSettings& s,
                          const CRect& rect) {
    auto* table =
        new CComponentTable(builders::Canvas(), rows, columns, s.TableBorder, s.CellBorder, s.CellPadding,
                            s.TableBackground, s.Summary, s.HeaderCells, s.SetColours, s.HeaderBackground,
                            s.OldStyleBorders, s.TableBorderColour, s.CellBorderColour);
    // One number serves the whole table as the base of its cell file names: with the counter at 12
    // the base is t12, and the next text box gets tb13.rtf.
    table->SetCellFileBase(builders::CellFileBase(builders::TakeTextFileNumber(doc)));
    table->SetPosition(rect, TRUE);
    table->SetDefaultFont(builders::MainFontFace(doc), builders::MainFontPoints(doc),
                          builders::MainFontColour(doc));
    return table;
}
} // namespace

CRect DefaultInsertRect() {
    const int m = kv::ScaleX36();
    const int t = kv::ScaleY60Plus32();
    const float s = PageScale();
    // The margins come already scaled, while the size is scaled here and cut to whole pixels. At
    // scale 1.0 the rectangle is 484 by 300, at 0.75 it is 363 by 225.
    return CRect(m, t, m + static_cast<int>(s * 484), t + static_cast<int>(s * 300));
}

void InsertImageComponent(CKestrovaDoc& doc, const CString& file, const CString& altText, int sizeClass,
                          const CString& titleText, BOOL border, int borderStyle, const CPoint* dropPoint) {
    CMetaMPage* screen = builders::CurrentScreen();
    if (screen == nullptr) {
        return;
    }
    // This is the box the picture must fit into, chosen by size class; the picture's own size is
    // read from its file further down.
    const int W = kv::GetScaledDefaultWidth(sizeClass);
    const int H = kv::GetScaledDefaultHeight(sizeClass);
    builders::ScrollCanvasToOrigin();
    auto* picture = new CComponentImage(builders::Canvas());
    picture->SetBorder(border);
    picture->SetBorderStyle(borderStyle);
    picture->SetImageFile(file);
    picture->SetAltText(altText);
    picture->SetTitleText(titleText);
    const CSize size = kv::GetImageFileSize(file);

    const int m = kv::ScaleX36();
    const int t = kv::ScaleY60Plus32();
    int x = m;
    int y = t;
    if (dropPoint != nullptr) {
        x = dropPoint->x;
        y = dropPoint->y;
        // The order of the limits matters. The left and top margins are applied first and the page
        // edges last, so a box too large for the space keeps its right or bottom edge on the page
        // and may cross the margin. On a page 1000 wide, a box 300 wide dropped at 900 moves to
        // 700.
        if (x < m) {
            x = m;
        }
        if (y < t) {
            y = t;
        }
        if (x + W > kv::GetCoursePageWidth()) {
            x = kv::GetCoursePageWidth() - W;
        }
        if (y + H > kv::GetCoursePageHeight()) {
            y = kv::GetCoursePageHeight() - H;
        }
    }
    CSize fitted;
    float scale = 1.0f;
    // Fits the picture's size into the W by H box; the result in fitted sets the final rectangle,
    // and the scale it also returns is not needed here.
    kv::ScaleSizeToFit(CSize(W, H), size, fitted, scale, FALSE);
    // The fitted picture is centred in the box, not put at its corner. With x 100 and W 300 the
    // centre is 250, so a picture fitted to 200 wide runs from 150 to 350. Halves are cut to whole
    // pixels, so a fitted width of 201 gives a rectangle 200 wide.
    const int cx = (2 * x + W) / 2;
    const int cy = (2 * y + H) / 2;
    picture->SetPosition(
        CRect(cx - fitted.cx / 2, cy - fitted.cy / 2, cx + fitted.cx / 2, cy + fitted.cy / 2), TRUE);
    AppendAndRefresh(doc, screen, picture);
}

void InsertClassicTextbox(CKestrovaDoc& doc) {
    InsertStandardTextbox(doc, true);
}

void InsertTextbox(CKestrovaDoc& doc) {
    InsertStandardTextbox(doc, false);
}

void InsertSpeechBubble(CKestrovaDoc& doc, int shape) {
    CMetaMPage* screen = builders::CurrentScreen();
    if (screen == nullptr) {
        return;
    }
    builders::ScrollCanvasToOrigin();
    auto* box = new CComponentTextbox2(builders::Canvas());
    // One rectangle is kept for both the border and the position, so the bubble's frame is shaped
    // for the place it will take.
    const CRect rect = DefaultInsertRect();
    box->SetSpeechBubble(TRUE, shape);
    // The rounded, filled, solid frame of a bubble from the start, as a change of shape gives it.
    box->ApplyBorder(TRUE, shape, rect);
    box->SetPosition(rect, TRUE);
    box->SetDefaultFont(builders::MainFontFace(doc), builders::MainFontPoints(doc),
                        builders::MainFontColour(doc));
    box->SetRtfFile(builders::TextFileName(builders::TakeTextFileNumber(doc)));
    // The white background is written to the frame after ApplyBorder, so it holds whatever that
    // call left there.
    box->Frame().backColour = RGB(255, 255, 255);
    box->Frame().backgroundOn = TRUE;
    // The placeholder follows the default font and the file name, the same order as for a standard
    // text box.
    builders::PutText(box, builders::kPlaceholderText);
    FinishTextbox(doc, screen, box);
}

// Makes a text box that holds a table of the given size. The returned box belongs to the screen;
// the result is null without a current screen or when the screen refuses the box.
CComponentBase* InsertTextbox2Component(CKestrovaDoc& doc, int rows, int columns, const CPoint& topLeft) {
    CMetaMPage* screen = builders::CurrentScreen();
    if (screen == nullptr) {
        return nullptr;
    }
    builders::ScrollCanvasToOrigin();
    auto* box = new CComponentTextbox2(builders::Canvas());
    const int size = builders::MainFontPoints(doc);
    // The height is estimated from the font size: one line more than the rows, each two units
    // above the point size, plus five for each row. With 12 points and 3 rows that is 14 * 4 + 15
    // = 71. A font size that is not a number counts as 0 and gives 2 * 4 + 15 = 23.
    box->SetPosition(CRect(topLeft.x, topLeft.y, topLeft.x + static_cast<int>(PageScale() * 484),
                           topLeft.y + (size + 2) * (rows + 1) + 5 * rows),
                     TRUE);
    box->SetDefaultFont(builders::MainFontFace(doc), size, builders::MainFontColour(doc));
    box->SetRtfFile(builders::TextFileName(builders::TakeTextFileNumber(doc)));
    box->GetControl().InsertTable(rows, columns, -1, 10);
    if (!AddAsChange(doc, screen, box)) {
        return nullptr;
    }
    // Moves the caret out of the place where inserting the table left it, before the screen is
    // shown.
    box->GetControl().SetSelStart(0);
    screen->ShowComponents();
    return box;
}

void InsertHTMLEditorComponent(CKestrovaDoc& doc) {
    CMetaMPage* screen = builders::CurrentScreen();
    if (screen == nullptr) {
        return;
    }
    builders::ScrollCanvasToOrigin();
    auto* box = new CComponentHTMLEditor(builders::Canvas());
    // The name comes from the text boxes' counter, so the two kinds cannot receive the same
    // number.
    box->SetFileName(builders::TextFileName(builders::TakeTextFileNumber(doc)));
    box->SetHtml(CComponentHTMLEditor::kNewText);
    box->SetPosition(DefaultInsertRect(), TRUE);
    AppendAndRefresh(doc, screen, box);
}

void AddRectangle(CKestrovaDoc& doc, const CRect& rect) {
    InsertShape<CComponentRectangle>(doc, rect);
}

void AddEllipse(CKestrovaDoc& doc, const CRect& rect) {
    InsertShape<CComponentEllipse>(doc, rect);
}

void AddLine(CKestrovaDoc& doc, const CPoint& start, const CPoint& end) {
    CMetaMPage* screen = builders::CurrentScreen();
    if (screen == nullptr) {
        return;
    }
    builders::ScrollCanvasToOrigin();
    auto* line = new CComponentLine(builders::Canvas());
    // A line is set by its two end points in place of a rectangle, which keeps its direction.
    line->SetPoints(start, end, TRUE);
    AppendAndRefresh(doc, screen, line);
}

void InsertTable(CKestrovaDoc& doc, int rows, int columns, const TableSettings& settings) {
    CMetaMPage* screen = builders::CurrentScreen();
    if (screen == nullptr) {
        return;
    }
    builders::ScrollCanvasToOrigin();
    // The table is built inside the call, after the screen test, so its file number is taken only
    // when there is a screen to put it on.
    AppendAndRefresh(doc, screen, NewTable(doc, rows, columns, settings, DefaultInsertRect()));
}

void InsertTableAt(CKestrovaDoc& doc, int rows, int columns, const CRect& rect) {
    CMetaMPage* screen = builders::CurrentScreen();
    if (screen == nullptr) {
        return;
    }
    builders::ScrollCanvasToOrigin();
    // The rectangle is the caller's and the look comes from a default TableSettings.
    AppendAndRefresh(doc, screen, NewTable(doc, rows, columns, TableSettings(), rect));
}

// The table is on no screen yet, so the caller owns it and should pass it to AddToScreen or delete
// it. Its file number is already used up.
CComponentBase* MakeDefaultTable(CKestrovaDoc& doc, int rows, int columns, const CRect& rect) {
    return NewTable(doc, rows, columns, TableSettings(), rect);
}

// Adds a topic picture to the given screen, which need not be the current one. It neither sets the
// document's modified flag nor shows the screen again; a caller that wants either must do so
// itself.
CComponentBase* InsertTopicImageComponent(CKestrovaDoc& doc, CMetaMPage* screen, const CString& topicName,
                                          int targetScreen, const CString& labelText, const CRect& rect) {
    if (screen == nullptr) {
        return nullptr;
    }
    builders::ScrollCanvasToOrigin();
    auto* topic = new CComponentTopicImage(builders::Canvas());
    topic->SetPosition(rect, TRUE);
    // The menu picture is switched off before the topic name and label are set; otherwise the
    // object keeps its own default.
    if (doc.HideMainMenuImages) {
        topic->SetShowMenuImage(FALSE);
    }
    // The conversion to unsigned turns a negative number into a very large one, so -1 would not
    // arrive as -1.
    topic->SetTargetScreen(static_cast<unsigned int>(targetScreen));
    topic->SetTopicNameAndLabel(topicName, labelText);
    if (!builders::AddToScreen(screen, topic)) {
        return nullptr;
    }
    screen->SetThumbDirty(1);
    return topic;
}

// Makes a bordered label in bold text on the given screen. As with the topic picture, just the
// thumbnail is marked, and null means that there was no screen or that it refused the label.
CComponentBase* InsertTopicLabelComponent(CKestrovaDoc& doc, CMetaMPage* screen, const CString& labelText,
                                          BOOL centred, const CRect& rect, int targetScreen, int topicIndex) {
    if (screen == nullptr) {
        return nullptr;
    }
    builders::ScrollCanvasToOrigin();
    auto* label = new CComponentTopicLabel(builders::Canvas());
    label->SetTargetScreen(static_cast<unsigned int>(targetScreen));
    kv::TextboxFrame& frame = label->Frame();
    // The inner margin follows the page scale and is cut to whole pixels: 3 at scale 1.0, but 2 at
    // 0.75.
    const int margin = static_cast<int>(PageScale() * 3);
    for (int i = 0; i < 4; ++i) {
        frame.border[i] = 1;
        frame.margin[i] = margin;
    }
    frame.borderColour = 0;
    frame.borderStyle = u"solid";
    label->SetPosition(rect, TRUE);
    label->SetDefaultFont(builders::MainFontFace(doc), builders::MainFontPoints(doc),
                          builders::MainFontColour(doc));
    label->SetRtfFile(builders::TextFileName(builders::TakeTextFileNumber(doc)));
    builders::PutText(label, labelText);
    kv::rtf::RichEditModel& edit = label->GetEdit();
    // The text must be in place first, because the alignment and the bold format act on this
    // selection of the whole text.
    edit.SetSel(0, -1);
    if (centred) {
        label->SetAlignment(3);
    }
    CHARFORMAT2 bold{};
    bold.cbSize = sizeof bold;
    bold.dwMask = CFM_BOLD;
    bold.dwEffects = CFE_BOLD;
    edit.SetSelectionCharFormat(bold);
    // Collapses the selection to the start so that the label does not appear with its text
    // selected.
    edit.SetSel(0, 0);
    if (!builders::AddToScreen(screen, label)) {
        return nullptr;
    }
    // Done after the add, since the label has to be one of the screen's objects before it can be
    // moved to the top.
    screen->BringToTop(label);
    label->SetTopicNumber(topicIndex);
    screen->SetThumbDirty(1);
    return label;
}

// Adds the picture that shows a topic's completion state, taken from the course's main theme; a
// separate button or background theme has no effect on it.
CComponentBase* InsertTopicCompleteImageComponent(CKestrovaDoc& doc, CMetaMPage* screen,
                                                  const CString& topicName, const CRect& rect,
                                                  int targetScreen, int topicIndex) {
    if (screen == nullptr) {
        return nullptr;
    }
    builders::ScrollCanvasToOrigin();
    auto* status = new CComponentTopicTCImage(builders::Canvas());
    status->SetTargetScreen(static_cast<unsigned int>(targetScreen));
    status->SetPosition(rect, TRUE);
    const CString file = kv::InstalledThemeFile(doc.Theme, u"topic_complete.jpg");
    // A theme without this picture gives an empty path, which is passed on without being resolved;
    // the object is still created and added.
    const CString picture = file.IsEmpty() ? CString() : kv::ResolveExistingPath(file);
    status->SetTopicNameAndStatusImage(topicName, picture);
    status->SetTopicNumber(topicIndex);
    if (!builders::AddToScreen(screen, status)) {
        return nullptr;
    }
    screen->SetThumbDirty(1);
    return status;
}
} // namespace kv
