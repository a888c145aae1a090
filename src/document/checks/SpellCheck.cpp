/*
 * Shows the user the unknown words of a course's texts and puts the chosen replacements back. Both
 * commands first make a checker and a prompt, then collect a screen's SpellText objects;
 * CheckTexts passes them one by one to CheckTextWithUser and commits those that changed. One
 * checker serves a whole command, so a word ignored everywhere on one screen is told to the same
 * checker that reads the next. The prompt maker is shared by the whole file and must be set before
 * a command runs.
 */
#include "document/checks/SpellCheck.h"

#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "platform/base/system/MessageBox.h"
#include "richtext/core/WordWalk.h"
#include "shell/Vocabularies.h"

namespace kv::checks {
namespace {
// Empty until SetSpellPromptMaker is called; until then OpenChecker gets no prompt and both
// commands end with its error message.
SpellPromptMaker g_maker;

const char16_t* const kDone = u"Spell checking is done";

// The checker and the prompt of one check; false (with the message) when they cannot be made.
bool OpenChecker(const CKestrovaDoc& doc, spell::SpellChecker& checker,
                 std::unique_ptr<SpellPrompt>& prompt) {
    prompt = g_maker ? g_maker() : nullptr;
    // The prompt is tested first, so no lexicons are set when there is nothing to ask the user
    // with.
    if (!prompt || !checker.SetLexicons(GetSpellLexiconFiles(static_cast<UINT>(doc.SpellLanguage)))) {
        AfxMessageBox(CString(u"Fail to create spell checker"));
        return false;
    }
    return true;
}

// Checks the texts in order; false when the user cancelled.
bool CheckTexts(CKestrovaDoc& doc, CMetaMPage& screen, std::vector<std::unique_ptr<SpellText>>& texts,
                spell::SpellChecker& checker, SpellPrompt& prompt) {
    for (auto& text : texts) {
        const int result = CheckTextWithUser(*text, checker, prompt);
        // This comes before the cancel test on purpose: words replaced before the user cancelled
        // in this text are still committed and mark the course modified.
        if (text->IsChanged()) {
            // For a text held by its object this does nothing, since the edit is already in place;
            // the two flags below are needed in both cases.
            text->Commit();
            screen.SetThumbDirty(TRUE);
            doc.SetModifiedFlag(TRUE);
        }
        if (result == kSpellCheckCancelled) {
            return false;
        }
    }
    return true;
}

void ShowScreen(DocumentViews& views, CMetaMPage* screen) {
    // The old screen has to be hidden before SetCurrentScreen, because afterwards the view no
    // longer names it as the current one.
    if (CMetaMPage* current = views.GetCurrentScreen()) {
        current->HideComponents();
    }
    views.ClearCanvasSelection();
    views.SetCurrentScreen(screen);
    screen->ShowComponents();
}
} // namespace

void SetSpellPromptMaker(SpellPromptMaker maker) {
    g_maker = std::move(maker);
}

bool IsRuntimePlaceholder(const std::u16string& text, long wordStart, long wordEnd) {
    // The tokens the run-time replaces in the texts of result screens (ksv_questions.js).
    static const char16_t* const kTokens[] = {
        u"date",           u"name",         u"coursename", u"judgedquestions",
        u"totalquestions", u"totalcorrect", u"totalscore", u"passmark"};
    const long length = static_cast<long>(text.size());
    // The end position is exclusive. In "{name}" the word runs from 1 to 5 and the length is 6, so
    // the braces are read at 0 and 5. The range tests stand first because a word at the very start
    // or end of the text has no character there to read.
    if (wordStart < 1 || wordEnd >= length || wordEnd <= wordStart ||
        text[static_cast<size_t>(wordStart - 1)] != u'{' || text[static_cast<size_t>(wordEnd)] != u'}') {
        return false;
    }
    const CString word(text.substr(static_cast<size_t>(wordStart), static_cast<size_t>(wordEnd - wordStart)));
    for (const char16_t* token : kTokens) {
        if (word.CompareNoCase(token) == 0) {
            return true;
        }
    }
    return false;
}

int CheckTextWithUser(SpellText& text, spell::SpellChecker& checker, SpellPrompt& prompt) {
    rtf::RichEditModel& model = text.Model();
    richtext::WordWalk walk(model);
    int result = 0;
    CString word;
    while (walk.Next(word)) {
        // The story's text is asked for again at each word, because a replacement can shift the
        // positions that follow it.
        if (IsRuntimePlaceholder(model.GetStory().Text(), walk.WordStart(), walk.WordEnd()) ||
            checker.Check(word)) {
            continue;
        }
        const SpellAnswer answer = prompt.Ask(word, checker.Suggest(word));
        if (answer.kind == SpellAnswer::Cancel) {
            result = kSpellCheckCancelled;
            break;
        }
        // A plain Ignore takes neither branch, so the same word is asked about again at its next
        // occurrence. A Change to the identical word leaves the text unmarked, which spares a
        // needless commit.
        if (answer.kind == SpellAnswer::IgnoreAll) {
            checker.IgnoreAll(word);
        } else if (answer.kind == SpellAnswer::Change && answer.replacement != word) {
            walk.Replace(answer.replacement);
            text.MarkChanged();
        }
    }
    // Reached after a cancel too, since the loop is left with a break and not a return.
    model.SetSel(0, 0);
    return result;
}

void SpellCheckProject(CKestrovaDoc& doc) {
    DocumentViews& views = GetDocumentViews();
    if (!views.HasEditView()) {
        AfxMessageBox(CString(u"CKestrovaDoc::OnToolsSpellCheckProject Fail to get pointer to CEditFrmVw"));
        return;
    }
    spell::SpellChecker checker;
    std::unique_ptr<SpellPrompt> prompt;
    if (!OpenChecker(doc, checker, prompt)) {
        return;
    }
    // The screens are copied first, so no list position is held while the user answers prompts and
    // the view changes screens.
    std::vector<CMetaMPage*> screens;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        screens.push_back(doc.Screens.GetNext(pos));
    }
    for (CMetaMPage* screen : screens) {
        // A question screen's texts are collected once it is shown.
        const bool question = screen->Type == pt_question || screen->Type == pt_branching_question;
        std::vector<std::unique_ptr<SpellText>> texts;
        if (!question) {
            texts = CollectSpellTexts(*screen);
            // A non-question screen without texts is passed over before ShowScreen, so the view
            // does not switch to it.
            if (texts.empty()) {
                continue;
            }
        }
        ShowScreen(views, screen);
        if (question) {
            texts = CollectSpellTexts(*screen);
        }
        if (!CheckTexts(doc, *screen, texts, checker, *prompt)) {
            break;
        }
    }
    AfxMessageBox(CString(kDone), MB_OK | MB_ICONINFORMATION);
}

void SpellCheckThisPage(CKestrovaDoc& doc) {
    DocumentViews& views = GetDocumentViews();
    if (!views.HasEditView()) {
        AfxMessageBox(CString(u"CKestrovaDoc::OnToolsSpellCheckThisPage Fail to get pointer to CEditFrmVw"));
        return;
    }
    spell::SpellChecker checker;
    std::unique_ptr<SpellPrompt> prompt;
    if (!OpenChecker(doc, checker, prompt)) {
        return;
    }
    if (CMetaMPage* screen = views.GetCurrentScreen()) {
        std::vector<std::unique_ptr<SpellText>> texts = CollectSpellTexts(*screen);
        // The result is not needed here: with a single screen there is nothing further to stop.
        CheckTexts(doc, *screen, texts, checker, *prompt);
    }
    AfxMessageBox(CString(kDone), MB_OK | MB_ICONINFORMATION);
}
} // namespace kv::checks
