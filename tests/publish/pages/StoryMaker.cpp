/*
 * Builds formatted stories for tests from small parts. Text helpers turn a string into a piece,
 * starting from one base font and changing an attribute or two, and paragraph helpers group pieces
 * under a paragraph format. MakeStory then feeds the pieces in order to a StoryBuilder that writes
 * into the story it returns.
 */
#include "publish/pages/StoryMaker.h"

#include <cstdio>

namespace kvtest {
using kv::rtf::CharFormat;

CharFormat CourseFont() {
    CharFormat f;
    f.face = u"Arial";
    f.size = 240;
    f.autoColor = false;
    f.color = 0;
    return f;
}

Piece Plain(std::u16string text) {
    return Piece{std::move(text), CourseFont()};
}

Piece Bold(std::u16string text, int points) {
    Piece p = Plain(std::move(text));
    p.format.bold = true;
    // Sizes are held in twentieths of a point, so 12 points give 240, the size CourseFont sets.
    p.format.size = points * 20;
    return p;
}

Piece Hidden(std::u16string text) {
    Piece p = Plain(std::move(text));
    p.format.hidden = true;
    return p;
}

Piece Linked(std::u16string text) {
    Piece p = Plain(std::move(text));
    p.format.link = true;
    return p;
}

Piece Coloured(std::u16string text, COLORREF colour) {
    Piece p = Plain(std::move(text));
    p.format.color = colour;
    return p;
}

Para Paragraph(std::vector<Piece> pieces, WORD align, int indent) {
    Para p{std::move(pieces), {}};
    p.format.align = align;
    p.format.startIndent = indent;
    return p;
}

Para Item(std::vector<Piece> pieces, WORD numbering, bool continuation, int indent) {
    Para p = Paragraph(std::move(pieces), PFA_LEFT, indent);
    p.format.numbering = numbering;
    if (continuation) {
        p.format.numberingStyle = PFNS_NONUMBER;
    }
    return p;
}

kv::rtf::Story MakeStory(const std::vector<Para>& paras) {
    kv::rtf::Story story;
    kv::rtf::StoryBuilder b(story);
    for (size_t i = 0; i < paras.size(); ++i) {
        CharFormat last = CourseFont();
        for (const Piece& piece : paras[i].pieces) {
            b.Append(piece.text, piece.format);
            last = piece.format;
        }
        if (i + 1 < paras.size()) {
            // A paragraph may end in the hidden closing marker of a link, and its mark must not
            // become hidden or linked with it.
            last.hidden = false;
            last.link = false;
            b.EndParagraph(kv::rtf::kParaMark, last, paras[i].format);
        } else {
            b.Finish(paras[i].format);
        }
    }
    return story;
}

std::vector<Piece> LinkPieces(int number, std::u16string text) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", number);
    // Copies exactly four digits, so 7 gives "0007"; numbers must lie between 0 and 9999.
    std::u16string digits(buf, buf + 4);
    return {Hidden(u"[" + digits + u"#"), Linked(std::move(text)), Hidden(u"#" + digits + u"]")};
}
} // namespace kvtest
