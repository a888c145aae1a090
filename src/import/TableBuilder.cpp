// The table builder: a small table into a fitting picture slot of the current screen, any other
// table onto a screen of its own named "Untitled table"; a plain table object with classic text
// boxes, else a table inside a rich-text-control text box.
#include "import/SourceDocImporter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/DefaultObjects.h"
#include "document/builders/ScreenLayouts.h"
#include "document/builders/TableScreen.h"
#include "import/ImportUpkeep.h"
#include "objects/ComponentTypes.h"
#include "objects/EditorServices.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "platform/office/WordDocument.h"
#include "platform/rtf/Story.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr const char16_t* kUntitledTable = u"Untitled table";
constexpr const char16_t* kTableNotMeasured = u"The table could not be measured; it was not imported.";

// The Word table's cells as the screen builder reads them (rows and cells from 1).
class TableBuilderSource : public kv::TableSource {
public:
    TableBuilderSource(const kv::office::WordDocument& doc, const kv::office::WordTable& table)
        : m_doc(doc), m_table(table) {}
    int RowCount() override { return static_cast<int>(m_table.rows.size()); }
    int ColumnCount() override { return m_table.ColumnCount(); }
    // Rows are asked for from 1 while the vector counts from 0; a row outside the table has 0
    // cells, so loops over it do nothing.
    int CellCount(int row) override {
        return row >= 1 && row <= RowCount()
                   ? static_cast<int>(m_table.rows[static_cast<std::size_t>(row - 1)].size())
                   : 0;
    }
    CString CellText(int row, int cell) override {
        const kv::office::WordCell* c = m_table.Cell(row, cell);
        // A cell the table does not hold yields empty text, which matters because the classic slot
        // path asks for every column of every row.
        if (c == nullptr) {
            return CString();
        }
        // The cell stores paragraph indexes one lower than the numbers Paragraph takes. The text
        // runs from the start of the cell's first paragraph to the end of its last, so it still
        // carries the cell's end mark.
        const kv::office::WordParagraph* first = m_doc.Paragraph(c->firstParagraph + 1);
        const kv::office::WordParagraph* last = m_doc.Paragraph(c->lastParagraph + 1);
        return first != nullptr && last != nullptr ? m_doc.Text(first->start, last->end) : CString();
    }

private:
    // Both are references, so the document and the table must outlive this object; callers make it
    // as a local while they hold both.
    const kv::office::WordDocument& m_doc;
    const kv::office::WordTable& m_table;
};

CString TableCellPlainText(TableBuilderSource& source, int row, int column) {
    CString t = source.CellText(row, column);
    // Only the pair of carriage return and character 7, Word's end-of-cell mark, is removed:
    // "Name\r\x07" becomes "Name", while a lone return between two paragraphs of the cell stays.
    t.Replace(CString(u"\r\x07"), CString());
    return t;
}

int TableFontPoints(const CKestrovaDoc& doc) {
    // atoi gives 0 for empty or non-numeric text, which then falls back to 12; a fraction is cut
    // off, so "10.5" gives 10.
    const int points = std::atoi(doc.FontSizePoints[0].ToUtf8().c_str());
    return points > 0 ? points : 12;
}

// The box's height fitted to the control's lines: each counted line adds its height in points + 3;
// past the content height the box is widened by 50 pixels and counting stops.
void TableFitBoxHeight(CComponentTextbox2& box, int contentHeight) {
    kv::rtf::RichTextControl& c = box.GetControl();
    CRect rect = box.GetRect();
    // The view takes the box's size before any line is read, because the width decides where text
    // wraps and so how many lines there are.
    c.SetViewSize(rect.Width(), rect.Height());
    int total = 0;
    int counted = 0;
    int lastTop = 0;
    int lastBottom = 0;
    for (int i = 0; i < c.LineCount(); ++i) {
        const CRect r = c.LineRect(i);
        // Cells side by side in a row report lines with the same top or bottom; counting each
        // would add the row's height once per column. Lines without height are passed over too.
        if (r.bottom == r.top || r.top == lastTop || r.bottom == lastBottom) {
            continue;
        }
        lastTop = r.top;
        lastBottom = r.bottom;
        total = static_cast<int>(std::ceil((r.bottom - r.top) / 20.0) + 3 + total);
        ++counted;
        if (total > contentHeight) {
            rect.right += 50;
            break;
        }
    }
    rect.bottom = rect.top + total + counted;
    box.SetPosition(rect, TRUE);
}

// The first table of the control's text, found inside its first row (a row's start mark comes
// before its cells); 0 when it holds none.
int TableFirstInControl(const kv::rtf::RichTextControl& c) {
    const std::u16string& text = c.GetStory().Text();
    const std::size_t rowStart = text.find(kv::rtf::kRowStart);
    return rowStart == std::u16string::npos ? 0 : c.TableAtPosition(static_cast<long>(rowStart) + 1);
}

// A table in a rich-text-control box at the content area's top left.
CComponentTextbox2* TableInControlBox(CSourceDocImporter& im, const kv::office::WordDocument& doc,
                                      const kv::office::WordTable& table, const CSize& size, bool small) {
    CKestrovaDoc& course = *im.m_pDoc;
    TableBuilderSource source(doc, table);
    const int rows = source.RowCount();
    const int columns = source.ColumnCount();
    const int contentHeight = kv::GetCoursePageHeight() - kv::ScaleY60Plus32() - kv::ScaleY60Plus40();
    // An estimate from the font size and row count, capped at the content height: 12 points and 4
    // rows give 14 * 1.35 * 4 + 20 = 95.6, cut to 95.
    const int h =
        std::min(static_cast<int>((TableFontPoints(course) + 2) * 1.35 * rows + 5 * rows), contentHeight);
    CRect rect(kv::ScaleX36(), kv::ScaleY60Plus32(), kv::ScaleX36() + size.cx, kv::ScaleY60Plus32() + h);
    // The caller owns the returned box until a screen accepts it, and must delete it if
    // AddComponent refuses.
    auto* box = new CComponentTextbox2(kv::GetCanvasView());
    box->SetDefaultFont(course.FontName[0], TableFontPoints(course), course.FontColor[0]);
    kv::rtf::RichTextControl& c = box->GetControl();
    if (course.UseSourceDocumentFonts) {
        if (!small) {
            // On a screen of its own the table gets the full width between the margins, and its
            // estimated height is not capped at the content height.
            rect.right = kv::GetCoursePageWidth() - kv::ScaleX36();
            rect.bottom = kv::ScaleY60Plus32() +
                          static_cast<int>((TableFontPoints(course) + 2) * 1.35 * rows + 5 * rows);
        }
        box->SetPosition(rect, TRUE);
        // The table's range is loaded as RTF so that it keeps the source formatting; this path
        // returns without fitting the height to the lines.
        c.Load(kv::office::RangeAsRtf(doc, table.start, table.end).ToUtf8(),
               kv::rtf::RichTextControl::kFormatRtf, false);
        const int id = TableFirstInControl(c);
        if (id > 0) {
            c.SetCellAttribute(id, 1, 1, 14, 0);
        }
        return box;
    }
    box->SetPosition(rect, TRUE);
    c.InsertTable(rows, columns, -1, 10);
    const int id = TableFirstInControl(c);
    if (id > 0) {
        for (int r = 1; r <= rows; ++r) {
            // Each row is filled to its own cell count, not to the column count, so a shorter row
            // is never asked for cells it lacks.
            for (int k = 1; k <= source.CellCount(r); ++k) {
                c.SetCellAttribute(id, r, k, 1, 2);
                c.SetCellText(id, r, k, TableCellPlainText(source, r, k));
            }
        }
    }
    // The fit reads the control's lines, so it has to come after the cell texts are set.
    TableFitBoxHeight(*box, contentHeight);
    return box;
}
} // namespace

// Tries the picture slot that goes with the text box in use and, if the table fits, returns with
// the screen still open for more text. Otherwise it finishes the current screen, places the
// waiting pictures, makes the table's screen and clears the box state.
void CSourceDocImporter::BuildTable(const kv::office::WordTable& table) {
    if (m_pWordDocument == nullptr) {
        return;
    }
    const kv::office::WordDocument& doc = *m_pWordDocument;
    CKestrovaDoc& course = *m_pDoc;
    const int rows = static_cast<int>(table.rows.size());
    const int columns = table.ColumnCount();
    if (rows < 1 || columns < 1) {
        AfxMessageBox(CString(kTableNotMeasured));
        return;
    }
    const CSize size = MeasureWordTable(table);
    // Needs a text box in use, at most 4 rows and at most 3 columns: 4 by 3 is small, 5 by 2 is
    // not.
    const bool small = m_nTextboxInUse != -1 && rows <= 4 && columns <= 3;
    const int k = m_nTextboxInUse;
    CComponentBase* slot = small && k >= 0 && k < 2 ? m_pPictures[k] : nullptr;
    if (slot != nullptr && m_pCurrentScreen != nullptr && slot->GetRect().Width() >= size.cx &&
        slot->GetRect().Height() >= size.cy) {
        // The rectangle is copied before the slot is removed, and the member is cleared after it,
        // so that nothing reaches the removed component later.
        const CRect place = slot->GetRect();
        m_pCurrentScreen->RemoveComponent(slot, FALSE, TRUE);
        m_pPictures[k] = nullptr;
        if (course.KeepClassicTextboxes) {
            kv::import::MakeCurrentScreen(m_pCurrentScreen);
            CComponentBase* object = kv::MakeDefaultTable(course, rows, columns, place);
            if (object != nullptr && m_pCurrentScreen->AddComponent(object)) {
                m_pCurrentScreen->SetThumbDirty(TRUE);
                if (m_pCurrentScreen->ComponentsOfType(kv::kTable).size() == 1) {
                    if (auto* t = dynamic_cast<CComponentTable*>(object)) {
                        TableBuilderSource source(doc, table);
                        for (int r = 0; r < rows; ++r) {
                            for (int c = 0; c < columns; ++c) {
                                // The source numbers rows and cells from 1, the table object from
                                // 0.
                                t->SetCellText(TableCellPlainText(source, r + 1, c + 1), r, c);
                            }
                        }
                    }
                }
            } else {
                // The screen did not take the object, so it is still owned here; deleting null is
                // harmless.
                delete object;
            }
        } else {
            CComponentTextbox2* box = TableInControlBox(*this, doc, table, size, true);
            if (!m_pCurrentScreen->AddComponent(box)) {
                delete box;
            }
        }
        kv::import::RefreshTreeText(m_pCurrentScreen);
        kv::import::RedrawCanvas();
        return;
    }

    if (small) {
        // A small table that found no fitting slot ends the text screen: its pictures are filled
        // and its name is taken from the first text box, classic before rich-text.
        FillPictureSlots();
        CComponentBase* first = m_pTextboxes[0] != nullptr ? m_pTextboxes[0] : m_pRichTextboxes[0];
        NameScreenFromTextbox(first, m_pCurrentScreen);
        kv::import::RefreshTreeText(m_pCurrentScreen);
        kv::import::RefreshThumbnail(m_pCurrentScreen);
        kv::import::LeaveScreen(m_pCurrentScreen);
        kv::import::RedrawCanvas();
    } else {
        // A pending question completes its screen in its own way, so the plain text-screen steps
        // run only when neither kind is pending.
        if (m_bCompleteParagraphPending) {
            FinishCompleteParagraph();
        } else if (m_bDropdownPending) {
            FinishDropdown();
        } else if (m_nTextboxInUse >= 0 && m_pCurrentScreen != nullptr) {
            // The text screen before the table is completed as any other: its pictures placed
            // (no placeholder left) and its name taken from its text.
            FillPictureSlots();
            CComponentBase* first = m_pTextboxes[0] != nullptr ? m_pTextboxes[0] : m_pRichTextboxes[0];
            NameScreenFromTextbox(first, m_pCurrentScreen);
            kv::import::RefreshTreeText(m_pCurrentScreen);
        }
        if (m_pCurrentScreen != nullptr) {
            kv::import::RefreshThumbnail(m_pCurrentScreen);
            kv::import::LeaveScreen(m_pCurrentScreen);
        }
    }

    // Pictures standing before the table get their screens first, which keeps the screens in
    // document order.
    PlaceWaitingPictures(table.start);
    CMetaMPage* screen = nullptr;
    if (course.KeepClassicTextboxes) {
        TableBuilderSource source(doc, table);
        screen = kv::AddTableScreen(course, kUntitledTable, m_strScreenOutline, source);
    } else {
        screen = kv::AddScreenBlank(course, kUntitledTable, m_strScreenOutline, nullptr, 0);
        if (screen != nullptr) {
            CComponentTextbox2* box = TableInControlBox(*this, doc, table, size, false);
            if (!screen->AddComponent(box)) {
                delete box;
            }
        }
    }
    CString next;
    // The result goes into a separate string because the function reads the old number by
    // reference while it writes the new one.
    NextOutlineNumber(m_strScreenOutline, next);
    m_strScreenOutline = next;
    if (screen != nullptr) {
        kv::import::MakeCurrentScreen(screen);
        kv::import::ShowAddedScreen(screen);
        m_pCurrentScreen = screen;
        kv::import::RefreshQuestionLayout(screen);
        kv::import::RefreshThumbnail(screen);
    }
    ++m_nScreensMade;
    m_bCompleteParagraphPending = FALSE;
    m_bDropdownPending = FALSE;
    m_bFirstScreenOfTopic = FALSE;
    m_nTextboxCount = 0;
    m_nPictureCount = 0;
    m_pTextboxes[0] = m_pTextboxes[1] = nullptr;
    m_pRichTextboxes[0] = m_pRichTextboxes[1] = nullptr;
    m_pPictures[0] = m_pPictures[1] = nullptr;
    // The pointers cleared above belonged to screens now finished. With -1 here no text box is in
    // use, so a table that follows directly is not small and gets its own screen.
    m_nTextboxInUse = -1;
}
