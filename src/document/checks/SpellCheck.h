// The spell check of the course's texts: each word the dictionary does not know is shown to the
// user, who ignores it, ignores it everywhere, changes it or cancels the whole check. A change
// keeps the word's format and marks the course modified.
#pragma once

#include "document/checks/SpellTexts.h"
#include "platform/spell/SpellChecker.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CKestrovaDoc;

namespace kv::checks {
// The result of a check that the user cancelled.
constexpr int kSpellCheckCancelled = -17;

struct SpellAnswer {
    enum Kind { Ignore, IgnoreAll, Change, Cancel };
    Kind kind = Ignore;
    CString replacement; // for Change
};

// What shows an unknown word to the user (the word is selected in its text).
class SpellPrompt {
public:
    virtual ~SpellPrompt() = default;
    virtual SpellAnswer Ask(const CString& word, const std::vector<CString>& suggestions) = 0;
};

// True for the words of the placeholders the published course fills in ("{coursename}",
// "{totalscore}" ...): the word between braces, compared without regard to case.
bool IsRuntimePlaceholder(const std::u16string& text, long wordStart, long wordEnd);

// Checks one text with the user (placeholders are not words to check); 0, or kSpellCheckCancelled. The
// selection is cleared afterwards.
int CheckTextWithUser(SpellText& text, spell::SpellChecker& checker, SpellPrompt& prompt);

// The prompt the program shows; without one the spell checker cannot be made.
using SpellPromptMaker = std::function<std::unique_ptr<SpellPrompt>()>;
void SetSpellPromptMaker(SpellPromptMaker maker);

// Tools, Spelling, "Entire project": every main screen in course order, each shown in the Edit
// view before its texts are checked; "Current screen": the Edit view's current screen. Both end
// with "Spell checking is done" (also after a cancel).
void SpellCheckProject(CKestrovaDoc& doc);
void SpellCheckThisPage(CKestrovaDoc& doc);
} // namespace kv::checks
