/*
 * Finds and replaces through the selection of a rich-text model: FindNextInText selects the match,
 * and ReplaceSelectionInText replaces whatever is selected. ReplaceAllInText alternates the two,
 * so nothing may change the selection between them. Positions are passed on as the end of the last
 * match or insertion.
 */
#include "editor/course/TextSearch.h"

#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RichTextControl.h"

namespace kv::editor {

long FindNextInText(const SearchText& text, const CString& what, long from, bool matchCase) {
    if (text.model == nullptr || what.IsEmpty()) {
        return -1;
    }
    long start = -1;
    if (text.host) {
        if (auto* host = dynamic_cast<kv::rtf::RichTextControl*>(text.model)) {
            start = host->Find(what, from, matchCase ? 0 : 4);
        }
    } else {
        // A cpMax of -1 searches to the end of the text.
        FINDTEXTEX find{};
        find.chrg.cpMin = from;
        find.chrg.cpMax = -1;
        find.lpstrText = what;
        start = text.model->FindText(FR_DOWN | FR_WHOLEWORD | (matchCase ? FR_MATCHCASE : 0), &find);
    }
    if (start < 0) {
        return -1;
    }
    const long end = start + what.GetLength();
    text.model->SetSel(start, end);
    return end;
}

bool ReplaceSelectionInText(const SearchText& text, const CString& with, long& end) {
    if (text.model == nullptr) {
        return false;
    }
    long start = 0;
    long stop = 0;
    text.model->GetSel(start, stop);
    // With no selection nothing is inserted and end keeps the caller's value.
    if (start == stop) {
        return false;
    }
    text.model->ReplaceSel(with);
    end = start + with.GetLength();
    text.model->SetSel(end, end);
    return true;
}

int ReplaceAllInText(const SearchText& text, const CString& what, const CString& with, bool matchCase) {
    int count = 0;
    long from = 0;
    while (FindNextInText(text, what, from, matchCase) >= 0) {
        long end = from;
        if (!ReplaceSelectionInText(text, with, end)) {
            break;
        }
        ++count;
        // Going on after the inserted text keeps the loop finite: replacing "a" with "aa" does not
        // find its own result again.
        from = end;
    }
    return count;
}

} // namespace kv::editor
