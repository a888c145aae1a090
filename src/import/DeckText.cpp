// Slide text to text boxes on the rich-text control: the frame from the shape (rectangle, margins,
// outline, fill), the text appended run by run with its character format, bullets or numbering
// and alignment; notes texts as rich text pasted into a box of fixed size.
#include "import/PPT2KVDirect.h"

#include "document/KestrovaDoc.h"
#include "document/builders/BuilderSupport.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/office/DeckApplication.h"
#include "platform/rtf/RichTextControl.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

const kv::office::DeckRun* DeckLastRun(const kv::office::DeckText& text) {
    const kv::office::DeckRun* last = nullptr;
    for (const auto& p : text.paragraphs) {
        for (const auto& l : p.lines) {
            if (!l.runs.empty()) {
                last = &l.runs.back();
            }
        }
    }
    return last;
}

void DeckSetDefaultFont(CComponentTextbox2& box, const kv::office::DeckRun* run) {
    // Set once, before any text: the control's text in the old default format follows a new
    // default, which would undo the format of the runs before.
    if (run != nullptr) {
        box.SetDefaultFontImported(run->face, static_cast<int>(kv::GetMaxScale() * run->size), run->colour);
    }
}

int NumberingFormatFromBulletStyle(int style) {
    switch (style) {
    case 0:
    case 8:
    case 9:
        return 4;
    case 1:
    case 10:
    case 11:
        return 5;
    case 4:
    case 5:
    case 6:
        return 7;
    case 7:
    case 14:
    case 15:
        return 6;
    default:
        return 3;
    }
}

void CPPT2KVDirect::ApplyBullets(CComponentTextbox2& box, const kv::office::DeckParagraph& para) {
    using namespace kv::office;
    kv::rtf::RichTextControl& control = box.GetControl();
    const int level = std::max(1, para.indentLevel);
    switch (para.bullet.type) {
    case kDeckBulletNone:
        control.SetListType(kv::rtf::RichTextControl::kListNone);
        break;
    case kDeckBulletUnnumbered:
    case kDeckBulletPicture:
    case -2:
        if (para.bullet.visible) {
            control.SetListType(kv::rtf::RichTextControl::kListBullets);
            control.SetLeftIndent((level - 1) * 360);
        } else {
            // A hidden bullet: no list, also none carried over from the paragraph before.
            control.SetListType(kv::rtf::RichTextControl::kListNone);
        }
        break;
    case kDeckBulletNumbered:
        control.SetListType(kv::rtf::RichTextControl::kListNumbers);
        control.SetNumberingAttribute(1, NumberingFormatFromBulletStyle(para.bullet.style));
        control.SetLeftIndent((level - 1) * 360);
        break;
    default:
        break;
    }
}

void CPPT2KVDirect::AppendRun(CComponentTextbox2& box, const kv::office::DeckParagraph& para,
                              const kv::office::DeckRun& run) {
    using namespace kv::office;
    const float s = kv::GetMaxScale();
    kv::rtf::RichTextControl& control = box.GetControl();
    control.SetSelStart(-1);
    const long start = control.GetSelStart();
    control.SetSelectedText(run.text);
    const long end = control.GetSelStart();
    // The run's format on the run's text: the face, the size x 0.7 and the colour.
    const int size = static_cast<int>(s * run.size);
    control.SetFormatSelection(true);
    control.SetSelStart(start);
    control.SetSelLength(end - start);
    control.SetFontName(run.face);
    control.SetFontSize(size * 7 / 10);
    control.SetTextColor(run.colour);
    control.SetUnderline(run.underline ? 1 : 0);
    control.SetBold(run.bold ? 1 : 0);
    control.SetItalic(run.italic ? 1 : 0);
    ApplyBullets(box, para);
    switch (para.alignment) {
    case kDeckAlignLeft:
        box.AlignLeft();
        break;
    case kDeckAlignCentre:
        box.AlignCenter();
        break;
    case kDeckAlignRight:
        box.AlignRight();
        break;
    case kDeckAlignJustify:
        box.Justify();
        break;
    default:
        break; // distributed and the rest keep the alignment before
    }
    control.SetSelStart(-1);
    control.SetSelLength(0);
}

CComponentBase* CPPT2KVDirect::AddTextShape(const kv::office::DeckShape& shape) {
    // A placeholder that holds a table is built as a table.
    if (shape.hasTable) {
        return AddTableShape(shape);
    }
    if (!shape.hasTextFrame) {
        return AddPictureShape(shape);
    }
    const float s = kv::GetMaxScale();
    auto* box = new CComponentTextbox2(kv::builders::Canvas());
    box->SetRtfFile(kv::builders::TextFileName(kv::builders::TakeTextFileNumber(*m_pDoc)));
    const int left = static_cast<int>(s * shape.left);
    const int top = static_cast<int>(s * shape.top);
    const int width = static_cast<int>(s * shape.width);
    const int height = static_cast<int>(s * shape.height);
    const float grown = static_cast<float>(top + height) * 1.025f;
    CRect rect(left, top, left + width, static_cast<int>(grown));
    rect.InflateRect(5, 5);
    box->SetPosition(rect, TRUE);
    const kv::office::DeckText& text = shape.text;
    auto margin = [s](float points) {
        return static_cast<int>(static_cast<float>(static_cast<int>(points)) * s);
    };
    kv::rtf::RichTextControl& control = box->GetControl();
    // The default font as the last run leaves it.
    DeckSetDefaultFont(*box, DeckLastRun(text));
    control.SetSelStart(-1);
    for (std::size_t p = 0; p < text.paragraphs.size(); ++p) {
        const kv::office::DeckParagraph& para = text.paragraphs[p];
        for (std::size_t l = 0; l < para.lines.size(); ++l) {
            // A line break in the slide starts a new paragraph in the box.
            if (l > 0) {
                control.SetSelStart(-1);
                control.SetSelectedText(u"\n");
            }
            for (const kv::office::DeckRun& run : para.lines[l].runs) {
                AppendRun(*box, para, run);
            }
        }
        if (p + 1 < text.paragraphs.size()) {
            control.SetSelStart(-1);
            control.SetSelectedText(u"\n");
        }
    }
    kv::TextboxFrame& frame = box->Frame();
    frame.margin[0] = margin(text.marginLeft);
    frame.margin[1] = margin(text.marginRight);
    frame.margin[2] = margin(text.marginTop);
    frame.margin[3] = margin(text.marginBottom);
    if (shape.line.visible) {
        frame.borderStyle = u"solid";
        frame.borderColour = shape.line.colour;
        for (int& b : frame.border) {
            b = static_cast<int>(shape.line.weight);
        }
    }
    frame.backgroundOn = shape.fill.visible ? TRUE : FALSE;
    if (shape.fill.visible) {
        frame.backColour = shape.fill.colour;
        control.SetBackColor(shape.fill.colour);
    }
    box->SetPosition(rect, TRUE);
    return box;
}

CComponentBase* CPPT2KVDirect::AddNotesText(int slideNumber, const kv::office::DeckShape& shape) {
    if (!shape.hasTextFrame) {
        return nullptr;
    }
    const CString text = shape.text.Text();
    if (text.IsEmpty() || text == CString::Formatted(u"%d", slideNumber)) {
        return nullptr;
    }
    auto* box = new CComponentTextbox2(kv::builders::Canvas());
    box->SetRtfFile(kv::builders::TextFileName(kv::builders::TakeTextFileNumber(*m_pDoc)));
    const CRect rect(kv::ScaleX36(), kv::ScaleY60Plus32(), kv::GetCoursePageWidth() - kv::ScaleX36(),
                     kv::GetCoursePageHeight() - kv::ScaleY60Plus40());
    box->SetPosition(rect, TRUE);
    kv::office::TransferBuffer& buffer = kv::office::TheTransferBuffer();
    kv::office::DeckPresentation::CopyText(shape.text, buffer);
    kv::rtf::RichTextControl& control = box->GetControl();
    control.SetSelStart(0);
    control.Load(buffer.rtf.ToUtf8(), 5, true);
    buffer.Clear();
    return box;
}
