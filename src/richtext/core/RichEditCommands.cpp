/*
 * Implements the editing commands on the model, mostly by setting a selection and then applying a
 * format or replacement to it. Each format structure carries a mask, and attributes outside the
 * mask stay as they are. Commands that set their own selection leave it changed unless they save
 * and restore it. The queries at the end read lines, paragraphs and runs from the model's story.
 */
#include "richtext/core/RichEditCommands.h"

#include "objects/text/TextFormatting.h"
#include "platform/rtf/EditingRules.h"
#include "questions/quiz/ParagraphQuestion.h"

#include <algorithm>

namespace kv::richtext {

namespace {

constexpr int kHangingOffset = 10;

// Appends at the end outside the undo history and selects what was appended.
void AppendRun(RichEditModel& m, const CString& text, long& start, long& end) {
    m.SetSel(-1, -1);
    // The run is bounded by the text length before and after the insertion, so it stays right even
    // if the model stores line breaks in another length than the string has.
    start = m.GetTextLength();
    m.ReplaceSel(text, FALSE);
    end = m.GetTextLength();
    m.SetSel(start, end);
}

// Cuts only at the end, so offsets from the line's start stay valid; GetTrailingRun relies on
// this.
CString Trimmed(const CString& line) {
    std::u16string s = line.str();
    while (!s.empty() && (s.back() == u'\r' || s.back() == u'\n' || s.back() == u' ' || s.back() == 0x000B)) {
        s.pop_back();
    }
    return CString(s);
}

PARAFORMAT2 ParaMask(DWORD mask) {
    PARAFORMAT2 pf;
    pf.dwMask = mask;
    return pf;
}

} // namespace

void AppendText(RichEditModel& m, const CString& text, int flag) {
    long a = 0, b = 0;
    AppendRun(m, text, a, b);
    if (flag == 1) {
        CHARFORMAT2 cf;
        // CFM_BOLD is in the mask without CFE_BOLD being set, which turns bold off instead of
        // leaving it alone. The height of 240 twips is 12 points.
        cf.dwMask = CFM_SIZE | CFM_OFFSET | CFM_BOLD;
        cf.yHeight = 240;
        cf.yOffset = 20;
        m.SetRangeCharFormat(a, b, cf);
    }
}

void AppendFormattedText(RichEditModel& m, const CString& text, const CString& face, int points) {
    long a = 0, b = 0;
    AppendRun(m, text, a, b);
    CHARFORMAT2 cf;
    cf.dwMask = CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_BOLD;
    cf.dwEffects = CFE_BOLD;
    cf.yHeight = points * 20;
    cf.yOffset = 200;
    // At most LF_FACESIZE - 1 characters, 31, are copied, which leaves the last element for the
    // terminating zero.
    const std::u16string f = face.str().substr(0, LF_FACESIZE - 1);
    std::copy(f.begin(), f.end(), cf.szFaceName);
    m.SetRangeCharFormat(a, b, cf);
}

void AppendBulletParagraph(RichEditModel& m) {
    long a = 0, b = 0;
    AppendRun(m, CString(u"\n"), a, b);
    // Only the paragraph the mark starts: the one before it keeps its own format.
    m.SetSel(b, b);
    PARAFORMAT2 pf = ParaMask(PFM_NUMBERING | PFM_OFFSET);
    pf.wNumbering = PFN_BULLET;
    pf.dxOffset = kHangingOffset;
    m.SetParaFormat(pf);
    // The selection returns to the appended mark, as after the other appends.
    m.SetSel(a, b);
}

CString GetAllText(RichEditModel& m) {
    m.SetSel(0, -1);
    return rtf::PlainText(m.GetStory(), 0, static_cast<int>(m.GetTextLength()), true);
}

void SetAllText(RichEditModel& m, const CString& text) {
    m.SetSel(0, -1);
    m.ReplaceSel(text, FALSE);
}

void ClearAll(RichEditModel& m) {
    m.SetSel(0, -1);
    m.Clear(TRUE);
}

bool SelectionHasEffect(const RichEditModel& m, DWORD effect) {
    CHARFORMAT2 cf;
    const DWORD mask = m.GetSelectionCharFormat(cf);
    // The returned mask tells which attributes are uniform over the selection, so partly bold text
    // answers false. One constant can test both values because the CFE_ and CFM_ bits of these
    // effects are equal.
    return (mask & effect) && (cf.dwEffects & effect);
}

void ToggleEffect(RichEditModel& m, DWORD effect) {
    rtf::editing::ToggleCharEffect(m, effect);
}

void SetSelColor(RichEditModel& m, COLORREF colour) {
    CHARFORMAT2 cf;
    cf.dwMask = CFM_COLOR;
    cf.dwEffects = 0; // automatic colour off
    cf.crTextColor = colour;
    m.SetSelectionCharFormat(cf);
}

void SetSelFontName(RichEditModel& m, const CString& face) {
    CHARFORMAT2 cf;
    cf.dwMask = CFM_FACE;
    const std::u16string f = face.str().substr(0, LF_FACESIZE - 1);
    std::copy(f.begin(), f.end(), cf.szFaceName);
    m.SetSelectionCharFormat(cf);
}

void SetSelFontSize(RichEditModel& m, int points) {
    CHARFORMAT2 cf;
    cf.dwMask = CFM_SIZE;
    cf.yHeight = points * 20;
    m.SetSelectionCharFormat(cf);
}

void ResetSelFormat(RichEditModel& m) {
    CHARFORMAT2 cf;
    // Effects named in the mask but not set are cleared; link and hidden are not named and survive
    // the reset.
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    cf.dwEffects = 0;
    cf.yHeight = 240;
    cf.crTextColor = RGB(0, 0, 0);
    const std::u16string f = u"Arial";
    std::copy(f.begin(), f.end(), cf.szFaceName);
    m.SetSelectionCharFormat(cf);
}

void HighlightBlanks(RichEditModel& m) {
    FINDTEXTEX find;
    find.lpstrText = kBlankMarker;
    find.chrg.cpMin = 0;
    find.chrg.cpMax = -1;
    for (long hit = m.FindText(FR_DOWN, &find); hit >= 0; hit = m.FindText(FR_DOWN, &find)) {
        m.SetSel(hit, hit + 4);
        ResetSelFormat(m);
        // Formatting does not change the text length, so the positions stay valid. Eight asterisks
        // at 10 give hits at 10 and 14.
        find.chrg.cpMin = hit + 4;
    }
}

void HideRange(RichEditModel& m, long start, long end) {
    m.SetSel(start, end);
    CHARFORMAT2 cf;
    cf.dwMask = CFM_HIDDEN;
    cf.dwEffects = CFE_HIDDEN;
    m.SetSelectionCharFormat(cf);
}

void UnlinkRange(RichEditModel& m, long start, long end) {
    m.SetSel(start, end);
    CHARFORMAT2 cf;
    cf.dwMask = CFM_LINK;
    cf.dwEffects = 0;
    m.SetSelectionCharFormat(cf);
}

void ToggleBullets(RichEditModel& m) {
    PARAFORMAT2 now;
    m.GetParaFormat(now);
    PARAFORMAT2 pf = ParaMask(PFM_NUMBERING | PFM_OFFSET);
    // The offset is written when bullets are removed too, so it is 10 twips after either
    // direction.
    pf.dxOffset = kHangingOffset;
    if (now.wNumbering == PFN_BULLET) {
        pf.wNumbering = 0;
    } else {
        pf.dwMask |= PFM_NUMBERINGSTART | PFM_NUMBERINGSTYLE;
        pf.wNumbering = PFN_BULLET;
        pf.wNumberingStart = 1;
        pf.wNumberingStyle = PFNS_PLAIN;
    }
    m.SetParaFormat(pf);
}

void ToggleNumbering(RichEditModel& m, WORD style) {
    PARAFORMAT2 now;
    m.GetParaFormat(now);
    PARAFORMAT2 pf = ParaMask(PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_OFFSET);
    pf.dxOffset = kHangingOffset;
    // Bullets lie below PFN_ARABIC and do not count as numbered, so a bulleted paragraph takes the
    // last branch and starts at 1.
    const bool numbered = now.wNumbering >= PFN_ARABIC && now.wNumbering <= PFN_UCROMAN;
    const bool noNumber = now.wNumberingStyle == PFNS_NONUMBER;
    // A paragraph with a numbering but the PFNS_NONUMBER style shows no number. Choosing its style
    // again must bring the number back, so it goes to the next branch instead of being removed.
    if (numbered && now.wNumbering == style && !noNumber) {
        pf.wNumbering = 0;
        pf.wNumberingStyle = PFNS_NONUMBER;
    } else if (numbered) {
        // PFM_NUMBERINGSTART stays out of the mask here, so switching from arabic to roman does
        // not restart the list.
        pf.wNumbering = style;
        pf.wNumberingStyle = PFNS_PERIOD;
    } else {
        pf.dwMask |= PFM_NUMBERINGSTART;
        pf.wNumbering = style;
        pf.wNumberingStart = 1;
        pf.wNumberingStyle = PFNS_PERIOD;
    }
    m.SetParaFormat(pf);
}

void SetAlignment(RichEditModel& m, WORD alignment) {
    ApplyAlignment(m, alignment);
}

void ChangeIndent(RichEditModel& m, int twips) {
    // PFM_OFFSETINDENT makes the value relative: 720 moves a paragraph at 360 to 1080, and a
    // negative value moves it back.
    PARAFORMAT2 pf = ParaMask(PFM_OFFSETINDENT);
    pf.dxStartIndent = twips;
    m.SetParaFormat(pf);
}

void ResetIndent(RichEditModel& m) {
    PARAFORMAT2 pf = ParaMask(PFM_STARTINDENT | PFM_OFFSETINDENT);
    pf.dxStartIndent = 0;
    m.SetParaFormat(pf);
}

void AlignWholeText(RichEditModel& m, bool right) {
    const CHARRANGE keep = m.GetSel();
    // Alignment works on the selected paragraphs, so everything is selected for the call and the
    // user's selection is put back afterwards.
    m.SetSel(0, -1);
    ApplyAlignment(m, right ? PFA_RIGHT : PFA_LEFT);
    m.SetSel(keep);
}

bool IsNumbered(const RichEditModel& m) {
    PARAFORMAT2 pf;
    m.GetParaFormat(pf);
    // Any numbering counts, bullets included.
    return pf.wNumbering != 0;
}

bool IsLastLineBulleted(RichEditModel& m) {
    const CHARRANGE keep = m.GetSel();
    const int last = m.GetLineCount() - 1;
    const int start = std::max(0, m.LineIndex(last));
    const auto& story = m.GetStory();
    // The last visual line may be the wrapped rest of a longer paragraph; looking up the paragraph
    // at its start finds the right format either way.
    const bool bulleted = story.ParaFormatOf(story.ParagraphOf(start)).numbering == PFN_BULLET;
    m.SetSel(keep);
    return bulleted;
}

CString GetTrailingRun(RichEditModel& m, const CString& face, int points) {
    const auto& story = m.GetStory();
    const int lines = m.GetLineCount();
    int runStart = -1;
    // Walks upwards from the last line. Blank lines are passed over without ending the run, so
    // heading, blank, heading counts as one run starting at the first heading; the first line of
    // other text stops the walk.
    for (int i = lines - 1; i >= 0; --i) {
        const int a = m.LineIndex(i);
        if (a < 0) {
            continue;
        }
        const CString text = Trimmed(m.GetLine(i));
        if (text.IsEmpty()) {
            continue;
        }
        bool qualifies = true;
        // Only the trimmed length is checked, so the format of trailing blanks and the paragraph
        // mark does not matter. Sizes are in twips: 14 points must match 280.
        story.ForEachRun(a, a + text.GetLength(), [&](int, int, const rtf::CharFormat& f) {
            if (!f.bold || f.size != points * 20 || f.face.CompareNoCase(face) != 0) {
                qualifies = false;
            }
        });
        if (!qualifies) {
            break;
        }
        runStart = a;
    }
    if (runStart < 0) {
        return CString();
    }
    m.SetSel(runStart, -1);
    return m.GetSelText();
}

CString LinesAsPlainText(const RichEditModel& m) {
    CString out;
    const int lines = m.GetLineCount();
    for (int i = 0; i < lines; ++i) {
        // Trimming removes the line's own ending, so exactly one "\n" follows each line; a
        // paragraph wrapped over three lines comes out as three.
        out += Trimmed(m.GetLine(i));
        out += u"\n";
    }
    return out;
}

} // namespace kv::richtext
