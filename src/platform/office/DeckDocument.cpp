/*
 * Gives a deck's text as plain strings and as rich text, and a table's column count. The plain
 * text is built from the bottom up, runs into lines, lines into paragraphs and paragraphs into the
 * frame's text. For rich text the same structure is copied into a temporary Word document with
 * running character positions, which the Word range writer then turns into RTF.
 */
#include "platform/office/DeckDocument.h"

#include "platform/office/WordDocument.h"

#include <algorithm>

namespace kv::office {
CString DeckParagraph::Text() const {
    CString out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Separators stand only between lines, so a paragraph of one line holds no char 11.
        if (i > 0) {
            out += u'\x0b';
        }
        for (const DeckRun& r : lines[i].runs) {
            out += r.text;
        }
    }
    return out;
}

CString DeckText::Text() const {
    CString out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            out += u'\r';
        }
        out += paragraphs[i].Text();
    }
    return out;
}

// Rows may differ in length; the longest one counts, and a table without rows has 0 columns.
int DeckTable::ColumnCount() const {
    std::size_t n = 0;
    for (const auto& row : rows) {
        n = std::max(n, row.size());
    }
    return static_cast<int>(n);
}

CString DeckTextAsRtf(const DeckText& text) {
    // The text as a Word range, written by the range writer.
    WordDocument doc;
    int position = 0;
    for (const DeckParagraph& p : text.paragraphs) {
        WordParagraph para;
        para.start = position;
        // The distributed and low-justified kinds have no case here and become left.
        para.alignment = p.alignment == kDeckAlignCentre    ? kAlignCentre
                         : p.alignment == kDeckAlignRight   ? kAlignRight
                         : p.alignment == kDeckAlignJustify ? kAlignJustify
                                                            : kAlignLeft;
        // A numbered bullet makes a list whatever its visible flag says; the other kinds must also
        // be visible.
        if (p.bullet.type == kDeckBulletNumbered) {
            para.listType = kListSimpleNumbering;
        } else if (p.bullet.visible && p.bullet.type != kDeckBulletNone) {
            para.listType = kListBullet;
        }
        for (std::size_t l = 0; l < p.lines.size(); ++l) {
            for (const DeckRun& r : p.lines[l].runs) {
                WordRun run;
                run.text = r.text;
                run.face = r.face;
                run.pointSize = r.size;
                run.bold = r.bold;
                run.italic = r.italic;
                run.underline = r.underline;
                run.colour = r.colour;
                para.text += r.text;
                para.runs.push_back(std::move(run));
            }
            if (l + 1 < p.lines.size()) {
                WordRun brk;
                brk.text = u"\x0b";
                para.text += brk.text;
                para.runs.push_back(std::move(brk));
            }
        }
        para.text += u'\r';
        // The mark counts as a character: "ab" at 0 ends at 3, where the next paragraph starts.
        position += para.text.GetLength();
        para.end = position;
        doc.paragraphs.push_back(std::move(para));
    }
    return RangeAsRtf(doc, 0, position);
}
} // namespace kv::office
