// Decks read directly: every slide becomes one screen of the course and every speaker-notes text
// a further screen, with page objects built from the slide's shapes (text boxes on the rich-text
// control, tables in text boxes, pictures and lines), or with each slide as one picture when the
// course imports decks as images. One CPPT2KVDirect serves one deck: construct it with the
// course, ask IsDirectImportAvailable, call ImportPresentation once, destroy it.
//
// The shape builders take the deck layer's shapes (platform/office/DeckDocument.h) and return a
// new page object not yet on a screen, or null; the run adds them. AddPictureShape and
// AddSlideImage draw through the open deck (m_pDeck); without one their objects point at no file.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <memory>
#include <vector>

class CComponentBase;
class CComponentTextbox2;
class CKestrovaDoc;
class CMetaMPage;

namespace kv::office {
class DeckApplication;
class DeckPresentation;
struct DeckParagraph;
struct DeckRun;
struct DeckShape;
struct DeckSlide;
struct DeckText;
} // namespace kv::office

// The text box's numbering format of a numbered-bullet style: 4 lower-case letters, 5 upper-case
// letters, 6 upper-case Roman, 7 lower-case Roman, 3 Arabic (and every other style).
int NumberingFormatFromBulletStyle(int style);
// The last run of a text (null for none), and the box's default font from it (face, size at the
// page scale, colour; the box shows the size x 0.7).
const kv::office::DeckRun* DeckLastRun(const kv::office::DeckText& text);
void DeckSetDefaultFont(CComponentTextbox2& box, const kv::office::DeckRun* run);

// The words of a text (its lines joined by blanks), as a shape's picture's alternative text.
CString DeckAlternativeText(const kv::office::DeckText& text);

// Where a slide picture of that pixel size goes: fitted to the page between the bars the course
// shows (scaled up too), centred across, and placed down by the bars (centred when both are hidden).
CRect SlidePictureRect(const CKestrovaDoc& doc, const CSize& size);

class CPPT2KVDirect {
public:
    explicit CPPT2KVDirect(CKestrovaDoc* doc);
    virtual ~CPPT2KVDirect();
    CPPT2KVDirect(const CPPT2KVDirect&) = delete;
    CPPT2KVDirect& operator=(const CPPT2KVDirect&) = delete;

    // TRUE whenever the deck layer works (it reads .pptx itself); SetDirectImportAvailable(FALSE)
    // sends decks to the extractor path instead (tests).
    static BOOL IsDirectImportAvailable();
    static void SetDirectImportAvailable(BOOL available);

    // Imports the deck after the anchor (null: at the end of the main list); the last screen made,
    // or null when none was made. A deck that cannot be read is named in a message; the screens
    // made until then stay. The deck is closed and LibreOffice ended on every path.
    CMetaMPage* ImportPresentation(const CString& path, CMetaMPage* anchor);
    // TRUE when the last import could not read the deck (the reason has been shown).
    BOOL Failed() const { return m_bFailed; }

    CComponentBase* AddTextShape(const kv::office::DeckShape& shape);
    CComponentBase* AddNotesText(int slideNumber, const kv::office::DeckShape& shape);
    CComponentBase* AddTableShape(const kv::office::DeckShape& shape);
    // Null, with the shape named among the left-out ones, when its picture cannot be drawn or written.
    CComponentBase* AddPictureShape(const kv::office::DeckShape& shape);
    // Writes the transfer buffer's picture to the path as PNG; FALSE when it holds none or the
    // file cannot be written.
    BOOL SaveClipboardPicture(const CString& path);
    CComponentBase* AddLineShape(const kv::office::DeckShape& shape);
    CComponentBase* AddSlideImage(const kv::office::DeckSlide& slide);
    // "Slide N: shape "name" (why)" for each shape of the last import left out; a deck that was
    // read names them in one message at its end.
    const std::vector<CString>& LeftOutShapes() const { return m_leftOut; }
    CMetaMPage* CreateSlideScreen(int slideNumber, BOOL notes);
    // The move that centres a slide of that size (points) on the page at the scale: each
    // (page side - slide side x scale) / 2, truncated toward zero.
    static void SlideOffset(int pageWidth, int pageHeight, float slideWidth, float slideHeight, float scale,
                            int& dx, int& dy);
    // "<temporary folder>/<deck name cut at its first full stop, stripped>_images" (or "_slides"
    // when decks come in as images); created and emptied of its files.
    CString GetPictureFolder(const CString& path);

    // The run's state.
    CKestrovaDoc* m_pDoc;
    CMetaMPage* m_pAnchor = nullptr;
    CMetaMPage* m_pCurrentScreen = nullptr;
    std::vector<CMetaMPage*> m_screens;
    CString m_strPictureFolder; // ends without a separator
    int m_nPictureCounter = 0;
    CString m_strDeckName;
    // The open deck and the slide whose shapes are being built.
    kv::office::DeckPresentation* m_pDeck = nullptr;
    int m_nShapeSlide = 0;
    float m_fDeckWidth = 720;
    float m_fDeckHeight = 540;
    // Seconds LibreOffice took in the last run (its start when the run started it, loading and
    // converting the deck, drawing slides and shapes).
    double m_dConverterSeconds = 0;

private:
    void ShowNewScreen(CMetaMPage* screen);
    void ShowProgress(int slideNumber, int slideCount, double officeSeconds);
    void AddToCurrent(CComponentBase* object);
    void AppendRun(CComponentTextbox2& box, const kv::office::DeckParagraph& para,
                   const kv::office::DeckRun& run);
    void ApplyBullets(CComponentTextbox2& box, const kv::office::DeckParagraph& para);
    void FillCell(CComponentTextbox2& box, int table, int row, int column, const kv::office::DeckText& text);

    void LeaveOut(const CString& what, const CString& why);

    CMetaMPage* m_pShownScreen = nullptr;
    BOOL m_bFailed = FALSE;
    std::vector<CString> m_leftOut;
};
