// Fill in the blanks, dropdown and complete the paragraph: a paragraph whose "****" markers
// become answer fields, lists or word places.
#include "publish/questions/QuestionFrame.h"
#include "publish/questions/QuestionWriters.h"

#include "document/MetaMPage.h"
#include "platform/base/strings/TextNumbers.h"
#include "publish/engine/TextEscaping.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"

#include <algorithm>
#include <vector>

namespace kv {
namespace {
using namespace questions;

// Replaces the i-th marker from the start by pieces[i], scanning on after each inserted piece so
// that a piece is never searched for markers; markers beyond the pieces stay as they are.
CString FillMarkers(const CString& text, const std::vector<CString>& pieces) {
    CString out = text;
    int from = 0;
    for (const CString& piece : pieces) {
        const int at = out.Find(kBlankMarker, from);
        if (at < 0) {
            break;
        }
        out = out.Left(at) + piece + out.Mid(at + 4);
        from = at + piece.GetLength();
    }
    return out;
}

// The question's paragraph with the pieces in place of its markers: line ends as breaks (before
// the pieces go in, which may hold line feeds of their own) and no empty line between two breaks.
CString FilledParagraph(const CComponentParagraphQuestion& question, const QuestionFrame& frame,
                        const std::vector<CString>& pieces) {
    CString text = BlankParagraphHtml(question.GetQuestionText(), frame.Rich());
    text.Replace(u"\r", u"<br>");
    text.Remove(u'\n');
    text = FillMarkers(text, pieces);
    while (text.Replace(u"<br><br>", u"<br>") > 0) {
    }
    return text;
}

// Ten copies of a piece with <~num~> = 0 to 9.
std::vector<CString> NumberedPieces(const CString& piece) {
    std::vector<CString> pieces;
    for (int i = 0; i < kParagraphSlots; ++i) {
        CString copy = piece;
        copy.Replace(u"<~num~>", Number(i));
        pieces.push_back(copy);
    }
    return pieces;
}

// The option lines of one list: each option an attribute value and a text in markup, inside a
// script string literal.
CString OptionLines(CComponentDropdown& question, int blank, const RichHtmlSettings& settings) {
    CString options[kMaxDropdownOptions];
    question.GetSortedOptions(blank, options);
    CString lines;
    for (const CString& option : options) {
        if (option.IsEmpty()) {
            continue; // an option that was only blanks offers nothing
        }
        CString value = HtmlEscapeAttribute(option);
        ReplaceSpecialChars(value, settings);
        value = JsStringEscape(value);
        lines += u"\"<option value='" + value + u"'>" + value + u"</option>\" +\n";
    }
    return lines;
}
} // namespace

void WriteFillBlanksHtml(TextOutput& out, CComponentFillBlanks& question, PageState& page) {
    const PanelRoundTrip panel(question);
    const QuestionFrame frame(page, "CComponentFillBlanks");
    const std::vector<CString> blanks =
        NumberedPieces(frame.Piece(u"question_fb_option.txt", LineFeeds::Remove));
    frame.Write(out, u"question_fb.txt", kTopPart,
                {{u"<~options~>", FilledParagraph(question, frame, blanks)},
                 {u"<~stem~>", QuestionTextHtml(question.GetInstruction(), frame.Rich())}});
}

void WriteDropdownHtml(TextOutput& out, CComponentDropdown& question, PageState& page) {
    const PanelRoundTrip panel(question);
    const QuestionFrame frame(page, "CComponentDropdown");
    const CString select = frame.Piece(u"question_dd_select.txt", LineFeeds::Keep);
    const int lists = std::min(question.CountAnswers(), static_cast<int>(kParagraphSlots));
    std::vector<CString> places;
    for (int i = 0; i < kParagraphSlots; ++i) {
        CString copy;
        if (i < lists) {
            copy = select;
            copy.Replace(u"<~num~>", Number(i));
            copy.Replace(u"<~options~>", OptionLines(question, i, frame.Rich()));
        }
        // The select is an expression between the literal before the marker and the one after it.
        places.push_back(u"\" + \n" + copy + u"\n\"");
    }
    frame.Write(out, u"question_dd.txt", kParagraphTopPart,
                {{u"<~selects~>", FilledParagraph(question, frame, places)},
                 {u"<~stem~>", QuestionTextHtml(question.GetInstruction(), frame.Rich())}});
}

void WriteCompleteParagraphHtml(TextOutput& out, CComponentCompleteParagraph& question, PageState& page) {
    const PanelRoundTrip panel(question);
    const QuestionFrame frame(page, "CComponentCompleteParagraph");
    const CString chip = frame.Piece(u"question_cp_draggable.txt", LineFeeds::Keep);
    const std::vector<CString> drops =
        NumberedPieces(frame.Piece(u"question_cp_droppable.txt", LineFeeds::Remove));
    const CString droppables =
        FillMarkers(BlankParagraphHtml(question.GetQuestionText(), frame.Rich()), drops);

    const CString* words = question.GetWords();
    std::vector<CString> order;
    question.GetAnswerLists(order);
    CTypedPtrList<CPtrList, CComponentBase*> places;
    if (page.screen != nullptr) {
        page.screen->CollectComposeImages(places, kFirstWordPlacePart);
        page.screen->CollectComposeImages(places, kSecondWordPlacePart);
    }
    CString draggables;
    POSITION pos = places.GetHeadPosition();
    for (size_t k = 0; k < order.size(); ++k) {
        CString copy = chip;
        // A word without a word place keeps the template as it is.
        if (pos != nullptr) {
            const CRect& r = places.GetNext(pos)->GetRect();
            const int word = LeadingInt(order[k]);
            copy.Replace(u"<~num~>", Number(static_cast<int>(k)));
            copy.Replace(u"<~left~>", Number(r.left));
            copy.Replace(u"<~top~>", Number(r.top));
            copy.Replace(u"<~text~>", word >= 0 && word < kParagraphSlots
                                          ? TextInLiteral(words[word], frame.Rich())
                                          : CString());
        }
        draggables += copy;
    }
    frame.Write(out, u"question_cp.txt", kParagraphTopPart,
                {{u"<~draggables~>", draggables},
                 {u"<~droppables~>", droppables},
                 {u"<~stem~>", QuestionTextHtml(question.GetInstruction(), frame.Rich())}});
}
} // namespace kv
