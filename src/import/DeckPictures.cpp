// Slide pictures, lines and slide images: shape pictures written as PNG files from the transfer
// buffer, lines between the corners their flips give, and whole slides fitted around the bars.
#include "import/PPT2KVDirect.h"

#include "document/KestrovaDoc.h"
#include "document/builders/BuilderSupport.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentLine.h"
#include "platform/image/CxImage.h"
#include "platform/office/DeckApplication.h"
#include "platform/office/DeckDocument.h"
#include "shell/CoursePage.h"
#include "shell/ImageFiles.h"
#include "shell/Scaling.h"

// Returns a new picture component, or null once the shape has been noted through LeaveOut. The
// counter moves on before anything can fail, and AddSlideImage shares it, so a failed shape leaves
// a gap in the numbers instead of a file name used twice.
CComponentBase* CPPT2KVDirect::AddPictureShape(const kv::office::DeckShape& shape) {
    ++m_nPictureCounter;
    const CString path =
        CString::Formatted(u"%s/%s_Image_%d.png", m_strPictureFolder, m_strDeckName, m_nPictureCounter);
    const float s = kv::GetMaxScale();
    kv::office::TransferBuffer& buffer = kv::office::TheTransferBuffer();
    // The transfer buffer is shared, so it is emptied before and after use; a picture left from an
    // earlier shape could otherwise be taken for this one.
    buffer.Clear();
    CString error;
    if (m_pDeck == nullptr) {
        error = u"no deck is open";
    } else if (m_pDeck->CopyShape(m_nShapeSlide, shape, s, buffer, error) && !SaveClipboardPicture(path)) {
        error = u"its picture cannot be written";
    }
    buffer.Clear();
    if (!error.IsEmpty()) {
        LeaveOut(CString::Formatted(u"shape \"%s\"", shape.name), error);
        return nullptr;
    }
    auto* picture = new CComponentImage(kv::builders::Canvas());
    // Offset and size are scaled and cut to whole pixels separately. At scale 1.5, left 10.5 gives
    // 15 and width 21 gives 31, so the right edge is 46.
    const int left = static_cast<int>(s * shape.left);
    const int top = static_cast<int>(s * shape.top);
    picture->SetPosition(
        CRect(left, top, left + static_cast<int>(s * shape.width), top + static_cast<int>(s * shape.height)),
        TRUE);
    picture->SetImageFile(path);
    // The text drawn into the shape's picture is its alternative text, for screen readers and
    // the course search.
    if (shape.hasTextFrame) {
        picture->SetAltText(DeckAlternativeText(shape.text));
    }
    return picture;
}

// Joins the runs of a line as they are, trims the line, and puts one space between lines. Blank
// lines add nothing: "Sales ", " " and "2020" give "Sales 2020".
CString DeckAlternativeText(const kv::office::DeckText& text) {
    CString out;
    for (const kv::office::DeckParagraph& para : text.paragraphs) {
        for (const kv::office::DeckLineOfText& line : para.lines) {
            CString words;
            for (const kv::office::DeckRun& run : line.runs) {
                words += run.text;
            }
            words.Trim();
            if (!words.IsEmpty()) {
                out += out.IsEmpty() ? words : u" " + words;
            }
        }
    }
    return out;
}

// The slide number comes from m_nShapeSlide, which must already name the slide being built when
// this is called.
void CPPT2KVDirect::LeaveOut(const CString& what, const CString& why) {
    m_leftOut.push_back(CString::Formatted(u"Slide %d: %s (%s)", m_nShapeSlide, what, why));
}

// Each check runs only if the one before it passed. The last one reads the size back from the
// written file, so a file that cannot be read as an image counts as not saved. An empty buffer
// gives FALSE, and the buffer is cleared on either result.
BOOL CPPT2KVDirect::SaveClipboardPicture(const CString& path) {
    kv::office::TransferBuffer& buffer = kv::office::TheTransferBuffer();
    bool saved = false;
    if (!buffer.picture.empty()) {
        CxImage image;
        saved = image.Decode(reinterpret_cast<const BYTE*>(buffer.picture.data()), buffer.picture.size()) &&
                image.IsValid() && image.Save(path, CXIMAGE_FORMAT_PNG) && kv::GetImageFileSize(path).cx > 0;
    }
    buffer.Clear();
    return saved ? TRUE : FALSE;
}

CComponentBase* CPPT2KVDirect::AddLineShape(const kv::office::DeckShape& shape) {
    const float s = kv::GetMaxScale();
    const int left = static_cast<int>(s * shape.left);
    const int top = static_cast<int>(s * shape.top);
    const int right = left + static_cast<int>(s * shape.width);
    const int bottom = top + static_cast<int>(s * shape.height);
    // The flips say which corners the line joins.
    const POINT start{shape.flipH ? right : left, shape.flipV ? bottom : top};
    // For a box from 10,20 to 110,70, flipH alone joins 110,20 to 10,70. Both flips together give
    // the same line as none, with start and end exchanged.
    const POINT end{shape.flipH ? left : right, shape.flipV ? top : bottom};
    auto* line = new CComponentLine(kv::builders::Canvas());
    line->SetPoints(start, end, TRUE);
    line->SetLineColour(shape.line.colour);
    line->SetLineWidth(static_cast<int>(shape.line.weight));
    return line;
}

CComponentBase* CPPT2KVDirect::AddSlideImage(const kv::office::DeckSlide& slide) {
    ++m_nPictureCounter;
    const CString path =
        CString::Formatted(u"%s/%s_Slide_%d.png", m_strPictureFolder, m_strDeckName, m_nPictureCounter);
    const int width = static_cast<int>(m_fDeckWidth);
    const int height = static_cast<int>(m_fDeckHeight);
    CString error;
    // Without an open deck a picture already at the path is taken.
    if ((m_pDeck == nullptr || m_pDeck->ExportSlide(slide.number, path, width, height, error)) &&
        kv::GetImageFileSize(path).cx <= 0) {
        error = u"its picture cannot be read";
    }
    if (!error.IsEmpty()) {
        LeaveOut(u"the slide's picture", error);
        return nullptr;
    }
    auto* picture = new CComponentImage(kv::builders::Canvas());
    // The place follows from the pixel size of the file on disk, so the picture must be written
    // before this point.
    picture->SetPosition(SlidePictureRect(*m_pDoc, kv::GetImageFileSize(path)), TRUE);
    picture->SetImageFile(path);
    return picture;
}

// Fits the size into the page less its visible bars, closes small gaps, then centres the result in
// the space the bars leave.
CRect SlidePictureRect(const CKestrovaDoc& doc, const CSize& size) {
    const float s = kv::GetMaxScale();
    const int W = kv::GetCoursePageWidth();
    const int H = kv::GetCoursePageHeight();
    const BOOL hideTop = doc.HideTopBar;
    const BOOL hideNav = doc.HideNavigationBar;
    const BOOL swap = doc.SwapTopAndNavigationBars;
    // Each visible bar takes 60 scaled units: 120 for both, 60 for one, nothing when both are
    // hidden.
    const int reserved = !hideTop && !hideNav ? static_cast<int>(120 * s)
                         : hideTop && hideNav ? 0
                                              : static_cast<int>(60 * s);
    CSize fitted;
    float ratio = 1;
    if (!kv::ScaleSizeToFit(CSize(W, H - reserved), size, fitted, ratio, FALSE)) {
        fitted = size;
    }
    int w = fitted.cx;
    int h = fitted.cy;
    // A gap of at most 8 is closed by stretching to the full page. With W 1000, a width of 994
    // becomes 1000, while 991 stays and starts at x 4. The height is compared with the whole page,
    // not with the area between the bars.
    if (W - w <= 8) {
        w = W;
    }
    if (H - h <= 8) {
        h = H;
    }
    int y = 0;
    // Bars of equal height at top and bottom cancel out, so the middle of the page is also the
    // middle between them.
    if (!hideTop && !hideNav) {
        y = (H - h) / 2;
    } else if (hideTop && hideNav) {
        // Both bars hidden: centred on the page.
        y = (H - h) / 2;
    } else if ((!hideTop && hideNav && !swap) || (hideTop && !hideNav && swap)) {
        // The one visible bar is at the top here, so the centre moves down by half its height.
        // With H 600, scale 1 and h 500, y is 50 + 30 = 80, which leaves 20 above and below.
        y = static_cast<int>((H - h) / 2 + 30 * s);
    } else {
        // The one visible bar is at the bottom: the same numbers give (600 - 60 - 500) / 2 = 20.
        y = static_cast<int>((H - 60 * s - h) * 0.5);
    }
    const int x = (W - w) / 2;
    return CRect(x, y, x + w, y + h);
}
