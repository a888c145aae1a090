// The next screen for the page builders: layout and size drawn as the settings say, an automatic
// Complete Paragraph or Dropdown question now and then, and the importer's view of its slots.
#include "import/SourceDocImporter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/QuestionScreens.h"
#include "document/builders/ScreenLayouts.h"
#include "import/ImportUpkeep.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/EditorServices.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/office/WordDocument.h"
#include "questions/quiz/ParagraphQuestion.h"
#include "shell/Scaling.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Decides what screen comes next during an import and where incoming text and pictures go.
// StartNextScreen advances the outline number, settles size and layout, adds a question screen or
// an ordinary one, and then refills the slot arrays. Text for a question may gather in
// m_pParagraphQuestionBox, which the importer owns, until FinishCompleteParagraph or
// FinishDropdown blanks out words and stores the result in the question. Those two work on
// m_pCurrentScreen, so they must run before the next StartNextScreen replaces it.
constexpr const char16_t* kCompleteParagraphInstruction =
    u"Click and drag these words to the correct location to complete the paragraph below.";
constexpr const char16_t* kDropdownInstruction =
    u"Select the correct words from the drop downs to complete the paragraph below.";

bool SequencingIsParagraphQuestion(const CComponentBase* c) {
    return c->GetType() == kv::kCompleteParagraph || c->GetType() == kv::kDropdown;
}

// Chooses up to count words of four letters or more, spread over the text, as the question's
// missing words: each is replaced by "****" and stored in a slot in order.
void SequencingChooseWords(const CString& text, int count, CString& question, kv::TenTexts& slots) {
    struct Word {
        int start;
        int length;
    };
    std::vector<Word> words;
    const int n = text.GetLength();
    for (int i = 0; i < n;) {
        if (!iswalpha(static_cast<wint_t>(text[i]))) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && iswalpha(static_cast<wint_t>(text[j]))) {
            ++j;
        }
        // Runs are letters only, so "don't" splits into "don" and "t" and neither qualifies.
        if (j - i >= 4) {
            words.push_back({i, j - i});
        }
        i = j;
    }
    // Capping at the words found keeps the picks below distinct, and capping at ten keeps slots[k]
    // within indexes 0 to 9. With no words or a count of zero the loop never divides, and the
    // question becomes the unchanged text.
    count = std::min({count, static_cast<int>(words.size()), 10});
    std::vector<Word> chosen;
    for (int k = 0; k < count; ++k) {
        // Even spacing by integer division: 10 words and a count of 3 give indexes 0, 3 and 6.
        chosen.push_back(words[static_cast<std::size_t>(k * static_cast<int>(words.size()) / count)]);
    }
    question.Empty();
    int at = 0;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        question += text.Mid(at, chosen[k].start - at) + u"****";
        slots[k] = text.Mid(chosen[k].start, chosen[k].length);
        at = chosen[k].start + chosen[k].length;
    }
    question += text.Mid(at);
}
} // namespace

// Adds one to the part after the last underscore: "2_9" becomes "2_10", and "7", which has no
// underscore, becomes "8".
void CSourceDocImporter::NextOutlineNumber(const CString& outline, CString& next) {
    if (outline.IsEmpty()) {
        next = u"1";
        return;
    }
    const int bar = outline.ReverseFind(u'_');
    const CString head = bar >= 0 ? outline.Left(bar + 1) : CString();
    const long last = std::atol(outline.Mid(bar + 1).ToUtf8().c_str());
    next = head + CString::Formatted(u"%ld", last + 1);
}

CString CSourceDocImporter::CleanWordText(const CString& text) {
    CString t = text;
    // The two-character pairs must go before the single characters are handled; otherwise their
    // '\r' would survive and turn into a line break below.
    t.Replace(CString(u"\r\x07"), CString());
    t.Replace(CString(u"\x01\r"), CString());
    t.Remove(u'\x01'); // an inline picture's anchor inside the text
    t.Remove(u'\x15');
    t.Replace(u'\x0b', u'\n');
    t.Replace(u'\r', u'\n');
    return t;
}

// A null or unrecognised box fails all three casts and yields an empty string.
CString CSourceDocImporter::TextboxText(CComponentBase* box) {
    if (auto* classic = dynamic_cast<CComponentTextbox*>(box)) {
        return classic->GetEdit().GetText();
    }
    if (auto* rich = dynamic_cast<CComponentTextbox2*>(box)) {
        return rich->GetControl().GetWholeText();
    }
    if (auto* question = dynamic_cast<CComponentParagraphQuestion*>(box)) {
        return question->GetQuestionText();
    }
    return CString();
}

CString CSourceDocImporter::ScreenNameFromText(const CString& text) {
    CString t = text;
    t.TrimLeft();
    t.TrimLeft(CString(u"\n\r"));
    CString name = t.Left(15);
    name.Replace(u'\n', u' ');
    name.Remove(u'\r');
    if (t.GetLength() > 15) {
        // Finishes the word cut at 15 characters: "Safety procedures at work" is cut after "Safety
        // procedur", gains "es" and becomes "Safety procedures...".
        const CString rest = t.Mid(15);
        const int stop = rest.FindOneOf(CString(u" \n\r"));
        name += stop < 0 ? rest : rest.Left(stop);
    }
    return name + u"...";
}

void CSourceDocImporter::NameScreenFromTextbox(CComponentBase* box, CMetaMPage* screen) {
    if (box == nullptr || screen == nullptr) {
        return;
    }
    screen->SetName(ScreenNameFromText(TextboxText(box)));
}

// Says whether a paragraph should be kept. Text always is; of several blank ones in a row only the
// first is, and none while the first textbox is still empty.
BOOL CSourceDocImporter::AcceptParagraph(const CString& text) {
    CString t = text;
    t.Trim();
    if (!t.IsEmpty()) {
        m_nBlankRun = 0;
        return TRUE;
    }
    if (m_nTextboxInUse < 0) {
        return FALSE;
    }
    if (m_nTextboxInUse == 0) {
        CComponentBase* box = m_pTextboxes[0] != nullptr ? m_pTextboxes[0] : m_pRichTextboxes[0];
        if (m_pParagraphQuestionBox && m_pRichTextboxes[0] == m_pParagraphQuestionBox.get()) {
            box = m_pParagraphQuestionBox.get();
        }
        CString inBox = TextboxText(box);
        if (inBox.Trim().IsEmpty()) {
            // Returns before the counter moves, so blanks ahead of the first text do not use up
            // the one blank allowed later.
            return FALSE;
        }
    }
    ++m_nBlankRun;
    return m_nBlankRun < 2;
}

void CSourceDocImporter::CountKenBurnsPicture(CComponentBase* picture) {
    auto* image = dynamic_cast<CComponentImage*>(picture);
    if (image == nullptr || !m_bKenBurnsOn) {
        return;
    }
    ++m_nPicturesSinceEffect;
    // An interval of 3 gives the effect to the 3rd, 6th and 9th image counted; zero or less is
    // treated as 1, so each image gets it.
    if (m_nPicturesSinceEffect >= std::max(1, m_nKenBurnsInterval)) {
        image->SetRandomKenBurns();
        m_nPicturesSinceEffect = 0;
    }
}

int CSourceDocImporter::ParagraphQuestionSpacing(int interval, bool randomise, unsigned drawn) {
    if (interval < 1) {
        return 0;
    }
    if (!randomise) {
        return interval;
    }
    // For an interval of 5 the remainder runs from 0 to 7; 0 becomes 5 and the clamp lifts 1 and 2
    // to 3, so the spacing is 3 to 7.
    int spacing = static_cast<int>(drawn % static_cast<unsigned>(interval + 3));
    if (spacing == 0) {
        spacing = interval;
    }
    return std::max(1, std::clamp(spacing, interval - 2, interval + 2));
}

CMetaMPage* CSourceDocImporter::StartNextScreen(CMetaMPage* after) {
    CKestrovaDoc& doc = *m_pDoc;
    m_bSourcePictureOnScreen = FALSE;
    // The new screen takes the number held so far, while the member moves on to the one for the
    // screen after it.
    const CString outline = m_strScreenOutline;
    CString next;
    NextOutlineNumber(m_strScreenOutline, next);
    m_strScreenOutline = next;

    int size = doc.GraphicSize;
    if (size == 3) {
        size = Draw(3);
    }
    int layout = doc.TemplateType;
    // Settings 10 to 14 ask for a drawn layout rather than naming one; 13 and 14 shift the draw to
    // start at layouts 4 and 6. Other values pass through and are range-checked before use.
    switch (layout) {
    case 10:
        layout = Draw(10);
        break;
    case 11:
        layout = Draw(6);
        break;
    case 12:
        layout = Draw(4);
        break;
    case 13:
        layout = 4 + Draw(2);
        break;
    case 14:
        layout = 6 + Draw(4);
        break;
    default:
        break;
    }

    // Interval 0 means no automatic paragraph questions.
    const unsigned r = static_cast<unsigned>(m_random());
    const int interval = doc.DragDropQuestInterval;
    const bool either = doc.AutoCreateDragDropQuest || doc.AutoCreateDropdownQuest;
    // Worked out afresh for each screen, so with random spacing the gap is not fixed when a
    // question is placed.
    const int spacing = ParagraphQuestionSpacing(interval, doc.UseRandScreensQuest && either, r);
    CMetaMPage* screen = nullptr;
    const CString& correct = m_bAssessmentTopic ? doc.AssmntFeedBackCorrect : doc.FeedBackCorrect;
    const CString& wrong = m_bAssessmentTopic ? doc.AssmntFeedBackWrong : doc.FeedBackWrong;
    // With a spacing of 4, a question is due when 4 or 8 screens have been counted. The flag keeps
    // a question from opening a topic and is cleared only where an ordinary screen is added.
    if (either && spacing > 0 && m_nScreensMade % spacing == 0 && !m_bFirstScreenOfTopic) {
        const kv::TenTexts none{};
        // When both kinds are switched on, an even draw picks Complete Paragraph and an odd one
        // Dropdown.
        if (doc.AutoCreateDragDropQuest && (!doc.AutoCreateDropdownQuest || r % 2 == 0)) {
            screen =
                kv::AddCompleteParagraphScreen(doc, CString(), outline, after, kCompleteParagraphInstruction,
                                               CString(), none, correct, wrong);
            m_bCompleteParagraphPending = screen != nullptr;
        } else {
            screen = kv::AddDropdownScreen(doc, u"Dropdown", outline, after, kDropdownInstruction, CString(),
                                           none, correct, wrong);
            m_bDropdownPending = screen != nullptr;
        }
        if (screen != nullptr && !doc.KeepClassicTextboxes) {
            // This box is not added to the screen. It only collects the paragraphs, with the
            // document's first font, until the matching Finish method reads them.
            m_pParagraphQuestionBox = std::make_unique<CComponentTextbox2>(kv::GetCanvasView());
            const RECT rect{0, 0, static_cast<LONG>(kv::GetWidthScale() * 500),
                            static_cast<LONG>(kv::GetHeightScale() * 220)};
            m_pParagraphQuestionBox->SetPosition(rect, FALSE);
            m_pParagraphQuestionBox->SetDefaultFont(
                doc.FontName[0], std::atoi(doc.FontSizePoints[0].ToUtf8().c_str()), doc.FontColor[0]);
        }
    }
    // Also reached when a question screen was due but could not be added, so an ordinary screen
    // takes its place.
    if (screen == nullptr) {
        if (layout < 0 || layout > 9) {
            layout = m_bTextOnlySourcePictures ? 9 : kv::kLayoutTextOnly;
        }
        screen = kv::AddScreenOfLayout(doc, layout, CString(), outline, after, size, 0);
        m_bCompleteParagraphPending = FALSE;
        m_bDropdownPending = FALSE;
        m_bFirstScreenOfTopic = FALSE;
    }
    // Leaving here keeps the slots and m_pCurrentScreen on the previous screen and does not count
    // a new one.
    if (screen == nullptr) {
        return nullptr;
    }
    kv::import::ShowAddedScreen(screen);
    kv::import::RefreshQuestionLayout(screen);

    m_pCurrentScreen = screen;
    m_pTextboxes[0] = m_pTextboxes[1] = nullptr;
    m_pRichTextboxes[0] = m_pRichTextboxes[1] = nullptr;
    m_nTextboxCount = 0;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr && m_nTextboxCount < 2;) {
        CComponentBase* c = screen->Components.GetNext(pos);
        // A question component may only take the first slot; classic textboxes fill whatever is
        // left of the two.
        if (c->GetType() == kv::kTextbox || (SequencingIsParagraphQuestion(c) && m_nTextboxCount == 0)) {
            m_pTextboxes[m_nTextboxCount++] = c;
        }
    }
    // Rich textboxes are looked for only if no classic slot was filled, so this search never mixes
    // the two arrays.
    if (m_nTextboxCount == 0) {
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr && m_nTextboxCount < 2;) {
            CComponentBase* c = screen->Components.GetNext(pos);
            if (c->GetType() == kv::kTextbox2) {
                m_pRichTextboxes[m_nTextboxCount++] = c;
            }
        }
    }
    // Overrides the search above so that the collecting box is the only text slot while the
    // question is being filled.
    if ((m_bCompleteParagraphPending || m_bDropdownPending) && !doc.KeepClassicTextboxes &&
        m_pParagraphQuestionBox) {
        m_nTextboxCount = 1;
        m_pTextboxes[0] = m_pTextboxes[1] = nullptr;
        m_pRichTextboxes[0] = m_pParagraphQuestionBox.get();
        m_pRichTextboxes[1] = nullptr;
    }
    m_nTextboxInUse = 0;
    m_nParagraphsInBox = 0;
    m_nPictureCount = screen->GetImageComponents(m_pPictures);
    ++m_nScreensMade;
    return screen;
}

void CSourceDocImporter::FinishCompleteParagraph() {
    if (m_pCurrentScreen == nullptr) {
        return;
    }
    // Only the first Complete Paragraph component is filled. Its text comes from the collecting
    // box if there is one, otherwise from the question itself.
    for (CComponentBase* c : m_pCurrentScreen->ComponentsOfType(kv::kCompleteParagraph)) {
        if (auto* question = dynamic_cast<CComponentParagraphQuestion*>(c)) {
            CString text = question->GetQuestionText();
            if (!m_pDoc->KeepClassicTextboxes && m_pParagraphQuestionBox) {
                text = m_pParagraphQuestionBox->GetControl().GetWholeText();
            }
            CString marked;
            kv::TenTexts slots{};
            SequencingChooseWords(text, m_pDoc->DragDropQuestWordCount, marked, slots);
            question->SetQuestionText(marked);
            question->SetSlots(slots.data());
            break;
        }
    }
    m_pParagraphQuestionBox.reset();
    // The slot pointed at the box just destroyed without owning it, so it must not outlive the
    // reset.
    m_pRichTextboxes[0] = nullptr;
}

// Works as FinishCompleteParagraph does, on the first Dropdown component, and takes its word count
// from the same setting.
void CSourceDocImporter::FinishDropdown() {
    if (m_pCurrentScreen == nullptr) {
        return;
    }
    for (CComponentBase* c : m_pCurrentScreen->ComponentsOfType(kv::kDropdown)) {
        if (auto* question = dynamic_cast<CComponentParagraphQuestion*>(c)) {
            CString text = question->GetQuestionText();
            if (!m_pDoc->KeepClassicTextboxes && m_pParagraphQuestionBox) {
                text = m_pParagraphQuestionBox->GetControl().GetWholeText();
            }
            CString marked;
            kv::TenTexts slots{};
            SequencingChooseWords(text, m_pDoc->DragDropQuestWordCount, marked, slots);
            question->SetQuestionText(marked);
            question->SetSlots(slots.data());
            break;
        }
    }
    m_pParagraphQuestionBox.reset();
    m_pRichTextboxes[0] = nullptr;
}

// Adds up heights down the first column and widths along the first row, with cells numbered from
// 1; a missing cell adds nothing. Both sums are scaled by 1.35, so widths of 80 and 120 give 270.
CSize CSourceDocImporter::MeasureWordTable(const kv::office::WordTable& table) const {
    double width = 0;
    double height = 0;
    for (int row = 1; row <= static_cast<int>(table.rows.size()); ++row) {
        if (const kv::office::WordCell* cell = table.Cell(row, 1)) {
            height += cell->height;
        }
    }
    for (int column = 1; column <= table.ColumnCount(); ++column) {
        if (const kv::office::WordCell* cell = table.Cell(1, column)) {
            width += cell->width;
        }
    }
    // Held within int range for tables of absurd sizes.
    return CSize(static_cast<int>(std::min(width * 1.35, 1e9)),
                 static_cast<int>(std::min(height * 1.35, 1e9)));
}
