// The rich-text control without a window: what the second text box, its host and the importer
// ask of it. Text and formats through properties that act on the selection (or on the default
// format while the format-selection switch is off), lists with their numbered attributes, fields,
// pictures, tables, find, lines, and the content in three forms: our native form (format 8), RTF
// (format 5, hidden text does not survive) and an HTML export (format 4).
#pragma once

#include "platform/rtf/RichEditModel.h"

#include <map>
#include <string>

namespace kv::rtf {

class RichTextControl : public RichEditModel {
public:
    enum Format { kFormatText = 1, kFormatHtml = 4, kFormatRtf = 5, kFormatNative = 8 };
    enum ListType { kListNone = 1, kListBullets = 2, kListNumbers = 4 };
    enum { kPictureKind = 4 };
    // The prefix of the native form; it never begins "{\rtf".
    static constexpr const char* kNativePrefix = "KVTX/1\r\n";
    // What the box shows instead of content written by another program's control.
    static constexpr const char* kForeignNotice =
        "This text was made with an older text control and cannot be edited here. It is kept unchanged.";

    RichTextControl();

    // Formatting target: the selection (on) or the default format (off).
    void SetFormatSelection(bool on) { m_formatSelection = on; }
    bool GetFormatSelection() const { return m_formatSelection; }

    // Character properties of the selection: 0 or 1, 2 when mixed; face empty and size 0 when mixed.
    int GetBold() const;
    void SetBold(int v);
    int GetItalic() const;
    void SetItalic(int v);
    int GetUnderline() const;
    void SetUnderline(int v);
    int GetStrikeout() const;
    void SetStrikeout(int v);
    CString GetFontName() const;
    void SetFontName(const CString& face);
    int GetFontSize() const; // points
    void SetFontSize(int points);
    COLORREF GetTextColor() const;
    void SetTextColor(COLORREF c);
    COLORREF GetTextBackColor() const;
    void SetTextBackColor(COLORREF c);
    // Colour behind the whole text
    COLORREF GetBackColor() const { return m_backColor; }
    void SetBackColor(COLORREF c) { m_backColor = c; }

    // Paragraph properties: alignment 0 left, 1 right, 2 centre, 3 justify; twips.
    int GetAlignment() const;
    void SetAlignment(int a);
    int GetLeftIndent() const;
    void SetLeftIndent(int twips);
    int GetParagraphSpacing() const;
    void SetParagraphSpacing(int twips);
    int GetListType() const;
    void SetListType(int type);
    // Bullet attributes: 1 flags, 3 bullet position, 5 text position.
    int GetBulletAttribute(int index) const;
    void SetBulletAttribute(int index, int value);
    // Numbering attributes: 0 start (0 continues), 1 format (3 arabic, 4 lower letter, 5 upper
    // letter, 6 upper roman, 7 lower roman), 2 flags, 4 number position, 7 restart, 8 the
    // paragraph's number (read only), 9 text position.
    int GetNumberingAttribute(int index) const;
    void SetNumberingAttribute(int index, int value);

    // Selection: start -1 puts the caret at the end; a length of -1 (or 32768 and more) reaches
    // to the end. Setting the start collapses the selection.
    long GetSelStart() const { return GetSel().cpMin; }
    void SetSelStart(long start);
    long GetSelLength() const { return GetSel().cpMax - GetSel().cpMin; }
    void SetSelLength(long length);
    CString GetSelectedText() const { return GetSelText(); }
    void SetSelectedText(const CString& text);
    CString GetWholeText() const { return GetText(); }
    void SetWholeText(const CString& text);
    void ClearAll();

    // Margins in twips around the text (left, top, right, bottom)
    void SetMargin(int side, int twips);
    int GetMargin(int side) const { return side >= 0 && side < 4 ? m_margins[side] : 0; }
    void SetScrollBars(int v) { m_scrollBars = v; }
    int GetScrollBars() const { return m_scrollBars; }

    // Lines
    int LineCount() const { return GetLineCount(); }
    long LineStart(int line) const { return LineIndex(line); }
    // Left, top, right, bottom of a line in twips; empty for a line that does not exist.
    CRect LineRect(int line) const;
    // Caret to (page, line, column), counted from 1.
    void SetInputPosition(int page, int line, int column);
    // Forward search from start (-1: from the beginning); flag 4 ignores case, flag 2 whole words.
    long Find(const CString& text, long start, int flags) const;

    // Content
    bool Load(const std::string& bytes, int format, bool selectionOnly);
    std::string Save(int format, bool selectionOnly) const;
    bool LoadFile(const CString& path, int format);
    // Content held in a string as the course file keeps it: RTF when the string passes the "{\rtf"
    // test (characters above 255 are taken as Unicode characters), else the native form, one
    // character per byte. The native form of 7-bit RTF is read on first use and, while the story
    // stays unchanged, saved again as it came.
    bool SetContent(const CString& content, bool selectionOnly);
    CString GetContent(int format, bool selectionOnly) const;
    bool IsForeignContent() const { return m_foreign; }
    // Export options: 18 = 2 writes pictures as "folder/name".
    void SetExportOption(int index, int value) { m_exportOptions[index] = value; }
    int GetExportOption(int index) const;

    // Fields (ids from 1); start and end are counted from 1 (end = the last character).
    int GetCurrentFieldId() const { return m_currentField; }
    void SetCurrentFieldId(int id) { m_currentField = FindField(id) ? id : 0; }
    int FieldAtCaret() const;
    CString GetFieldText() const;
    void SetFieldText(const CString& text);
    long GetFieldStart() const;
    long GetFieldEnd() const;
    int GetFieldKind(int id) const;
    void SetFieldKind(int id, int kind);
    CString GetFieldData(int id, int slot) const; // slots 1 and 2
    void SetFieldData(int id, int slot, const CString& value);
    int InsertField(const CString& text);
    bool DeleteField(bool removeText);
    const Field* FindField(int id) const;

    // Pictures (objects of kind 4)
    int GetCurrentObjectId() const { return m_currentObject; }
    void SetCurrentObjectId(int id) { m_currentObject = FindPicture(id) ? id : 0; }
    CString GetObjectFileName() const;
    void SetObjectFileName(const CString& name);
    int GetObjectHeight() const; // natural height, twips
    int GetObjectScale() const;  // percent
    void SetObjectScale(int percent);
    int GetObjectDistance(int side) const; // 1 left, 2 above, 3 right, 4 below
    void SetObjectDistance(int side, int twips);
    int GetObjectPlacement(int index) const; // 1 to 4
    void SetObjectPlacement(int index, int value);
    int NextObject(int kind, int afterId) const;
    int InsertPicture(const CString& fileName, long position, int p1, int p2, int p3, int scaleX, int scaleY,
                      int p4, int distLeft, int distTop, int distRight, int distBottom);
    const Picture* FindPicture(int id) const;

    // Tables (rows and columns counted from 1)
    bool IsInTable() const;
    int GetCurrentTableId() const;
    bool InsertTable(int rows, int columns, long position, int tableId);
    bool DeleteSelectedRows();
    bool DeleteColumn();
    bool InsertRow(int where, int count); // 1 before, 2 after the caret's row
    bool InsertColumn(int where);         // 1 before, 2 after the caret's column
    bool SplitTable(int where);           // 1 before, 2 after the caret's row
    bool SelectTable(int tableId);
    int TableAtPosition(long pos) const;
    CString GetCellText(int tableId, int row, int column) const;
    bool SetCellText(int tableId, int row, int column, const CString& text);
    // 4 background colour; 5 left, 6 top, 7 right, 8 bottom border width in points.
    int GetCellAttribute(int tableId, int row, int column, int attribute) const;
    bool SetCellAttribute(int tableId, int row, int column, int attribute, int value);
    long CellTextPosition(int tableId, int row, int column) const;
    long CellTextLength(int tableId, int row, int column) const;

    // Draws the whole content with its top left at (x, y), the margins inside; content of
    // another program's control shows the notice instead.
    void Render(cairo_t* cr, double x, double y, double devicePerTwip) const;

protected:
    RtfReadOptions ReadOptions() const override;
    Story ReadUnread(const UnreadText& text) const override;

private:
    void ChangeChar(const std::function<void(CharFormat&)>& change);
    void ChangePara(const std::function<void(ParaFormat&)>& change);
    int CharTriState(bool CharFormat::*member) const;
    void SetCharFlag(bool CharFormat::*member, int v);
    const ParaFormat& CurrentPara() const;
    Story ReadContent(const std::string& bytes, int format, bool& ok) const;
    bool UnreadWithoutPictures() const;
    void ReplaceContent(const Story& s, bool selectionOnly);
    void Renumber(Story& s) const;
    int NextFieldId() const;
    int NextPictureId() const;
    Picture* MutablePicture(int id);
    // Rows of a table: the positions of their row starts.
    std::vector<int> TableRows(int tableId) const;
    // The row start holding pos in the innermost table, or -1.
    int RowOf(int pos) const;
    int RowEndOf(int rowStart) const;
    // Cell ranges of a row: [start, mark) for each cell.
    std::vector<std::pair<int, int>> CellsOf(int rowStart) const;
    int ColumnOf(int rowStart, int pos) const;
    TableRow* MutableRow(int rowStart);
    Story EmptyRow(const TableRow& def, int cells) const;

    bool m_formatSelection = false;
    COLORREF m_backColor = RGB(255, 255, 255);
    int m_margins[4] = {};
    int m_scrollBars = 0;
    bool m_foreign = false;
    std::string m_foreignBytes;
    std::map<int, int> m_exportOptions;
    int m_currentField = 0;
    int m_currentObject = 0;
};

} // namespace kv::rtf
