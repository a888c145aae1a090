/*
 * Gathers a screen's texts as SpellText objects, which offer every text through a rich edit model
 * however its object keeps it. Text boxes and table cells lend their own model, so a replacement
 * takes effect at once. Question texts are strings: each is read into a private model and goes
 * back through a store function when Commit runs. The store functions hold plain pointers to the
 * components, so the collected texts must be used and dropped while the screen's components still
 * exist.
 */
#include "document/checks/SpellTexts.h"

#include "document/MetaMPage.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "questions/quiz/ParagraphQuestion.h"

#include <algorithm>

namespace kv::checks {
SpellText::SpellText(const CString& stored, std::function<void(const CString&)> store)
    : m_own(std::make_unique<rtf::RichEditModel>()), m_stored(stored), m_store(std::move(store)) {
    // Set in the body because m_model is declared before m_own: in the initializer list it would
    // be set first, from a pointer that does not exist yet.
    m_model = m_own.get();
    // The form is decided once, from the stored string, and Commit follows it. A replacement
    // therefore cannot turn a plain text into RTF or the reverse.
    m_rtf = rtf::IsRtfText(stored.str());
    if (m_rtf) {
        rtf::Story story;
        rtf::ReadRtf(stored.str(), story);
        m_own->SetStory(story);
    } else {
        m_own->SetWindowText(stored);
    }
}

void SpellText::Commit() {
    // A text that lends its object's model has no store function, so there is nothing to write
    // back even when it is marked changed.
    if (!m_store || !m_changed) {
        return;
    }
    CString now;
    if (m_rtf) {
        now = CString::FromUtf8(rtf::WriteRtf(m_own->GetStory()));
    } else {
        now = m_own->GetText();
        // The model ends its last paragraph with a mark that the plain text did not have.
        if (now.Right(1) == u"\r" && m_stored.Right(1) != u"\r") {
            // A stored "cat" that the model returns as "cat\r" becomes "cat" again, while a stored
            // "cat\r" keeps its mark. This must precede the line-break replacement, or the extra
            // mark would be turned into an extra line break.
            now = now.Left(now.GetLength() - 1);
        }
        // Line breaks in the form the text had them.
        const CString lineEnd = m_stored.Find(u"\r\n") >= 0 ? CString(u"\r\n")
                                : m_stored.Find(u'\n') >= 0 ? CString(u"\n")
                                                            : CString(u"\r");
        // The search for "\r\n" comes before the one for a lone "\n", which would match inside it.
        // With a stored "a\r\nb", a model text of "a\rb" is written back as "a\r\nb". One form is
        // used for the whole text, so mixed line breaks come out alike.
        now.Replace(CString(u"\r"), lineEnd);
    }
    m_store(now);
    // The new string becomes the reference for a later Commit, and the cleared flag makes a
    // repeated call do nothing. Callers that need to know about the change must ask IsChanged
    // before committing, as CheckTexts does.
    m_stored = now;
    m_changed = false;
}

namespace {
using Texts = std::vector<std::unique_ptr<SpellText>>;

// SpellText keeps its own copy of the value, so the string passed in need not outlive the call.
void AddField(Texts& out, const CString& value, std::function<void(const CString&)> store) {
    out.push_back(std::make_unique<SpellText>(value, std::move(store)));
}

// Each text of a fixed list that its object stores as a whole: a change writes the list back with
// that one entry replaced.
template <int N, class Get, class Set> void AddListFields(Texts& out, Get get, Set set) {
    for (int i = 0; i < N; ++i) {
        AddField(out, get()[i], [get, set, i](const CString& t) {
            // The list is read again at the moment of writing, not when the texts were collected.
            // If entries 0 and 2 both change, the write for entry 2 thus carries the new entry 0
            // along; a copy taken earlier would bring its old text back. Get is called twice for
            // the copy and must return the same array both times.
            CString copy[N];
            std::copy(get(), get() + N, copy);
            copy[i] = t;
            set(copy);
        });
    }
}

// The casts form one chain, so a component is handled by the first class it matches, and one that
// matches none adds nothing. The order of the AddField calls is the order in which the user meets
// the texts.
void AddQuestionTexts(Texts& out, CComponentBase* c) {
    if (auto* q = dynamic_cast<CComponentChoiceQuestion*>(c)) {
        if (auto* mc = dynamic_cast<CComponentMultipleChoice*>(c)) {
            AddField(out, mc->GetQuestionText(), [mc](const CString& t) { mc->SetQuestionText(t); });
        } else if (auto* tf = dynamic_cast<CComponentTrueFalse*>(c)) {
            AddField(out, tf->GetStatement(), [tf](const CString& t) { tf->SetStatement(t); });
        }
        AddField(out, q->GetInstruction(), [q](const CString& t) { q->SetInstruction(t); });
        // Multiple choice is the one choice question whose options are collected; the others add
        // their instruction and feedbacks, and true/false its statement as well.
        if (dynamic_cast<CComponentMultipleChoice*>(c) != nullptr) {
            CString* options = nullptr;
            BOOL* correct = nullptr;
            q->GetChoices(&options, &correct, TRUE);
            for (int i = 0; i < kv::kChoiceOptions; ++i) {
                AddField(out, options[i], [q, i](const CString& t) {
                    // SetChoices takes texts and correct marks together, so both are read afresh
                    // when the change is stored. The marks go back as they were, and options
                    // committed earlier keep their new text.
                    CString* texts = nullptr;
                    BOOL* flags = nullptr;
                    q->GetChoices(&texts, &flags, TRUE);
                    CString copy[kv::kChoiceOptions];
                    BOOL marks[kv::kChoiceOptions];
                    for (int k = 0; k < kv::kChoiceOptions; ++k) {
                        copy[k] = texts[k];
                        marks[k] = flags[k];
                    }
                    copy[i] = t;
                    q->SetChoices(copy, marks);
                });
            }
        }
        AddField(out, q->GetCorrectFeedback(), [q](const CString& t) { q->SetCorrectFeedback(t); });
        AddField(out, q->GetWrongFeedback(), [q](const CString& t) { q->SetWrongFeedback(t); });
    } else if (auto* p = dynamic_cast<CComponentParagraphQuestion*>(c)) {
        AddField(out, p->GetInstruction(), [p](const CString& t) { p->SetInstruction(t); });
        AddField(out, p->GetQuestionText(), [p](const CString& t) { p->SetQuestionText(t); });
        AddListFields<kv::kParagraphSlots>(
            out, [p] { return p->GetSlots(); }, [p](const CString* slots) { p->SetSlots(slots); });
        AddField(out, p->GetCorrectFeedback(), [p](const CString& t) { p->SetCorrectFeedback(t); });
        AddField(out, p->GetWrongFeedback(), [p](const CString& t) { p->SetWrongFeedback(t); });
    } else if (auto* b = dynamic_cast<CComponentMCBranching*>(c)) {
        AddField(out, b->GetQuestionText(), [b](const CString& t) { b->SetQuestionText(t); });
        AddListFields<kv::kBranchOptions>(
            out,
            [b] {
                // The option array comes back through an out parameter; this wrapper returns it as
                // the pointer that AddListFields expects.
                CString* texts = nullptr;
                b->GetOptionTexts(&texts, TRUE);
                return static_cast<const CString*>(texts);
            },
            [b](const CString* texts) { b->SetOptionTexts(texts); });
        AddField(out, b->GetFeedback(), [b](const CString& t) { b->SetFeedback(t); });
    } else if (auto* l = dynamic_cast<CComponentLikert*>(c)) {
        AddField(out, l->GetQuestionText(), [l](const CString& t) { l->SetQuestionText(t); });
        AddField(out, l->GetCorrectFeedback(), [l](const CString& t) { l->SetCorrectFeedback(t); });
        AddField(out, l->GetWrongFeedback(), [l](const CString& t) { l->SetWrongFeedback(t); });
        AddField(out, l->GetStartLabel(), [l](const CString& t) { l->SetStartLabel(t); });
        AddField(out, l->GetEndLabel(), [l](const CString& t) { l->SetEndLabel(t); });
        // The word values are a single string here, so they are checked and stored as one text.
        AddField(out, l->GetWordValues(), [l](const CString& t) { l->SetWordValues(t); });
    } else if (auto* m = dynamic_cast<CComponentMatchPairs*>(c)) {
        AddField(out, m->GetQuestionText(), [m](const CString& t) { m->SetQuestionText(t); });
        // Left and right items are separate lists: a corrected left item rewrites the left list
        // and leaves the right one alone.
        AddListFields<kv::kPairCount>(
            out, [m] { return m->GetLeftTexts(); }, [m](const CString* texts) { m->SetLeftTexts(texts); });
        AddListFields<kv::kPairCount>(
            out, [m] { return m->GetRightTexts(); }, [m](const CString* texts) { m->SetRightTexts(texts); });
        AddField(out, m->GetCorrectFeedback(), [m](const CString& t) { m->SetCorrectFeedback(t); });
        AddField(out, m->GetWrongFeedback(), [m](const CString& t) { m->SetWrongFeedback(t); });
    } else if (auto* pi = dynamic_cast<CComponentPartIdentification*>(c)) {
        AddField(out, pi->GetQuestionText(), [pi](const CString& t) { pi->SetQuestionText(t); });
        AddField(out, pi->GetCorrectFeedback(), [pi](const CString& t) { pi->SetCorrectFeedback(t); });
        AddField(out, pi->GetWrongFeedback(), [pi](const CString& t) { pi->SetWrongFeedback(t); });
    } else if (auto* f = dynamic_cast<CComponentFreeFormText*>(c)) {
        AddField(out, f->GetInstruction(), [f](const CString& t) { f->SetInstruction(t); });
    }
}
} // namespace

std::vector<std::unique_ptr<SpellText>> CollectSpellTexts(CMetaMPage& screen) {
    Texts out;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen.Components.GetNext(pos);
        if (auto* box = dynamic_cast<CComponentTextbox*>(c)) { // the topic label too
            out.push_back(std::make_unique<SpellText>(box->GetEdit()));
        } else if (auto* box2 = dynamic_cast<CComponentTextbox2*>(c)) {
            out.push_back(std::make_unique<SpellText>(box2->GetControl()));
        } else if (auto* table = dynamic_cast<CComponentTable*>(c)) {
            for (const auto& cell : table->GetCells()) {
                // Every cell is a text of its own, so a word is not joined across cells.
                out.push_back(std::make_unique<SpellText>(cell->Edit()));
            }
        } else {
            // Components without texts add nothing, so the result can be empty; SpellCheckProject
            // uses that to skip a screen.
            AddQuestionTexts(out, c);
        }
    }
    return out;
}
} // namespace kv::checks
