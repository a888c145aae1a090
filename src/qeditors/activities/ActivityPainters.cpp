// The activity panels drawn from their objects: title, description, status, options and the rows
// of their lists at their controls' ids.
#include "qeditors/activities/ActivityPainters.h"

#include "objects/ComponentTypes.h"
#include "qeditors/PanelLikeness.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityStrings.h"
#include "qeditors/activities/rules/ActivityList.h"
#include "questions/ComponentPanel.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentHangman.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentTicTacKnow.h"
#include "questions/activities/ComponentWordsearch.h"
#include "questions/activities/PicturePuzzle.h"

#include <tuple>
#include <vector>

namespace kv::qeditors::act {
namespace {
// Starts every kind's content with the parts all seven share; the kind's own function then adds
// its list, edits and options to the returned value. The sound flag is an argument because each
// caller reads it from its concrete activity type.
PanelContent Common(const CComponentActivity& a, const char16_t* title, UINT description, BOOL sound) {
    PanelContent c;
    c.valid = a.IsValid() != FALSE;
    c.texts[IDC_TITLE] = title;
    c.texts[IDC_DESCRIPTION] = ActivityString(description);
    // The status text and c.valid both come from the object's stored flag, so the two agree
    // without the rule being run again here.
    c.texts[IDC_STATUS] = kv::qeditors::StatusText(a.IsValid());
    c.checks[IDC_SOUND] = sound != FALSE;
    return c;
}

// One line a row, its cells apart.
template <class Row> CString Lines(const std::vector<Row>& rows) {
    // Row.Cells() must yield a tuple of strings. Cells "CAT" and "Pet" give "CAT   Pet" and a
    // newline. The separator goes in only once the line has text, so an empty first cell adds none
    // and "Pet" then starts the line; an empty later cell still leaves its three spaces. No rows
    // give an empty string.
    CString lines;
    // The row is copied, so Cells() is called on a modifiable local although the vector is const.
    for (Row row : rows) {
        CString line;
        // The fold over the comma operator appends the cells strictly from left to right, whatever
        // their number, so one template serves rows of different widths.
        std::apply(
            [&line](const auto&... cells) { ((line += line.IsEmpty() ? cells : u"   " + cells), ...); },
            row.Cells());
        lines += line + u"\n";
    }
    return lines;
}

// The control ids here are reused by other kinds with other meanings: IDC_EDIT_1326 takes the
// Solve button's label here but a number in the memory game and the picture puzzles. The content
// therefore only makes sense on the crossword's own template.
PanelContent Crossword(const CComponentCrossword& a) {
    PanelContent c = Common(a, u"Crossword Puzzle", IDS_CROSSWORD_DESCRIPTION, a.GetSoundOn());
    c.texts[IDC_CROSSWORD_LIST] = Lines(a.GetRows());
    c.texts[IDC_EDIT_1326] = a.GetSolveLabel();
    c.texts[IDC_EDIT_1325].Format(u"%d", a.GetMinutes());
    // Comparing with FALSE turns the BOOL into a plain bool, so any non-zero value counts as
    // ticked.
    c.checks[IDC_OPTION_1678] = a.GetTimerOn() != FALSE;
    c.checks[IDC_OPTION_1611] = a.GetSolveButton() != FALSE;
    c.checks[IDC_RESTART] = a.GetRestartButton() != FALSE;
    return c;
}

PanelContent Hangman(const CComponentHangman& a) {
    PanelContent c = Common(a, u"Hangman Game", IDS_HANGMAN_DESCRIPTION, a.GetSoundOn());
    c.texts[IDC_HANGMAN_LIST] = Lines(a.GetRows());
    c.texts[IDC_EDIT_1325] = a.GetTitle();
    c.checks[IDC_NEXT] = a.GetNextButton() != FALSE;
    c.checks[IDC_OPTION_1611] = a.GetClueButton() != FALSE;
    return c;
}

PanelContent Wordsearch(const CComponentWordsearch& a) {
    PanelContent c = Common(a, u"Wordsearch Game", IDS_WORDSEARCH_DESCRIPTION, a.GetSoundOn());
    c.texts[IDC_WORDSEARCH_LIST] = Lines(a.GetRows());
    c.texts[IDC_EDIT_1325].Format(u"%d", a.GetMinutes());
    c.checks[IDC_OPTION_1678] = a.GetTimerOn() != FALSE;
    c.checks[IDC_OPTION_1611] = a.GetScoring() != FALSE;
    c.checks[IDC_RESTART] = a.GetRestartButton() != FALSE;
    return c;
}

PanelContent TicTacKnow(const CComponentTicTacKnow& a) {
    PanelContent c = Common(a, u"Tic Tac Know Game", IDS_TICTACKNOW_DESCRIPTION, a.GetSoundOn());
    c.texts[IDC_TICTACKNOW_LIST] = Lines(a.GetRows());
    c.checks[IDC_RESTART] = a.GetRestartButton() != FALSE;
    return c;
}

// The pictures are plain strings without Cells(), so the list is joined here instead of through
// Lines. Each picture, the last included, ends in a newline, which matches what Lines produces.
PanelContent Memory(const CComponentMemory& a) {
    PanelContent c = Common(a, u"Memory Game", IDS_MEMORY_DESCRIPTION, a.GetSoundOn());
    CString pictures;
    for (const CString& picture : a.GetPictures()) {
        pictures += picture + u"\n";
    }
    c.texts[IDC_MEMORY_LIST] = pictures;
    c.texts[IDC_EDIT_1325] = a.GetBackgroundEntered();
    c.texts[IDC_INSTRUCTION] = a.GetInstruction();
    c.texts[IDC_EDIT_1326].Format(u"%d", a.GetColumns());
    c.checks[IDC_OPTION_1678] = a.GetInstructionShown() != FALSE;
    return c;
}

// Jigsaw and slider objects are of the same class and show the same values, so only the title and
// the description differ between the two wrappers below.
PanelContent Puzzle(const CComponentPicturePuzzle& a, const char16_t* title, UINT description) {
    PanelContent c = Common(a, title, description, a.GetSoundOn());
    c.texts[IDC_EDIT_1325] = a.GetPicture();
    c.texts[IDC_INSTRUCTION] = a.GetInstruction();
    c.texts[IDC_EDIT_1326].Format(u"%d", a.GetPiecesAcross());
    c.texts[IDC_DOWN].Format(u"%d", a.GetPiecesDown());
    c.checks[IDC_OPTION_1678] = a.GetInstructionShown() != FALSE;
    c.checks[IDC_PREVIEW_OPTION] = a.GetPreviewShown() != FALSE;
    return c;
}
PanelContent Jigsaw(const CComponentPicturePuzzle& a) {
    return Puzzle(a, u"Jigsaw Puzzle", IDS_JIGSAW_DESCRIPTION);
}
PanelContent Slider(const CComponentPicturePuzzle& a) {
    return Puzzle(a, u"Slider Puzzle", IDS_SLIDER_DESCRIPTION);
}

template <class Activity, PanelContent (*Content)(const Activity&)>
void Paint(CDC& dc, const RECT& rect, const CComponentBase& object, bool marks) {
    // Content is a template argument, so each instantiation is an ordinary function whose address
    // can stand in the table below. An object of another class makes the cast null and nothing is
    // drawn. The template comes from the object's own type number, which is what tells a jigsaw
    // from a slider here.
    if (const auto* activity = dynamic_cast<const Activity*>(&object)) {
        DrawPanelLikeness(dc, rect, kv::ActivityPanelResource(object.GetType()), Content(*activity), marks);
    }
}

// Ties a component type number to the function that paints it.
struct KindPainter {
    int type;
    kv::PanelPainter painter;
};
// Registration and removal both walk this table, so a kind added here is covered by both. The
// activity class named in a row must be the one its objects really have, or Paint's cast fails and
// the picture stays blank.
constexpr KindPainter kPainters[] = {
    {kv::kCrossword, &Paint<CComponentCrossword, &Crossword>},
    {kv::kHangman, &Paint<CComponentHangman, &Hangman>},
    {kv::kWordsearch, &Paint<CComponentWordsearch, &Wordsearch>},
    {kv::kTicTacKnow, &Paint<CComponentTicTacKnow, &TicTacKnow>},
    {kv::kMemory, &Paint<CComponentMemory, &Memory>},
    {kv::kJigsaw, &Paint<CComponentPicturePuzzle, &Jigsaw>},
    {kv::kSlider, &Paint<CComponentPicturePuzzle, &Slider>},
};
} // namespace

// RegisterActivityPanels calls this after it has registered the panel makers.
void RegisterActivityPainters() {
    for (const KindPainter& k : kPainters) {
        kv::RegisterPanelPainter(k.type, k.painter);
    }
}

// A null painter registered under the same type number replaces the one set above.
void UnregisterActivityPainters() {
    for (const KindPainter& k : kPainters) {
        kv::RegisterPanelPainter(k.type, nullptr);
    }
}
} // namespace kv::qeditors::act
