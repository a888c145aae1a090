// Slide tables to one table of the rich-text control in a text box: cells filled run by run with
// their format, bullets and alignment, then their visible borders and their fill.
#include "import/PPT2KVDirect.h"

#include "document/KestrovaDoc.h"
#include "document/builders/BuilderSupport.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/office/DeckDocument.h"
#include "platform/rtf/RichTextControl.h"
#include "shell/Scaling.h"

#include <cstdlib>

namespace {
// Each box holds a single table, so one fixed id is enough; InsertTable and the later cell calls
// must use the same one.
constexpr int kDeckTableId = 1;
// Cell attributes of the control: 4 background, 5 left, 6 top, 7 right, 8 bottom border.
constexpr int kDeckCellBackground = 4;
} // namespace

// Builds the cell's text a run at a time: caret to the end of the cell, insert, select from where
// the run began, format. Row and column count from 1. Line breaks and paragraph ends both become a
// newline.
void CPPT2KVDirect::FillCell(CComponentTextbox2& box, int table, int row, int column,
                             const kv::office::DeckText& text) {
    using namespace kv::office;
    kv::rtf::RichTextControl& control = box.GetControl();
    const float s = kv::GetMaxScale();
    bool first = true;
    // Works out the end of the cell anew on each call, because text inserted since the last call
    // has moved it. A cell text position of 11 and a length of 4 give 14. The returned position is
    // where the next run will begin.
    auto caretAtCellEnd = [&] {
        const long p =
            control.CellTextPosition(table, row, column) + control.CellTextLength(table, row, column) - 1;
        control.SetSelStart(p);
        control.SetSelLength(0);
        return p;
    };
    for (std::size_t pi = 0; pi < text.paragraphs.size(); ++pi) {
        const DeckParagraph& para = text.paragraphs[pi];
        for (std::size_t li = 0; li < para.lines.size(); ++li) {
            if (li > 0) {
                caretAtCellEnd();
                control.SetSelectedText(u"\n");
            }
            for (const DeckRun& run : para.lines[li].runs) {
                const long p = caretAtCellEnd();
                // The first run sets the cell's whole text, and later runs are inserted at the
                // caret. The flag covers the whole cell and not one paragraph, since setting the
                // text again would wipe the paragraphs before.
                if (first) {
                    control.SetCellText(table, row, column, run.text);
                    first = false;
                } else {
                    control.SetSelectedText(run.text);
                }
                control.SetSelStart(p);
                control.SetSelLength(control.CellTextLength(table, row, column));
                const int size = static_cast<int>(s * run.size);
                control.SetFormatSelection(true);
                control.SetFontName(run.face);
                // The size is cut to a whole number twice: 18 at scale 1.5 is 27, and 27 * 7 / 10
                // gives 18. AppendRun uses the same sum, so text in tables and in text boxes comes
                // out alike.
                control.SetFontSize(size * 7 / 10);
                control.SetTextColor(run.colour);
                ApplyBullets(box, para);
                control.SetUnderline(run.underline ? 1 : 0);
                control.SetBold(run.bold ? 1 : 0);
                control.SetItalic(run.italic ? 1 : 0);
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
                // Other alignments set nothing and leave the one in force.
                default:
                    break;
                }
            }
        }
        // No newline follows the last paragraph, which would leave an empty one at the end of the
        // cell.
        if (pi + 1 < text.paragraphs.size()) {
            caretAtCellEnd();
            control.SetSelectedText(u"\n");
        }
    }
}

// Returns a new box for the caller to place, or null when there is no table to build or the
// control refuses its size. The first checks come before a text file number is taken, so an empty
// table does not use one up.
CComponentBase* CPPT2KVDirect::AddTableShape(const kv::office::DeckShape& shape) {
    using namespace kv::office;
    if (!shape.hasTable) {
        return nullptr;
    }
    const int rows = static_cast<int>(shape.table.rows.size());
    const int columns = shape.table.ColumnCount();
    if (rows < 1 || columns < 1) {
        return nullptr;
    }
    const float s = kv::GetMaxScale();
    auto* box = new CComponentTextbox2(kv::builders::Canvas());
    box->SetRtfFile(kv::builders::TextFileName(kv::builders::TakeTextFileNumber(*m_pDoc)));
    const int left = static_cast<int>(s * shape.left);
    const int top = static_cast<int>(s * shape.top);
    const CRect rect(left, top, left + static_cast<int>(s * shape.width),
                     top + static_cast<int>(s * shape.height));
    box->SetPosition(rect, TRUE);
    // The starting size is the course's first font size, scaled. Text that is not a number reads
    // as 0 and is raised to 7 like any smaller size; "12" at scale 1.5 gives 18.
    int size =
        static_cast<int>(static_cast<float>(std::atoi(m_pDoc->FontSizePoints[0].ToUtf8().c_str())) * s);
    if (size < 7) {
        size = 7;
    }
    box->SetDefaultFontImported(m_pDoc->FontName[0], size, RGB(0, 0, 0));
    // Each cell run sets the default font in turn: the last one's stays.
    const DeckRun* last = nullptr;
    for (const auto& row : shape.table.rows) {
        for (const DeckCell& cell : row) {
            if (const DeckRun* r = DeckLastRun(cell.text)) {
                last = r;
            }
        }
    }
    // This has to come before any cell is filled, because text in the old default format follows a
    // new default. If no cell has a run, last is null, nothing is set, and the course font from
    // above stays.
    DeckSetDefaultFont(*box, last);
    kv::rtf::RichTextControl& control = box->GetControl();
    if (!control.InsertTable(rows, columns, -1, kDeckTableId)) {
        // More columns or rows than the control holds: the shape is left out, not half built.
        delete box;
        return nullptr;
    }
    // The control counts rows and columns from 1 and the vectors from 0, hence the - 1. The inner
    // loop goes by the cells of its own row, so a row shorter than the table leaves its remaining
    // cells as inserted.
    for (int r = 1; r <= rows; ++r) {
        const auto& cells = shape.table.rows[static_cast<std::size_t>(r - 1)];
        for (int c = 1; c <= static_cast<int>(cells.size()); ++c) {
            const DeckCell& cell = cells[static_cast<std::size_t>(c - 1)];
            if (cell.hasText) {
                FillCell(*box, kDeckTableId, r, c, cell.text);
            }
            // PowerPoint's bottom, top, left and right borders to the control's 8, 6, 5 and 7.
            static const int items[4] = {3, 1, 2, 4};
            // The two arrays are read in step: i = 0 takes borders[3], the bottom one, to
            // attribute 8. Changing the order of one means changing the other. Entry 0 of borders
            // is not read here.
            static const int attributes[4] = {8, 6, 5, 7};
            for (int i = 0; i < 4; ++i) {
                const DeckOutline& border = cell.borders[items[i]];
                // A hidden border is not written, so the cell keeps what InsertTable gave it. The
                // weight is cut to a whole number: 2.25 becomes 2.
                if (border.visible) {
                    control.SetCellAttribute(kDeckTableId, r, c, attributes[i],
                                             static_cast<int>(border.weight));
                }
            }
            if (cell.fill.visible) {
                control.SetCellAttribute(kDeckTableId, r, c, kDeckCellBackground,
                                         static_cast<int>(cell.fill.colour));
            }
        }
    }
    return box;
}
