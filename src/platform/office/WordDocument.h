// A Word document as the importer reads it: paragraphs, tables and pictures on one character
// counter, with Word's values. A paragraph's text carries Word's control characters: the
// paragraph mark (13), a cell's end (13 then 7), an inline picture's anchor (1), a line break
// (11), a page break (12), a tab (9). Positions count UTF-16 units; a range's end is the position
// after its last character.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <string>
#include <vector>

namespace kv::office {
// Word's values.
enum WordAlignment { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2, kAlignJustify = 3 };
enum WordListType {
    kListNone = 0,
    kListNumberOnly = 1,
    kListBullet = 2,
    kListSimpleNumbering = 3,
    kListOutlineNumbering = 4
};
enum WordPictureKind { kInlinePicture = 3, kFloatingPicture = 13 };

struct WordRun {
    CString text;
    CString face;        // empty: the document's default face
    float pointSize = 0; // 0: the document's default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    COLORREF colour = 0;
};

struct WordParagraph {
    CString text;  // with its control characters, ending in the paragraph mark
    CString style; // the style's display name ("Heading 1", "Normal", "optionyes")
    int alignment = kAlignLeft;
    float leftIndent = 0; // points
    int listType = kListNone;
    int start = 0;
    int end = 0;
    std::vector<WordRun> runs;
    int table = -1; // index of its table, -1 outside tables
};

// Borders: widths in twips, 0 none, -1 not given (a cell's then come from its table's).
enum WordBorders {
    kBorderTop = 0,
    kBorderLeft,
    kBorderBottom,
    kBorderRight,
    kBorderInsideH, // a table's between rows
    kBorderInsideV, // a table's between columns
    kBorderCount
};
enum WordMerge { kMergeNone = 0, kMergeFirst = 1, kMergeContinued = 2 };

struct WordCell {
    int firstParagraph = 0; // 0-based indexes into the paragraphs
    int lastParagraph = 0;
    float width = 0;  // points
    float height = 0; // points; estimated from its lines and font when the file gives none
    int heightRule = 0;
    bool hasShading = false;
    COLORREF shading = 0;
    int borders[kBorderCount] = {-1, -1, -1, -1, -1, -1}; // top, left, bottom, right given
    int verticalMerge = kMergeNone;
};

struct WordTable {
    int start = 0;
    int end = 0;
    int firstParagraph = 0;
    int lastParagraph = 0;
    int borders[kBorderCount] = {-1, -1, -1, -1, -1, -1};
    std::vector<std::vector<WordCell>> rows;
    int ColumnCount() const;
    // The cell at a row and column, 1-based as Word counts; null outside the table.
    const WordCell* Cell(int row, int column) const;
};

struct WordPicture {
    int kind = kInlinePicture;
    int position = 0;  // start of its anchor
    std::string bytes; // the picture file as stored (PNG, JPEG, GIF, EMF, WMF ...)
    CString extension; // of the stored file, lower case, without the dot
};

class WordDocument {
public:
    CString path; // the file read
    std::vector<WordParagraph> paragraphs;
    std::vector<WordTable> tables;
    std::vector<WordPicture> inlinePictures;
    std::vector<WordPicture> floatingPictures;
    CString defaultFace = u"Times New Roman";
    float defaultPointSize = 12;

    int ParagraphCount() const { return static_cast<int>(paragraphs.size()); }
    // 1-based as Word counts; null out of range.
    const WordParagraph* Paragraph(int index) const;
    // Whole words (runs of letters or digits, with inner apostrophes and hyphens) in [start, end).
    int WordCount(int start, int end) const;
    // 0-based indexes of the paragraphs that overlap [start, end).
    std::vector<int> ParagraphsOfRange(int start, int end) const;
    // The end of a range from paragraph (1-based) extended over the next count paragraphs.
    int ExtendByParagraphs(int paragraph, int count) const;
    // The text of [start, end).
    CString Text(int start, int end) const;
};

// Splits a text into sentences at '.', '!' and '?' followed by white space or the end, and at
// paragraph marks; each sentence keeps its closing mark, white space between them is dropped.
std::vector<CString> SplitSentences(const CString& text);

// The rich text of [start, end): the runs' faces, sizes, bold, italic, underline and colours,
// paragraph alignment, indents and bullets, as RTF. A table the range holds whole is a table,
// with its cells' widths, borders, shading and vertical merges.
CString RangeAsRtf(const WordDocument& doc, int start, int end);

// The display name of a style of the file: Word's built-in names stored in lower case ("heading
// 1", "normal", "title") are shown capitalised ("Heading 1"); others as they are.
CString StyleDisplayName(const CString& storedName);
} // namespace kv::office
