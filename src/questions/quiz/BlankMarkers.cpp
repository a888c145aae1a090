/*
 * Repeats a forward search with one FINDTEXTEX, moving its start past each hit until FindText
 * returns a negative position.
 */
#include "questions/quiz/BlankMarkers.h"

#include "questions/quiz/ParagraphQuestion.h"

#include <algorithm>
#include <string>

namespace kv {
void HighlightBlanks(rtf::RichEditModel& questionText) {
    CHARFORMAT2 plain;
    plain.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    plain.dwEffects = 0;
    // Heights are in twips, twenty to a point, so 240 is 12 points.
    plain.yHeight = 240;
    plain.crTextColor = RGB(0, 0, 0);
    const std::u16string face = u"Arial";
    std::copy(face.begin(), face.end(), plain.szFaceName);

    FINDTEXTEX find;
    find.lpstrText = kBlankMarker;
    find.chrg.cpMin = 0;
    find.chrg.cpMax = -1;
    for (long hit = questionText.FindText(FR_DOWN, &find); hit >= 0; hit = questionText.FindText(FR_DOWN, &find)) {
        questionText.SetSel(hit, hit + 4);
        questionText.SetSelectionCharFormat(plain);
        // Eight asterisks from position 0 thus give two markers, at 0 and 4.
        find.chrg.cpMin = hit + 4;
    }
}
} // namespace kv
