/*
 * Copies a table read through TableSource into a new content screen. A default table with the
 * source's row and column counts is made inside the page margins and put on the screen, then
 * filled cell by cell before the screen is added to the document.
 */
#include "document/builders/TableScreen.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/builders/BuilderSupport.h"
#include "document/builders/DefaultObjects.h"
#include "objects/text/ComponentTable.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

namespace kv {
namespace {
CString WithoutCellMarks(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        // The length test guards the look ahead, so a carriage return at the very end is kept; A,
        // return, 7, B gives AB.
        if (text[i] == u'\r' && i + 1 < text.GetLength() && text[i + 1] == 7) {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
} // namespace

CMetaMPage* AddTableScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                           TableSource& source) {
    builders::ScrollCanvasToOrigin();
    CMetaMPage* screen = builders::NewScreen(doc, name, CString(), CString(), 0, outlineKey, kv::pt_document);
    const int rows = source.RowCount();
    const int columns = source.ColumnCount();
    const CRect rect(kv::ScaleX36(), kv::ScaleY60Plus32(), kv::GetCoursePageWidth() - kv::ScaleX36(),
                     kv::GetCoursePageHeight() - kv::ScaleY60Plus40());
    auto* table = static_cast<CComponentTable*>(MakeDefaultTable(doc, rows, columns, rect));
    builders::AddToScreen(screen, table);
    for (int r = 1; r <= rows; ++r) {
        // Counted for each row: where a row has fewer cells than the table has columns, the rest
        // are not written.
        const int cells = source.CellCount(r);
        for (int c = 1; c <= cells; ++c) {
            // The source counts from 1, the table from 0.
            table->SetCellText(WithoutCellMarks(source.CellText(r, c)), r - 1, c - 1);
        }
    }
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
    return screen;
}
} // namespace kv
