// Stories for the page-file tests, built paragraph by paragraph with explicit formats.
#pragma once

#include "platform/rtf/Story.h"

#include <string>
#include <vector>

namespace kvtest {
struct Piece {
    std::u16string text;
    kv::rtf::CharFormat format;
};

struct Para {
    std::vector<Piece> pieces;
    kv::rtf::ParaFormat format;
};

// Arial 12 pt black: the course font of the tests.
kv::rtf::CharFormat CourseFont();
Piece Plain(std::u16string text);
Piece Bold(std::u16string text, int points = 12);
Piece Hidden(std::u16string text);
Piece Linked(std::u16string text);
Piece Coloured(std::u16string text, COLORREF colour);

Para Paragraph(std::vector<Piece> pieces, WORD align = PFA_LEFT, int indent = 0);
Para Item(std::vector<Piece> pieces, WORD numbering, bool continuation = false, int indent = 0);

// Paragraphs joined by paragraph marks in the format of each paragraph's last piece; the last one
// has no mark.
kv::rtf::Story MakeStory(const std::vector<Para>& paras);
// A link as the text box stores it: hidden "[nnnn#", the linked text, hidden "#nnnn]".
std::vector<Piece> LinkPieces(int number, std::u16string text);
} // namespace kvtest
