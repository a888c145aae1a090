/*
 * Writes the answers of a course's questions as script lines. It walks the screens of the
 * document, keeps complete question and branching screens that are no glossary terms, and looks at
 * their objects one by one. For an object with an answer line the values are first taken from its
 * panel; then the answer is joined into one text, encoded with the screen's publish id and written
 * as an entry of quest. Free text takes a path of its own and builds its script itself.
 */
#include "publish/tables/AnswerTable.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "objects/ComponentTypes.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/TextEscaping.h"
#include "questions/quiz/ChoiceQuestionRecord.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "shell/KeyedEncoding.h"

namespace kv::tables {
namespace {
// "0100" as "01,00": one two-digit code per option.
CString CommaCodes(const CString& codes) {
    CString out;
    // A single character left at the end is dropped: "01000" gives "01,00".
    for (int i = 0; i + 1 < codes.GetLength(); i += 2) {
        out += (i > 0 ? CString(u",") : CString()) + codes.Mid(i, 2);
    }
    return out;
}

// Empty slots leave no comma behind, so the result does not tell which slot a word came from: "a",
// "", "b" gives "a,b". The array must hold at least count words.
CString JoinFilled(const CString* words, int count) {
    CString out;
    bool first = true;
    for (int i = 0; i < count; ++i) {
        if (words[i].IsEmpty()) {
            continue;
        }
        out += (first ? CString() : CString(u",")) + words[i];
        first = false;
    }
    return out;
}

// The kinds with a line in the table.
bool HasAnswerLine(const CComponentBase& object) {
    switch (object.GetType()) {
    case kMultipleChoice:
    case kTrueFalse:
    case kMCBranching:
    case kFillBlanks:
    case kDropdown:
    case kLikert:
    case kFreeFormText:
        return true;
    default:
        return false;
    }
}

// Runs the writing with the question's values taken from its panel: a panel made for the call
// is destroyed again, an open one keeps its place.
template <class Write> void WithPanelValues(CComponentQuestion& question, Write write) {
    // True only when there was no panel and one could be made. If making it fails, the writing
    // still runs with the values the object already holds.
    const bool made = question.GetPanel() == nullptr && question.CreateWnd();
    if (!made && question.GetPanel() != nullptr) {
        question.UpdateData(TRUE);
    }
    write();
    if (made) {
        question.DestroyWnd();
    }
}
} // namespace

// An empty text and no text differ: a known kind with nothing filled in can give an empty string
// and still gets its line, while nullopt writes no line.
std::optional<CString> AnswerText(CComponentBase& question) {
    if (auto* choice = dynamic_cast<CComponentChoiceQuestion*>(&question)) {
        return CommaCodes(choice->GetAnswerCodes());
    }
    if (auto* branching = dynamic_cast<CComponentMCBranching*>(&question)) {
        return CommaCodes(branching->GetAnswerCodes());
    }
    if (auto* blanks = dynamic_cast<CComponentFillBlanks*>(&question)) {
        return JoinFilled(blanks->GetWords(), kParagraphSlots);
    }
    if (auto* dropdown = dynamic_cast<CComponentDropdown*>(&question)) {
        return JoinFilled(dropdown->GetCorrectWords(), kParagraphSlots);
    }
    if (auto* slider = dynamic_cast<CComponentLikert*>(&question)) {
        return slider->GetPublishedAnswer();
    }
    return std::nullopt;
}

void WriteAnswerLines(const CKestrovaDoc& doc, TextOutput& out) {
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = doc.Screens.GetNext(pos);
        const CString& id = screen->GetPublishId();
        if (doc.HasGlossaryPublishId(id) || !screen->IsQuestionValid()) {
            continue;
        }
        // Activities can be complete too, but they have no place in this table.
        if (screen->GetType() != pt_question && screen->GetType() != pt_branching_question) {
            continue;
        }
        for (POSITION at = screen->Components.GetHeadPosition(); at != nullptr;) {
            auto* question = dynamic_cast<CComponentQuestion*>(screen->Components.GetNext(at));
            if (question == nullptr || !HasAnswerLine(*question)) {
                continue;
            }
            // Handled first because AnswerText has nothing for free text; the object writes its
            // whole script into line, using the same id.
            if (auto* freeText = dynamic_cast<CComponentFreeFormText*>(question)) {
                WithPanelValues(*question, [&] {
                    CString line;
                    freeText->GetKeywordScript(id, line);
                    out.WriteString(line);
                });
                continue;
            }
            WithPanelValues(*question, [&] {
                if (const std::optional<CString> text = AnswerText(*question)) {
                    // The id is escaped where it stands in the script, but the encoding takes it
                    // unescaped as its key.
                    out.WriteString(u"quest[\"" + JsStringEscape(id) + u"\"] = \"" +
                                    EncodeWithKeyForScript(*text, id) + u"\";\n");
                }
            });
        }
    }
}
} // namespace kv::tables
