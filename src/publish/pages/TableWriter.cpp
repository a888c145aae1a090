/*
 * Turns a table object into two matching pieces of page script: one double-quoted literal with the
 * markup, and a list of quoted ksv.addTableRule calls with the style. The markup carries position,
 * cell sizes and header cells, while colours and padding come from the rules. The two meet only
 * through the class name built from the number, so a table needs the same number in both calls.
 * Cell text goes through RichHtml, with a small adapter that answers its questions about links.
 */
#include "publish/pages/TableWriter.h"

#include "objects/text/ComponentTable.h"
#include "publish/engine/TextEscaping.h"

namespace kv {
namespace {
// Gives RichHtml the links of one cell. The page context is held by reference and is asked for the
// publish id of a link's target, so this object must not outlive the context.
class CellLinks : public RichLinkSource {
public:
    CellLinks(CTableCell& cell, const PageContext& c) : m_markup(cell.Markup()), m_c(c) {}
    bool HasLinks() const override { return m_markup.GetLinkCount() > 0; }
    LinkParameters LinkFor(int n) const override {
        LinkParameters l;
        l.screenLink = m_markup.IsScreenLink(n);
        l.scriptLink = m_markup.IsScriptLink(n);
        l.popup = m_markup.IsPopupLink(n);
        l.popupWidth = m_markup.GetLinkWidth(n);
        l.popupHeight = m_markup.GetLinkHeight(n);
        l.target = m_markup.GetLinkTarget(n, [this](int id) { return m_c.PublishIdOf(id); });
        l.title = m_markup.GetLinkExtraText(n);
        return l;
    }

private:
    LinkMarkup<CURLLink> m_markup;
    const PageContext& m_c;
};

// A COLORREF keeps red in its lowest byte, so the channels are taken out one by one and put in
// HTML order: RGB(255, 128, 0) gives FF8000. The # is left to the format strings.
CString Hex(COLORREF c) {
    return CString::Formatted(u"%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
}
} // namespace

void WriteTableHtml(TextOutput& out, CComponentTable& table, int number, PageContext& context) {
    table.UpdateData(TRUE);
    const int rows = table.GetRows(), columns = table.GetColumns();
    const auto& cells = table.GetCells();
    // An empty grid writes nothing, not even an empty literal. The return also keeps the divisions
    // by columns and rows below from meeting a zero.
    if (rows <= 0 || columns <= 0 || cells.empty()) {
        return;
    }
    CString summary = table.GetSummary();
    // The attribute is delimited by single quotes, so an apostrophe in the summary would end it
    // early.
    summary.Remove(u'\'');
    const CRect& rect = table.GetRect();
    // The quote opened here is closed only after the closing table tag, so whatever is written in
    // between must already fit inside a double-quoted script string.
    out.WriteString(u"\"" +
                    CString::Formatted(u"<table class='table%d' style='left:%dpx; top:%dpx;' summary='%s'%s>",
                                       number, rect.left, rect.top, AttributeInLiteral(summary),
                                       table.GetBorderAttribute() ? u" border='1'" : u""));
    // The cells share the table's box: the grid's columns and rows divide it evenly.
    const int width = rect.Width() / columns, height = rect.Height() / rows;
    const int header = table.GetHeaderCells();
    for (int r = 0; r < rows; ++r) {
        out.WriteString(u"<tr>");
        for (int c = 0; c < columns; ++c) {
            // Cells are stored row by row: with 4 columns, row 2 and column 1 give index 9.
            const size_t index =
                static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c);
            // A list shorter than the grid, or a null entry, still produces an empty cell, so each
            // row keeps its full number of columns.
            CTableCell* cell = index < cells.size() ? cells[index].get() : nullptr;
            // A header value of 1 marks the first column, 2 the first row and 3 both. With 3 the
            // top left cell meets both conditions; the row test is made first, so it gets scope
            // 'row'.
            const bool rowHeader = (header == 1 || header == 3) && c == 0;
            const bool colHeader = !rowHeader && (header == 2 || header == 3) && r == 0;
            if (rowHeader || colHeader) {
                out.WriteString(CString::Formatted(
                    u"<th scope='%s' style='width:%dpx; height:%dpx; vertical-align: top;'>",
                    rowHeader ? u"row" : u"col", width, height));
            } else {
                out.WriteString(CString::Formatted(
                    u"<td style='width:%dpx; height:%dpx; vertical-align: top; '>", width, height));
            }
            if (cell != nullptr) {
                const rtf::Story& story = cell->Edit().GetStory();
                CellLinks links(*cell, context);
                // The text is broken into lines at the same width that the cell's style declares.
                out.WriteString(RichHtml(story, VisualLines(story, cell->Edit().GetMeasurer(), width),
                                         RichHtmlForm::TableCell, context.rich, &links));
            }
            out.WriteString(rowHeader || colHeader ? u"</th>" : u"</td>");
        }
        out.WriteString(u"</tr>");
    }
    out.WriteString(u"</table>\"");
}

// Adds this table's rules to a list shared with other tables, hence the separator only when
// something is already there.
void AppendTableCssRules(CString& list, const CComponentTable& t, int n) {
    if (!list.IsEmpty()) {
        list += u", ";
    }
    std::vector<CString> rules;
    const bool oldStyle = t.GetBorderAttribute() != FALSE;
    // Two switches give four rule sets. The border attribute excludes border rules, since the
    // markup then carries border='1' itself; the colour switch adds backgrounds and a rule for
    // header cells. The last argument counts up from 0 within each set.
    if (!oldStyle && t.GetColoursOn()) {
        rules.push_back(CString::Formatted(
            u"ksv.addTableRule('.table%d', 'position: absolute; border-collapse: collapse; "
            u"border:%dpx solid #%s; background-color: #%s;', 0)",
            n, t.GetTableBorder(), Hex(t.GetTableBorderColour()), Hex(t.GetTableBackground())));
        rules.push_back(CString::Formatted(
            u"ksv.addTableRule('.table%d th', 'background-color: #%s; border:%dpx solid #%s; "
            u"padding:%dpx;', 1)",
            n, Hex(t.GetHeaderBackground()), t.GetTableBorder(), Hex(t.GetTableBorderColour()),
            t.GetCellPadding()));
        rules.push_back(
            CString::Formatted(u"ksv.addTableRule('.table%d td', 'border:%dpx solid #%s; padding:%dpx;', 2)",
                               n, t.GetCellBorder(), Hex(t.GetCellBorderColour()), t.GetCellPadding()));
    } else if (!oldStyle) {
        rules.push_back(CString::Formatted(
            u"ksv.addTableRule('.table%d', 'position: absolute; border-collapse: collapse; "
            u"border: %dpx solid #000000;', 0)",
            n, t.GetTableBorder()));
        rules.push_back(CString::Formatted(
            u"ksv.addTableRule('.table%d td', 'border: %dpx solid #000000; padding: %dpx;', 1)", n,
            t.GetCellBorder(), t.GetCellPadding()));
    } else if (t.GetColoursOn()) {
        rules.push_back(CString::Formatted(
            u"ksv.addTableRule('.table%d', 'position: absolute; background-color: #%s;', 0)", n,
            Hex(t.GetTableBackground())));
        rules.push_back(CString::Formatted(u"ksv.addTableRule('.table%d th', 'background-color: #%s;', 1)", n,
                                           Hex(t.GetHeaderBackground())));
        rules.push_back(CString::Formatted(u"ksv.addTableRule('.table%d td', 'padding: %dpx;', 2)", n,
                                           t.GetCellPadding()));
    } else {
        // With neither switch in play only position and padding remain: table 3 with a padding of
        // 4 gets '.table3' with its position and '.table3 td' with 'padding: 4px;'.
        rules.push_back(CString::Formatted(u"ksv.addTableRule('.table%d', 'position: absolute;', 0)", n));
        rules.push_back(CString::Formatted(u"ksv.addTableRule('.table%d td', 'padding: %dpx;', 1)", n,
                                           t.GetCellPadding()));
    }
    for (size_t i = 0; i < rules.size(); ++i) {
        list += (i > 0 ? u"," : u"") + CString(u"\"") + rules[i] + u"\"";
    }
}
} // namespace kv
