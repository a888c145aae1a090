// The paragraph builders: a body paragraph appended to the current text box, its format set, and
// what does not fit carried to the next box and the next screen. Classic boxes work on their
// rich edit model, rich-text-control boxes on their control, each laid out at the box's size.
#include "import/SourceDocImporter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "import/ImportUpkeep.h"
#include "objects/ComponentBase.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/office/TransferBuffer.h"
#include "platform/office/WordDocument.h"
#include "questions/quiz/ParagraphQuestion.h"
#include "richtext/core/Overflow.h"
#include "richtext/core/RichEditCommands.h"
#include "richtext/core/RichTextHost.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

#include <cstdlib>
#include <memory>

namespace {
using kv::rtf::RichEditModel;
using kv::rtf::RichTextControl;

// Fills text boxes screen after screen with the paragraphs of a source document. The two place
// builders take plain text with its format, the two paste builders take RTF from the shared
// transfer buffer, and each pair has one version for classic boxes and one for rich text controls.
// All four loop alike: append to the box in use, measure, cut what does not fit, step to the next
// box or through MoveToNextScreen, and append the rest there. The importer's members carry the
// position between calls: m_nTextboxInUse is -1 until a screen is open, and the paragraph and
// blank counts steer the cuts. FALSE means that no further screen could be had.
constexpr double kParagraphPointsToPixels = 1.35;

bool ParagraphIsLineBreak(const CString& t) {
    return t == u"\n" || t == u"\r" || t == u"\n\r";
}

int ParagraphFontPoints(const CKestrovaDoc& doc) {
    // atoi stops at the first character that is no digit: "10.5" gives 10, while an empty or wordy
    // setting gives 0 and falls back to 12.
    const int points = std::atoi(doc.FontSizePoints[0].ToUtf8().c_str());
    return points > 0 ? points : 12;
}

CString ParagraphTrimLeading(CString t) {
    t.TrimLeft(CString(u" \t\r\n"));
    return t;
}

// A classic text slot: the box's model at the box's size, or for a question's text a model made
// for the call and written back into the question.
class ParagraphPlainSlot {
public:
    explicit ParagraphPlainSlot(CComponentBase* box) : m_box(box) {
        // For a classic box the model is the box's own, so edits take effect at once. Otherwise
        // the edits go to a private model and reach a question only through Commit.
        if (auto* classic = dynamic_cast<CComponentTextbox*>(box)) {
            m_model = &classic->GetEdit();
        } else {
            m_question = dynamic_cast<CComponentParagraphQuestion*>(box);
            m_own = std::make_unique<RichEditModel>();
            if (m_question != nullptr) {
                m_own->SetWindowText(m_question->GetQuestionText());
            }
            m_model = m_own.get();
        }
        Layout();
    }
    // Committing here covers each return of the builders, so a question's text is written back on
    // whichever path the slot goes out of scope.
    ~ParagraphPlainSlot() { Commit(); }
    ParagraphPlainSlot(const ParagraphPlainSlot&) = delete;
    ParagraphPlainSlot& operator=(const ParagraphPlainSlot&) = delete;

    // To be called again whenever the box has changed its size, since overflow is measured against
    // the view size set here.
    void Layout() {
        const CRect r = m_box != nullptr ? m_box->GetRect() : CRect(0, 0, 0, 0);
        m_model->SetViewSize(r.Width(), r.Height());
    }
    void Commit() {
        if (m_question != nullptr) {
            CString text = m_model->GetText();
            // The model's paragraph ends are carriage returns, while the question is given line
            // feeds.
            text.Replace(u'\r', u'\n');
            m_question->SetQuestionText(text);
        }
    }
    RichEditModel& Model() { return *m_model; }
    CComponentBase* Box() const { return m_box; }
    bool IsTextbox() const { return m_question == nullptr && m_own == nullptr; }
    bool Empty() const { return m_model->GetTextLength() == 0; }

private:
    CComponentBase* m_box;
    RichEditModel* m_model = nullptr;
    CComponentParagraphQuestion* m_question = nullptr;
    std::unique_ptr<RichEditModel> m_own;
};

// The control of a rich-text-control slot laid out at its box's size.
RichTextControl* ParagraphControlOf(CComponentBase* box) {
    auto* rich = dynamic_cast<CComponentTextbox2*>(box);
    // A null box ends up here too, as the cast of a null pointer is null. Callers can therefore
    // pass a next box that does not exist.
    if (rich == nullptr) {
        return nullptr;
    }
    const CRect r = rich->GetRect();
    rich->GetControl().SetViewSize(r.Width(), r.Height());
    return &rich->GetControl();
}

int ParagraphClientHeight(CComponentBase* box) {
    return box != nullptr ? box->GetRect().Height() : 0;
}

// The character format of an appended run.
void ParagraphFormatRun(RichEditModel& m, bool heading, bool question, const CString& face, int points) {
    // Works on the current selection, so it has to come straight after the append. A heading
    // inside a pending question is formatted as ordinary question text.
    CHARFORMAT2 cf;
    cf.dwMask = CFM_BOLD | CFM_SIZE | CFM_OFFSET;
    cf.dwEffects = heading && !question ? CFE_BOLD : 0;
    // Heights are in twips, 20 to the point: at 12 points body text gets 240 and a heading 14 * 20
    // = 280. The same face and points + 2 are later handed to GetTrailingRun to find a heading at
    // the end of a box, so the two places must agree.
    cf.yHeight = (heading && !question ? points + 2 : points) * 20;
    cf.yOffset = question ? 60 : (heading ? 200 : 20);
    if (heading && !question) {
        cf.dwMask |= CFM_FACE;
        const std::u16string& f = face.str();
        // Stops one short of the array's size, so a long face name is cut and the last element
        // stays free for the terminator.
        for (std::size_t i = 0; i < f.size() && i + 1 < LF_FACESIZE; ++i) {
            cf.szFaceName[i] = f[i];
        }
    }
    m.SetSelectionCharFormat(cf);
}

// List, alignment and indent of the paragraph that starts at runStart; the run stays selected.
void ParagraphFormatParagraph(RichEditModel& m, long runStart, BOOL list, int listType, int alignment,
                              float leftIndent) {
    const CHARRANGE keep = m.GetSel();
    // The caret alone is enough for paragraph formats, which apply to the whole paragraph it
    // stands in. The old selection comes back at the end.
    m.SetSel(runStart, runStart);
    PARAFORMAT2 pf;
    m.GetParaFormat(pf);
    if (list) {
        kv::richtext::ResetIndent(m);
        if (listType == 2) {
            // The list commands are toggles: called on a paragraph that already has the list, they
            // would take it off. A paragraph following an item of the same list may well have it
            // already.
            if (pf.wNumbering != PFN_BULLET) {
                kv::richtext::ToggleBullets(m);
            }
        } else if (pf.wNumbering != PFN_ARABIC) {
            kv::richtext::ToggleNumbering(m, PFN_ARABIC);
        }
    } else if (pf.wNumbering != 0) {
        // A paragraph after a list takes the list's format at the end of the box: not a list item.
        PARAFORMAT2 none;
        none.dwMask = PFM_NUMBERING;
        none.wNumbering = 0;
        m.SetParaFormat(none);
        kv::richtext::ResetIndent(m);
    }
    if (alignment == 0 && runStart > 0) {
        // Alignment 0 leaves the alignment the box had at its end.
        m.SetSel(runStart - 1, runStart - 1);
        PARAFORMAT2 before;
        m.GetParaFormat(before);
        m.SetSel(runStart, runStart);
        if (before.wAlignment != 0) {
            kv::richtext::SetAlignment(m, before.wAlignment);
        }
    } else if (alignment != 0) {
        kv::richtext::ResetIndent(m);
        // 1 is centred, 2 is right, and other nonzero values are justified.
        const WORD a = alignment == 1 ? PFA_CENTER : alignment == 2 ? PFA_RIGHT : PFA_JUSTIFY;
        kv::richtext::SetAlignment(m, a);
    }
    if (leftIndent > 0) {
        // Cleared first so that the steps count from zero and do not add to an indent the
        // paragraph took over.
        kv::richtext::ResetIndent(m);
        // One step for each 18, rounded, and at least one: 40 gives 2.72, cut to 2 steps or 720
        // twips, while 5 gives 0.78, cut to 0 and raised to 1.
        const int steps = std::max(1, static_cast<int>(leftIndent / 18.0f + 0.5f));
        for (int i = 0; i < steps; ++i) {
            kv::richtext::ChangeIndent(m, 360);
        }
    }
    m.SetSel(keep);
}

void ParagraphDeleteFrom(RichEditModel& m, long from) {
    m.SetSel(from, m.GetTextLength());
    m.ReplaceSel(CString());
}

// A bulleted last line left behind by a cut: from one before its start to the end.
void ParagraphCutBulletedLastLine(RichEditModel& m) {
    if (m.GetLineCount() >= 1 && kv::richtext::IsLastLineBulleted(m)) {
        const long start = m.LineIndex(m.GetLineCount() - 1);
        // Starting one before the line takes the break in front of it along, so no empty line
        // stays behind. The lower bound covers a bulleted line that is the first in the box.
        ParagraphDeleteFrom(m, std::max(0L, start - 1));
    }
}

// The text before the end of the box that is the last sentence of its last paragraph; empty when
// the paragraph has fewer than two sentences.
CString ParagraphLastSentence(const CString& boxText) {
    CString text = boxText;
    text.Replace(u'\r', u'\n');
    // Closing breaks go first, as the last paragraph would otherwise be the empty piece behind
    // them. "Rain.\rIt pours. We stay.\r" gives "We stay.", and "Rain.\r" alone gives nothing.
    text.TrimRight(CString(u"\n"));
    const int lastBreak = text.ReverseFind(u'\n');
    const std::vector<CString> sentences = kv::office::SplitSentences(text.Mid(lastBreak + 1));
    if (sentences.size() < 2) {
        return CString();
    }
    // Trailing blanks are dropped because PlaceParagraph searches the box for this exact text.
    CString last = sentences.back();
    last.TrimRight();
    return last;
}

// Appends text at the end of the control in the given format; the kept format is restored after it.
long ParagraphAppendTX(RichTextControl& c, const CString& text, const CString& face, int points, bool bold,
                       int spacing) {
    c.SetSelStart(-1);
    // Read with the caret at the end, so that the text appended next starts from the format found
    // there and not from that of this run.
    const CString keptFace = c.GetFontName();
    const int keptSize = c.GetFontSize();
    c.SetFormatSelection(true);
    c.SetFontName(face);
    c.SetFontSize(points);
    c.SetBold(bold ? 1 : 0);
    c.SetParagraphSpacing(spacing);
    c.SetSelStart(-1);
    // Returned to the caller, who deletes from this position when the whole paragraph has to move
    // on.
    const long start = c.GetSelStart();
    c.SetSelectedText(text);
    c.SetSelStart(-1);
    c.SetFormatSelection(true);
    if (!keptFace.IsEmpty()) {
        c.SetFontName(keptFace);
    }
    if (keptSize > 0) {
        c.SetFontSize(keptSize);
    }
    // Unlike face and size, bold and spacing are not kept. They go back to zero, so a heading's
    // weight does not run on into the next paragraph.
    c.SetBold(0);
    c.SetParagraphSpacing(0);
    return start;
}

void ParagraphDeleteFromTX(RichTextControl& c, long from) {
    c.SetSel(from, c.GetTextLength());
    c.SetSelectedText(CString());
}
} // namespace

// ParagraphDropPlaceholder gives this area to a classic box whose picture placeholder has been
// removed.
CRect CSourceDocImporter::ContentArea() {
    return CRect(kv::ScaleX36(), kv::ScaleY60Plus32(), kv::GetCoursePageWidth() - kv::ScaleX36(),
                 kv::GetCoursePageHeight() - kv::ScaleY60Plus40());
}

BOOL CSourceDocImporter::MoveToNextScreen(BOOL name) {
    // A pending question is closed while its own screen is still the current one. At most one of
    // the two kinds is finished in a move, the complete paragraph first.
    if (m_bCompleteParagraphPending) {
        FinishCompleteParagraph();
    } else if (m_bDropdownPending) {
        FinishDropdown();
    }
    if (m_pCurrentScreen != nullptr) {
        if (name) {
            // The screen is named after the text in its first box, the classic one where there is
            // one. The tree text is refreshed after the naming, so that it can show the new name.
            CComponentBase* first = m_pTextboxes[0] != nullptr ? m_pTextboxes[0] : m_pRichTextboxes[0];
            NameScreenFromTextbox(first, m_pCurrentScreen);
            kv::import::RefreshTreeText(m_pCurrentScreen);
        }
        kv::import::RefreshThumbnail(m_pCurrentScreen);
        kv::import::LeaveScreen(m_pCurrentScreen);
        kv::import::RedrawCanvas();
    }
    if (StartNextScreen(nullptr) == nullptr) {
        // With no screen to go with it the source range is emptied, and the builders pass the
        // FALSE on to their caller.
        m_nRangeStart = 0;
        m_nRangeEnd = 0;
        return FALSE;
    }
    m_nParagraphsInBox = 0;
    return TRUE;
}

namespace {
// Step 1 of both place builders: blank paragraphs and the screen to fill. -1 goes on placing,
// otherwise the builder's result.
template <class FirstEmpty>
int ParagraphPrepare(CSourceDocImporter& im, const CString& text, BOOL& newScreen, BOOL heading,
                     int rangeStart, int rangeEnd, FirstEmpty firstEmpty) {
    const bool lineBreak = ParagraphIsLineBreak(text);
    // Blank paragraphs ahead of the first text open no screen.
    if ((text.IsEmpty() || lineBreak) && im.m_nTextboxInUse == -1) {
        return TRUE;
    }
    // A bare break at the top of a screen is dropped, so its text does not start with an empty
    // line.
    if (lineBreak && im.m_nTextboxInUse == 0 && firstEmpty()) {
        return TRUE;
    }
    CString trimmed = text;
    trimmed.TrimRight(CString(u"\n\r"));
    // Counts blank paragraphs in a row. Only line breaks are trimmed, so a paragraph of spaces
    // counts as text and sets the count back to 0.
    im.m_nBlankRun = trimmed.IsEmpty() ? im.m_nBlankRun + 1 : 0;
    // One blank paragraph is kept as a gap and the next ones are dropped: after a text, the first
    // break gives 1 and is placed, the second gives 2 and ends here. A wanted screen change is
    // still carried out.
    if (!newScreen && im.m_nBlankRun >= 2) {
        return TRUE;
    }
    // The screen in use has no text yet and can serve as the new one. Moving on would leave it
    // blank in the course.
    if (newScreen && im.m_nTextboxInUse == 0 && firstEmpty()) {
        newScreen = FALSE;
    }
    if (im.m_nTextboxInUse == -1) {
        // Pictures that waited for a place come before the text in the source, so they are dealt
        // with before the text gets its screen. There is nothing to name the old screen after,
        // hence FALSE.
        if (!im.PlaceWaitingPictures(rangeStart) || !im.MoveToNextScreen(FALSE)) {
            return FALSE;
        }
        im.m_nRangeStart = rangeStart;
    } else if (newScreen) {
        // The slots belong to the screen being left and must be filled before the move.
        im.FillPictureSlots();
        if (!im.PlaceWaitingPictures(rangeStart) || !im.MoveToNextScreen(TRUE)) {
            return FALSE;
        }
        im.m_nRangeStart = rangeStart;
        // The break that brought the screen change is used up by it and does not become an empty
        // first line. firstEmpty looks at the new screen's box here.
        if (text == u"\n" && firstEmpty()) {
            return TRUE;
        }
    }
    // The end moves along with each paragraph taken, while the start is set with the screen, so
    // together they span the source text that went into it.
    im.m_nRangeEnd = rangeEnd;
    // A heading is skipped while a question is being filled, whose text is body text only.
    if (heading && (im.m_bCompleteParagraphPending || im.m_bDropdownPending)) {
        return TRUE;
    }
    return -1;
}
} // namespace

// Fills the picture slot of the box in use before moving on from it.
static void ParagraphFillSlot(CSourceDocImporter& im, CComponentBase* box) {
    // Box and picture slot share their index, so this has to run before m_nTextboxInUse is raised.
    const int k = im.m_nTextboxInUse;
    if (k < 0 || k > 1 || im.m_pPictures[k] == nullptr) {
        return;
    }
    CString path;
    // A picture from the source document comes first. If that is switched off or none is left, the
    // library is searched by the box's text. Clearing the slot keeps it from being filled twice,
    // and an unfilled slot keeps its pointer.
    if (im.m_pDoc->IncludeSourceDocGraphics == 1 && im.TakeSourcePicture(path)) {
        im.PlacePicture(im.m_pPictures[k], path, CString());
        im.m_pPictures[k] = nullptr;
        return;
    }
    if (im.m_pDoc->AutoGenerateGraphics) {
        CString alt;
        if (im.FindLibraryPicture(CSourceDocImporter::TextboxText(box), path, alt)) {
            im.PlacePicture(im.m_pPictures[k], path, alt);
            im.m_pPictures[k] = nullptr;
        }
    }
}

// With text-only source pictures, a box that overflows before any source picture was placed loses
// its placeholder; TRUE when that happened. The classic box takes the whole content area.
static BOOL ParagraphDropPlaceholder(CSourceDocImporter& im, CComponentBase* box, bool grow) {
    const int k = im.m_nTextboxInUse;
    if (!im.m_bTextOnlySourcePictures || k < 0 || k > 1 || im.m_pPictures[k] == nullptr) {
        return FALSE;
    }
    CString path;
    // A source picture still waiting goes into the slot before the placeholder is given up. The
    // flag is read only after that, and a screen with a source picture keeps its layout.
    if (im.TakeSourcePicture(path)) {
        im.PlacePicture(im.m_pPictures[k], path, CString());
    }
    if (im.m_bSourcePictureOnScreen) {
        return FALSE;
    }
    if (im.m_pCurrentScreen != nullptr) {
        im.m_pCurrentScreen->RemoveComponent(im.m_pPictures[k], FALSE, TRUE);
        im.m_pCurrentScreen->SetThumbDirty(FALSE);
    }
    im.m_pPictures[k] = nullptr;
    // Changing the rectangle does not change the model's view size, so the caller has to lay out
    // its slot again before measuring.
    if (grow && box != nullptr) {
        box->SetPosition(CSourceDocImporter::ContentArea(), TRUE);
    }
    return TRUE;
}

BOOL CSourceDocImporter::PlaceParagraph(const CString& text, BOOL newScreen, BOOL heading, BOOL list,
                                        int listType, int alignment, float leftIndent, int rangeStart,
                                        int rangeEnd) {
    // A function and not a value, because ParagraphPrepare asks again after it may have changed
    // the screen.
    auto firstEmpty = [this] { return m_pTextboxes[0] == nullptr || TextboxText(m_pTextboxes[0]).IsEmpty(); };
    if (const int done = ParagraphPrepare(*this, text, newScreen, heading, rangeStart, rangeEnd, firstEmpty);
        done >= 0) {
        return done;
    }
    const CString face = m_pDoc->FontName[0];
    const int points = ParagraphFontPoints(*m_pDoc);
    // What is still to be placed; it shrinks with each split. A heading taken off the end of one
    // box waits in carried and goes ahead of it in the next.
    CString remaining = text;
    CString carried;
    for (;;) {
        // Asked on each turn, as moving to another screen finishes a pending question.
        const bool question = m_bCompleteParagraphPending || m_bDropdownPending;
        CComponentBase* boxObject =
            m_nTextboxInUse >= 0 && m_nTextboxInUse < 2 ? m_pTextboxes[m_nTextboxInUse] : nullptr;
        if (boxObject == nullptr) {
            return TRUE; // a screen without classic text boxes takes no text
        }
        ParagraphPlainSlot slot(boxObject);
        RichEditModel& m = slot.Model();
        if (!carried.IsEmpty() && !question) {
            kv::richtext::AppendText(m, carried, 0);
            ParagraphFormatRun(m, true, false, face, points);
            carried.Empty();
        }
        if (slot.Empty() && remaining.IsEmpty()) {
            return TRUE;
        }
        const bool boxWasEmpty = slot.Empty();
        // From here to the end of the model is this paragraph, which allows it to be formatted
        // and, if need be, taken out again as a whole.
        const long runStart = m.GetTextLength();
        kv::richtext::AppendText(m, remaining, 0);
        ParagraphFormatRun(m, heading, question, face, points);
        ParagraphFormatParagraph(m, runStart, list, listType, alignment, leftIndent);
        if (!kv::richtext::HasOverflow(m)) {
            // Headings and bare breaks are not counted. The cuts below ask how many body
            // paragraphs a box holds, and a lone heading should not count as content worth
            // keeping.
            if (!heading && remaining != u"\n") {
                ++m_nParagraphsInBox;
            }
            return TRUE;
        }
        if (ParagraphDropPlaceholder(*this, boxObject, slot.IsTextbox())) {
            // The box may have grown into the placeholder's room, so the same text is measured
            // once more before any cut.
            slot.Layout();
            if (!kv::richtext::HasOverflow(m)) {
                if (!heading && remaining != u"\n") {
                    ++m_nParagraphsInBox;
                }
                return TRUE;
            }
        }

        const bool last = m_nTextboxInUse + 1 >= m_nTextboxCount;
        CComponentBase* nextObject = last ? nullptr : m_pTextboxes[m_nTextboxInUse + 1];
        bool wholeCut = false;
        bool bulletCleanup = false;
        bool lastRow = false;
        if (nextObject != nullptr) {
            bool nextOverflows = false;
            {
                // A trial: the text is put into the next box to learn whether it would fit there
                // whole. It must be cleared again before the slot closes, or the slot would write
                // it into a question and the next turn would append it a second time.
                ParagraphPlainSlot next(nextObject);
                kv::richtext::AppendText(next.Model(), remaining, 0);
                ParagraphFormatRun(next.Model(), heading, question, face, points);
                nextOverflows = kv::richtext::HasOverflow(next.Model());
                next.Model().SetSel(0, -1);
                next.Model().ReplaceSel(CString());
            }
            if (nextOverflows) {
                // The paragraph will be split somewhere in any case. It moves on whole if this box
                // already holds a body paragraph, otherwise its first part stays here.
                wholeCut = m_nParagraphsInBox > 0;
                bulletCleanup = wholeCut && !m_pDoc->UseSourceDocumentFonts;
            } else {
                // It would fit next door in one piece, but the move is made only if two or more
                // paragraphs remain here. With one, the paragraph is split so that this box is not
                // left nearly empty.
                wholeCut = m_nParagraphsInBox >= 2;
                bulletCleanup = wholeCut;
            }
        } else {
            // On the screen's last box the paragraph goes whole to the next screen if another one
            // stays behind. If not, it is split, and lastRow asks for the cut at a sentence.
            wholeCut = m_nParagraphsInBox > 0;
            bulletCleanup = wholeCut;
            lastRow = !wholeCut;
        }
        if (wholeCut) {
            // remaining is left as it was, so the next turn appends the full paragraph to the next
            // box.
            ParagraphDeleteFrom(m, runStart);
            if (bulletCleanup) {
                ParagraphCutBulletedLastLine(m);
            }
        } else {
            const CString overflow = kv::richtext::GetOverflowText(m);
            // Taken from the selection that the overflow call leaves, so nothing may move the
            // selection between the two lines.
            const long split = m.GetSel().cpMin;
            if (split <= runStart && boxWasEmpty) {
                // Nothing of the paragraph fits even an empty box: it stays whole rather than
                // moving on from screen to screen.
                kv::richtext::ScrollToTop(m);
                ++m_nParagraphsInBox;
                return TRUE;
            }
            kv::richtext::DeleteOverflowText(m);
            remaining = ParagraphTrimLeading(overflow);
            remaining.Replace(u'\r', u'\n');
            // The cut fell between words, so the sentence begun here is moved over as well. With
            // "It rains. We stay at" in the box and "home." cut off, "We stay at" is deleted here
            // and remaining becomes "We stay at home."
            if (lastRow) {
                const CString boxText = m.GetText();
                const CString sentence = ParagraphLastSentence(boxText);
                if (!sentence.IsEmpty()) {
                    FINDTEXTEX ft;
                    long found = -1;
                    // The same words may occur earlier in the paragraph, so the search goes on
                    // from one past each hit, and the last hit counts.
                    for (long from = runStart;;) {
                        ft.chrg.cpMin = from;
                        ft.chrg.cpMax = -1;
                        ft.lpstrText = sentence.c_str();
                        const long at = m.FindText(FR_DOWN | FR_MATCHCASE, &ft);
                        if (at < 0) {
                            break;
                        }
                        found = at;
                        from = at + 1;
                    }
                    // A sentence that opens the paragraph stays, as moving it would take the whole
                    // paragraph out of the box.
                    if (found > runStart) {
                        ParagraphDeleteFrom(m, found);
                        remaining = sentence + u" " + remaining;
                    }
                }
            }
        }
        // A heading left at the bottom would be parted from its text, so it is taken out and
        // carried along. The added break keeps it a paragraph of its own in front of the rest.
        if (!lastRow) {
            const CString run = kv::richtext::GetTrailingRun(m, face, points + 2);
            if (!run.IsEmpty()) {
                m.ReplaceSel(CString());
                carried = run;
                carried.Replace(u'\r', u'\n');
                if (carried.Right(1) != u"\n") {
                    carried += u"\n";
                }
            }
        }
        kv::richtext::ScrollToTop(m);

        remaining.TrimLeft(CString(u"\n\r"));
        // Nothing is left to carry over, so no screen is opened for it. The range start moves up
        // to the end, as this paragraph has been dealt with.
        if (last && remaining.IsEmpty() && carried.IsEmpty()) {
            m_nRangeStart = m_nRangeEnd;
            return TRUE;
        }
        ParagraphFillSlot(*this, boxObject);
        // The destructor would come too late here: MoveToNextScreen may finish the question, whose
        // text must be written by then.
        slot.Commit();
        ++m_nTextboxInUse;
        // The screen changes only when its boxes are used up. Otherwise the next turn goes on in
        // the next box.
        if (m_nTextboxInUse >= m_nTextboxCount && !MoveToNextScreen(TRUE)) {
            return FALSE;
        }
    }
}

// Follows the same plan as PlaceParagraph on a text control. List, alignment and indent are set at
// the end of the text before the paragraph is appended, so that it takes them on, where the
// classic version formats it afterwards. There is no trial of sentence ends: a split stays where
// the control made it.
BOOL CSourceDocImporter::PlaceParagraphTX(const CString& text, BOOL newScreen, BOOL heading, BOOL list,
                                          int listType, int alignment, float leftIndent, int rangeStart,
                                          int rangeEnd) {
    auto firstEmpty = [this] {
        return m_pRichTextboxes[0] == nullptr || TextboxText(m_pRichTextboxes[0]).IsEmpty();
    };
    if (const int done = ParagraphPrepare(*this, text, newScreen, heading, rangeStart, rangeEnd, firstEmpty);
        done >= 0) {
        return done;
    }
    const CString face = m_pDoc->FontName[0];
    const int points = ParagraphFontPoints(*m_pDoc);
    CString remaining = text;
    CString carried;
    for (;;) {
        const bool question = m_bCompleteParagraphPending || m_bDropdownPending;
        CComponentBase* boxObject =
            m_nTextboxInUse >= 0 && m_nTextboxInUse < 2 ? m_pRichTextboxes[m_nTextboxInUse] : nullptr;
        RichTextControl* c = ParagraphControlOf(boxObject);
        if (c == nullptr) {
            return TRUE;
        }
        kv::richtext::RichTextHost host(*c);
        const int height = ParagraphClientHeight(boxObject);
        if (!carried.IsEmpty() && !question) {
            ParagraphAppendTX(*c, carried, face, points + 2, true, 200);
            carried.Empty();
        }
        if (c->GetTextLength() == 0 && remaining.IsEmpty()) {
            return TRUE;
        }
        const bool boxWasEmpty = c->GetTextLength() == 0;
        c->SetSelStart(-1);
        if (list) {
            const int indent = c->GetLeftIndent();
            if (listType == 2) {
                c->SetListType(RichTextControl::kListBullets);
                c->SetBulletAttribute(3, indent);
                c->SetBulletAttribute(1, 32);
                c->SetBulletAttribute(5, indent + 360);
                c->SetListType(RichTextControl::kListBullets);
            } else {
                c->SetListType(RichTextControl::kListNumbers);
                c->SetNumberingAttribute(1, 3);
                c->SetNumberingAttribute(4, indent);
                c->SetNumberingAttribute(2, 32);
                c->SetNumberingAttribute(9, indent + 360);
                c->SetListType(RichTextControl::kListNumbers);
            }
        } else if (heading || c->GetListType() != RichTextControl::kListNone) {
            c->SetListType(RichTextControl::kListNone);
        }
        if (alignment == 1 || alignment == 2 || alignment == 3) {
            // The control counts differently: the importer's 1, centred, is its 2, and the
            // importer's 2, right, is its 1. A value of 0 leaves the alignment as it stands at the
            // end.
            c->SetAlignment(alignment == 2 ? 1 : alignment == 1 ? 2 : 3);
        }
        if (leftIndent > 0) {
            c->SetLeftIndent(0);
            // Rounded as in the classic version but set in one go: 40 gives 2 steps and an indent
            // of 720.
            c->SetLeftIndent(360 * std::max(1, static_cast<int>(leftIndent / 18.0f + 0.5f)));
        }
        const long runStart = ParagraphAppendTX(
            *c, remaining, face, heading && !question ? points + 2 : points, heading && !question,
            heading && !question ? 200
            : question           ? 60
                                 : 0);
        // FitToContent answers TRUE when the text is too high for the box, so the negated test is
        // the case where it fits.
        if (!host.FitToContent(height)) {
            if (!heading && remaining != u"\n") {
                ++m_nParagraphsInBox;
            }
            return TRUE;
        }
        if (ParagraphDropPlaceholder(*this, boxObject, false) && !host.FitToContent(height)) {
            if (!heading && remaining != u"\n") {
                ++m_nParagraphsInBox;
            }
            return TRUE;
        }
        const bool last = m_nTextboxInUse + 1 >= m_nTextboxCount;
        CComponentBase* nextObject = last ? nullptr : m_pRichTextboxes[m_nTextboxInUse + 1];
        bool wholeCut = false;
        bool bulletCleanup = false;
        // On the last box nextObject is null and so is the control, which leads to the branch
        // below. The trial text is removed again before the real append.
        if (RichTextControl* n = ParagraphControlOf(nextObject)) {
            kv::richtext::RichTextHost nextHost(*n);
            ParagraphAppendTX(*n, remaining, face, points, heading && !question, 0);
            const bool nextOverflows = nextHost.FitToContent(ParagraphClientHeight(nextObject));
            n->SetWholeText(CString());
            n->SetSel(0, 0);
            // The same limits as in PlaceParagraph: one counted paragraph is enough if the next
            // box overflows too, two are needed if it would take the text whole.
            wholeCut = nextOverflows ? m_nParagraphsInBox > 0 : m_nParagraphsInBox >= 2;
            bulletCleanup = wholeCut && (!nextOverflows || !m_pDoc->UseSourceDocumentFonts);
        } else {
            wholeCut = m_nParagraphsInBox > 0;
            bulletCleanup = wholeCut;
        }
        if (wholeCut) {
            ParagraphDeleteFromTX(*c, runStart);
            if (bulletCleanup && c->LineCount() >= 1 && host.IsLastLineBulleted()) {
                ParagraphDeleteFromTX(*c, std::max(0L, c->LineStart(c->LineCount() - 1) - 1));
            }
        } else {
            CString overflow = host.SplitOverflow(height);
            const long split = c->GetSel().cpMin;
            // Without any overflow text to move, or with no part that fits an empty box, the
            // paragraph stays as it is. Going on would repeat the same step on every new screen.
            if (overflow.IsEmpty() || (split <= runStart && boxWasEmpty)) {
                ++m_nParagraphsInBox;
                return TRUE;
            }
            host.ClearText();
            remaining = ParagraphTrimLeading(overflow);
            remaining.Replace(u'\r', u'\n');
        }
        // The last box is left out, whereas the classic version also looks there after cutting a
        // whole paragraph.
        if (!last) {
            c->SetSelStart(-1);
            const CString run = host.GetTrailingRun(face, points + 2);
            if (!run.IsEmpty()) {
                host.ClearText();
                carried = run;
                carried.Replace(u'\r', u'\n');
                if (carried.Right(1) != u"\n") {
                    carried += u"\n";
                }
            }
        }
        remaining.TrimLeft(CString(u"\n\r"));
        if (last && remaining.IsEmpty() && carried.IsEmpty()) {
            m_nRangeStart = m_nRangeEnd;
            return TRUE;
        }
        // No commit is needed before the move, as the control belongs to the box itself.
        ParagraphFillSlot(*this, boxObject);
        ++m_nTextboxInUse;
        if (m_nTextboxInUse >= m_nTextboxCount && !MoveToNextScreen(TRUE)) {
            return FALSE;
        }
    }
}

namespace {
// The paste builders' start: the screen to fill, as in step 1 of the place builders without its
// blank-paragraph rules.
BOOL PastePrepare(CSourceDocImporter& im, BOOL newScreen, int rangeStart, int rangeEnd, bool firstEmpty) {
    // The answer was taken before any move, which is enough because it is not asked again
    // afterwards.
    if (newScreen && im.m_nTextboxInUse == 0 && firstEmpty) {
        newScreen = FALSE;
    }
    if (im.m_nTextboxInUse == -1) {
        if (!im.PlaceWaitingPictures(rangeStart) || !im.MoveToNextScreen(FALSE)) {
            return FALSE;
        }
        im.m_nRangeStart = rangeStart;
    } else if (newScreen) {
        im.FillPictureSlots();
        if (!im.PlaceWaitingPictures(rangeStart) || !im.MoveToNextScreen(TRUE)) {
            return FALSE;
        }
        im.m_nRangeStart = rangeStart;
    }
    im.m_nRangeEnd = rangeEnd;
    return TRUE;
}

int PasteFontHeight(const RichEditModel& m, long at) {
    CHARFORMAT2 cf;
    // The height is read through the selection, which is put back straight after, so the model is
    // unchanged for the caller.
    RichEditModel& mm = const_cast<RichEditModel&>(m);
    const CHARRANGE keep = mm.GetSel();
    mm.SetSel(at, at + 1);
    mm.GetSelectionCharFormat(cf);
    mm.SetSel(keep);
    // In twips. Without a height of its own the text counts as 12 points, which is 240.
    return cf.yHeight > 0 ? cf.yHeight : 240;
}

void PasteSetHeight(RichEditModel& m, long from, long to, int twips) {
    CHARFORMAT2 cf;
    // The mask names the size alone, so face, weight and colour of the range stay untouched.
    cf.dwMask = CFM_SIZE;
    cf.yHeight = twips;
    m.SetRangeCharFormat(from, to, cf);
}
} // namespace

BOOL CSourceDocImporter::PasteParagraph(BOOL newScreen, BOOL /*heading*/, int rangeStart, int rangeEnd,
                                        BOOL /*list*/, int /*listType*/, int /*alignment*/) {
    const bool firstEmpty = m_pTextboxes[0] == nullptr || TextboxText(m_pTextboxes[0]).IsEmpty();
    if (!PastePrepare(*this, newScreen, rangeStart, rangeEnd, firstEmpty)) {
        return FALSE;
    }
    // The caller has to fill the buffer before the call. Format and lists come with the RTF, which
    // is why those parameters are not used. After an overflow the buffer holds the rest for the
    // next turn.
    kv::office::TransferBuffer& buffer = kv::office::TheTransferBuffer();
    for (;;) {
        CComponentBase* boxObject =
            m_nTextboxInUse >= 0 && m_nTextboxInUse < 2 ? m_pTextboxes[m_nTextboxInUse] : nullptr;
        if (boxObject == nullptr) {
            return TRUE;
        }
        ParagraphPlainSlot slot(boxObject);
        RichEditModel& m = slot.Model();
        const bool boxWasEmpty = slot.Empty();
        if (!buffer.rtf.IsEmpty()) {
            const long start = m.GetTextLength();
            m.SetSel(start, start);
            m.ReplaceSelWithRTF(buffer.rtf, FALSE);
            long pasteStart = start;
            m.SetSel(pasteStart, m.GetTextLength());
            PARAFORMAT2 pf;
            m.GetParaFormat(pf);
            // Paragraph spacing is replaced by real blank lines of half the text's height:
            // 12-point text, 240 twips, gets lines of 120. The spacing itself is set to zero so
            // that the gap does not count twice.
            if (pf.dySpaceBefore > 0 || pf.dySpaceAfter > 0) {
                const int half = PasteFontHeight(m, pasteStart) / 2;
                PARAFORMAT2 zero;
                zero.dwMask = PFM_SPACEBEFORE | PFM_SPACEAFTER;
                m.SetParaFormat(zero);
                // If a blank line has been counted already, as after a paragraph with space behind
                // it, the gap is there and no second one is added.
                if (pf.dySpaceBefore > 0 && m_nBlankRun < 1) {
                    m.SetSel(pasteStart, pasteStart);
                    m.ReplaceSel(CString(u"\r"));
                    PasteSetHeight(m, pasteStart, pasteStart + 1, half);
                    ++m_nBlankRun;
                    // Steps over the inserted line, so the position points at the pasted text
                    // again.
                    ++pasteStart;
                }
                if (pf.dySpaceAfter > 0) {
                    const long end = m.GetTextLength();
                    m.SetSel(end, end);
                    m.ReplaceSel(CString(u"\r"));
                    PasteSetHeight(m, end, m.GetTextLength(), half);
                    m_nBlankRun = 1;
                }
            }
            m.SetSel(pasteStart, m.GetTextLength());
        }
        if (!kv::richtext::HasOverflow(m)) {
            ++m_nParagraphsInBox;
            return TRUE;
        }
        if (ParagraphDropPlaceholder(*this, boxObject, slot.IsTextbox())) {
            slot.Layout();
            if (!kv::richtext::HasOverflow(m)) {
                ++m_nParagraphsInBox;
                return TRUE;
            }
        }
        // Kept as text for the blank test below and fetched before the cut changes the model.
        const CString overflow = kv::richtext::GetOverflowText(m);
        if (!kv::richtext::SelectOverflowToCut(m)) {
            return TRUE;
        }
        if (boxWasEmpty && m.GetSel().cpMin == 0) {
            ++m_nParagraphsInBox; // nothing fits even an empty box: kept rather than moved on
            return TRUE;
        }
        // The cut part is taken as RTF to keep its formatting and must be read before the next
        // line deletes it.
        buffer.rtf = m.GetSelectionRTF();
        m.ReplaceSel(CString());
        CString blank = overflow;
        blank.Trim();
        // Only white space was cut. It is dropped and the buffer emptied, so no screen is opened
        // for it.
        if (blank.IsEmpty()) {
            buffer.rtf.Empty();
            return TRUE;
        }
        kv::richtext::ScrollToTop(m);
        ParagraphFillSlot(*this, boxObject);
        const long n = m.GetTextLength();
        // The cut can leave a paragraph end as the last character, which would show as an empty
        // line at the bottom of the box.
        if (n > 0 && m.GetTextRange(n - 1, n) == u"\r") {
            m.SetSel(n - 1, n);
            m.ReplaceSel(CString());
        }
        // Written back before a screen change, which may finish the question this text belongs to.
        slot.Commit();
        ++m_nTextboxInUse;
        if (m_nTextboxInUse >= m_nTextboxCount && !MoveToNextScreen(TRUE)) {
            return FALSE;
        }
    }
}

BOOL CSourceDocImporter::PasteParagraphTX(BOOL newScreen, BOOL /*heading*/, int rangeStart, int rangeEnd,
                                          BOOL /*list*/, int /*listType*/, int /*alignment*/) {
    const bool firstEmpty = m_pRichTextboxes[0] == nullptr || TextboxText(m_pRichTextboxes[0]).IsEmpty();
    if (!PastePrepare(*this, newScreen, rangeStart, rangeEnd, firstEmpty)) {
        return FALSE;
    }
    kv::office::TransferBuffer& buffer = kv::office::TheTransferBuffer();
    for (;;) {
        CComponentBase* boxObject =
            m_nTextboxInUse >= 0 && m_nTextboxInUse < 2 ? m_pRichTextboxes[m_nTextboxInUse] : nullptr;
        RichTextControl* c = ParagraphControlOf(boxObject);
        if (c == nullptr) {
            return TRUE;
        }
        kv::richtext::RichTextHost host(*c);
        const int height = ParagraphClientHeight(boxObject);
        const bool boxWasEmpty = c->GetTextLength() == 0;
        if (!buffer.rtf.IsEmpty()) {
            c->SetSelStart(32768);
            const long start = c->GetSelStart();
            c->SetSelLength(0);
            c->Load(buffer.rtf.ToUtf8(), RichTextControl::kFormatRtf, true);
            // Selects what was loaded, from the position the control reported before the load to
            // the new end.
            c->SetSel(start, c->GetTextLength());
        }
        if (!host.FitToContent(height)) {
            ++m_nParagraphsInBox;
            return TRUE;
        }
        if (ParagraphDropPlaceholder(*this, boxObject, false) && !host.FitToContent(height)) {
            ++m_nParagraphsInBox;
            return TRUE;
        }
        const CString overflow = host.SplitOverflow(height);
        if (boxWasEmpty && c->GetSel().cpMin == 0) {
            ++m_nParagraphsInBox;
            return TRUE;
        }
        kv::richtext::CutContent cut;
        // MoveOverflow hands over the cut part in two forms: the RTF goes into the buffer for the
        // next box, and the plain text shows whether there is anything but blanks in it.
        if (overflow.IsEmpty() || !host.MoveOverflow(height, cut)) {
            return TRUE;
        }
        buffer.rtf = CString::FromUtf8(cut.rtf);
        CString blank = cut.text;
        blank.Trim();
        if (blank.IsEmpty()) {
            buffer.rtf.Empty();
            return TRUE;
        }
        ParagraphFillSlot(*this, boxObject);
        ++m_nTextboxInUse;
        if (m_nTextboxInUse >= m_nTextboxCount) {
            if (!MoveToNextScreen(TRUE)) {
                return FALSE;
            }
        } else if (RichTextControl* n = ParagraphControlOf(m_pRichTextboxes[m_nTextboxInUse])) {
            // The next box on the same screen starts with its caret at the top. A screen change
            // has no need of this step here.
            n->SetSel(0, 0);
        }
    }
}
