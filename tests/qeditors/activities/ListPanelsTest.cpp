// The list games' panels over an activity screen: the rows they show, the records each change
// of the list gives the object, the options and the status box.
#include "qeditors/activities/ActivityFixture.h"

#include "editor/EditorFixture.h"
#include "platform/base/collections/PtrList.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/WindowCapture.h"
#include "platform/ui/window/Messages.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/CrosswordWindow.h"
#include "qeditors/activities/HangmanWindow.h"
#include "qeditors/activities/MemoryWindow.h"
#include "qeditors/activities/TicTacKnowWindow.h"
#include "qeditors/activities/WordsearchWindow.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentHangman.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentTicTacKnow.h"
#include "questions/activities/ComponentWordsearch.h"

#include <cairo.h>
#include <cstdint>
#include <string>

namespace act = kv::qeditors::act;
using kv::qeditors::ListRow;
using kv::qeditors::ListRows;
using kvtest::ActivityPanelTest;

// Works the list games' panels through their cells and options, then compares the object's
// records, its validity, the status box and the editor's log. Cells are set silently with Fill,
// and ListChanged then makes the panel rebuild the object's records, so the two belong together in
// that order. The opposite way, UpdateData(FALSE) on the object fills the panel from its records.
// Pictures and backgrounds come through queued file dialog answers, and the last test reads the
// status colours from a captured image.
TEST_F(ActivityPanelTest, TheCrosswordPanelCoversThePageAndANewOneShowsFiftyEmptyRows) {
    auto* crossword = Add<CComponentCrossword>();
    auto* panel = PanelOf<CCrosswordWindow>(crossword);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsWindowVisible());
    CRect place;
    panel->GetWindowRect(&place);
    // GetWindowRect answers in screen coordinates; only after this conversion can the place be
    // compared with the page of 1008 by 680.
    frame.ScreenToClient(&place);
    EXPECT_EQ(place, CRect(0, 0, 1008, 680));
    EXPECT_EQ(panel->GetDlgItemText(act::IDC_TITLE), CString(u"Crossword Puzzle"));
    // Position 0 means that the description begins with this phrase; the rest of the text is left
    // open.
    EXPECT_EQ(panel->GetDlgItemText(act::IDC_DESCRIPTION).Find(u"A crossword is a puzzle"), 0);
    // Three columns: the number, the answer and the clue.
    EXPECT_EQ(panel->ReadRows(), kv::qeditors::PadListRows({}, 3));
    EXPECT_EQ(panel->GetDlgItemText(act::IDC_STATUS), CString(u"Incomplete"));
    EXPECT_FALSE(crossword->IsValid());
    EXPECT_FALSE(panel->GetDlgItem(act::IDC_UPDATE_STATUS_BUTTON)->IsWindowVisible());
    EXPECT_FALSE(panel->GetDlgItem(act::IDC_EDIT_1326)->IsWindowVisible());
    kvtest::Screenshot(panel, "crossword-panel");
}

TEST_F(ActivityPanelTest, EachChangeOfTheListReplacesTheObjectsRecordsAndReportsTheFlag) {
    auto* crossword = Add<CComponentCrossword>();
    auto* panel = PanelOf<CCrosswordWindow>(crossword);
    ASSERT_NE(panel, nullptr);
    Fill(*panel, 0, {u"apple", u"Red fruit"});
    Fill(*panel, 1, {u"Banana", u"Yellow fruit"});
    // Rows 2 and 3 stay empty on purpose, to show that gaps are skipped while the numbers keep
    // their places.
    Fill(*panel, 4, {u"plum", u"Stone fruit"});
    ListChanged(*panel);
    ASSERT_EQ(crossword->GetRowCount(), 3);
    EXPECT_EQ(crossword->GetRows()[1].answer, CString(u"BANANA"));
    // The third record comes from row index 4, and its number is the row's own, 4 + 1 = 5, not its
    // position among the records.
    EXPECT_EQ(crossword->GetRows()[2].number, CString(u"5"));
    EXPECT_TRUE(crossword->IsValid());
    // Three fills and one change message give exactly one report, so the cells alone do not
    // trigger any.
    EXPECT_EQ(editor.treeValid, std::vector<bool>{true});
    EXPECT_EQ(panel->GetDlgItemText(act::IDC_STATUS), CString(u"Valid"));
    // The list keeps what the author typed until the panel is filled from its object.
    EXPECT_EQ(panel->List().GetItemText(1, 1), CString(u"Banana"));

    // A faulty row: the status and its reason follow; the good rows still reach the object.
    Fill(*panel, 2, {u"ice cream", u"Cold"});
    ListChanged(*panel);
    EXPECT_FALSE(crossword->IsValid());
    EXPECT_EQ(crossword->GetRowCount(), 3);
    // The reason names the row as the author sees it: index 2 is answer 3. The space is what makes
    // it non-alphabetic.
    EXPECT_EQ(panel->GetReason(), CString(u"Answer 3: \"ice cream\" contains non-alphabetic characters"));
    EXPECT_EQ(panel->StatusTip(), panel->GetReason());

    // An all-empty list leaves the object without records.
    for (int row = 0; row < 5; ++row) {
        Fill(*panel, row, {u"", u""});
    }
    ListChanged(*panel);
    EXPECT_EQ(crossword->GetRowCount(), 0);
    EXPECT_FALSE(crossword->IsValid());
    // An empty list is incomplete without being wrong, so no reason is left over from the faulty
    // row.
    EXPECT_EQ(panel->StatusTip(), CString());
}

TEST_F(ActivityPanelTest, APanelFilledFromItsObjectShowsTheRecordsThenNumberedEmptyRows) {
    auto* hangman = Add<CComponentHangman>();
    // A record is ordered number, hint, word, while the list shows number, word, hint: {1, Fruit,
    // apple} appears as {1, apple, Fruit}.
    hangman->SetRows({{u"1", u"Fruit", u"apple"}, {u"2", u"", u"pear"}, {u"3", u"Yellow", u"banana"}});
    hangman->SetTitle(u"Fruit");
    hangman->UpdateData(FALSE);
    auto* panel = PanelOf<CHangmanWindow>(hangman);
    ASSERT_NE(panel, nullptr);
    const ListRows shown = panel->ReadRows();
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown[0], (ListRow{u"1", u"apple", u"Fruit"}));
    EXPECT_EQ(shown[2], (ListRow{u"3", u"banana", u"Yellow"}));
    EXPECT_EQ(shown[3], (ListRow{u"4", u"", u""}));
    EXPECT_EQ(shown[49], (ListRow{u"50", u"", u""}));
    EXPECT_EQ(panel->GetDlgItemText(act::IDC_EDIT_1325), CString(u"Fruit"));
    EXPECT_TRUE(hangman->IsValid());
    // Loading reports without notification.
    EXPECT_TRUE(editor.treeValid.empty());

    // Filling a second time must replace the rows; appending would show the three records twice or
    // push the count past 50.
    hangman->UpdateData(FALSE);
    EXPECT_EQ(panel->ReadRows(), shown);

    // A clone of an object read from a file is filled the same way once shown.
    auto* copy = dynamic_cast<CComponentHangman*>(hangman->Clone(TRUE));
    ASSERT_NE(copy, nullptr);
    // A clone has its records, and so its validity, before any window exists; Place then makes and
    // fills the panel.
    EXPECT_EQ(copy->GetWnd(), nullptr);
    EXPECT_TRUE(copy->IsValid());
    Place(copy);
    auto* copied = PanelOf<CHangmanWindow>(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->ReadRows(), shown);
}

TEST_F(ActivityPanelTest, TheHangmanTakesWordsInLowerCaseAndItsClueOptionChangesTheRule) {
    auto* hangman = Add<CComponentHangman>();
    auto* panel = PanelOf<CHangmanWindow>(hangman);
    ASSERT_NE(panel, nullptr);
    // Mixed case in both cells shows that only the word is lowered and the hint keeps its
    // capitals.
    Fill(*panel, 0, {u"Apple", u"A Red Fruit"});
    Fill(*panel, 1, {u"Pear", u""});
    ListChanged(*panel);
    ASSERT_EQ(hangman->GetRowCount(), 2);
    EXPECT_EQ(hangman->GetRows()[0].word, CString(u"apple"));
    EXPECT_EQ(hangman->GetRows()[0].hint, CString(u"A Red Fruit"));
    EXPECT_TRUE(hangman->IsValid());

    // Pear has no clue, which was accepted until this click. The same two records stay with the
    // object, and only the verdict on them changes.
    Click(*panel, act::IDC_OPTION_1611);
    EXPECT_FALSE(hangman->IsValid());
    EXPECT_EQ(hangman->GetRowCount(), 2);
    EXPECT_EQ(editor.treeValid.back(), false);

    // The title reaches the object when the edit loses the focus.
    panel->GetDlgItem(act::IDC_EDIT_1325)->SetFocus();
    // The text changes while the edit still has the focus, so the title stays empty until the
    // focus moves to another control below.
    panel->SetDlgItemText(act::IDC_EDIT_1325, u"Fruit");
    kvtest::Pump();
    EXPECT_EQ(hangman->GetTitle(), CString());
    panel->GetDlgItem(act::IDC_SOUND)->SetFocus();
    kvtest::Pump();
    EXPECT_EQ(hangman->GetTitle(), CString(u"Fruit"));
}

TEST_F(ActivityPanelTest, TheTimerOptionEnablesTheMinutesWithoutChangingTheStatus) {
    auto* crossword = Add<CComponentCrossword>();
    auto* panel = PanelOf<CCrosswordWindow>(crossword);
    auto* words = Add<CComponentWordsearch>();
    auto* wordPanel = PanelOf<CWordsearchWindow>(words);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(wordPanel, nullptr);
    // The casts give both pointers one type, which the braced list needs to be looped over.
    for (CActivityPanel* p : {static_cast<CActivityPanel*>(panel), static_cast<CActivityPanel*>(wordPanel)}) {
        EXPECT_TRUE(Enabled(*p, act::IDC_EDIT_1325));
        EXPECT_TRUE(Enabled(*p, act::IDC_MINUTES_SPIN));
        // The number of reports is taken before the click, so the comparison below holds whatever
        // the earlier steps have reported.
        const size_t reports = editor.treeValid.size();
        Click(*p, act::IDC_OPTION_1678);
        EXPECT_FALSE(Enabled(*p, act::IDC_EDIT_1325));
        EXPECT_FALSE(Enabled(*p, act::IDC_MINUTES_SPIN));
        EXPECT_EQ(p->GetDlgItemText(act::IDC_STATUS), CString(u"Incomplete"));
        EXPECT_EQ(editor.treeValid.size(), reports);
        Click(*p, act::IDC_OPTION_1678);
        EXPECT_TRUE(Enabled(*p, act::IDC_EDIT_1325));
    }
    // The loop clicked each option twice and left it as it began, with the minutes enabled; this
    // third click leaves the timer off.
    Click(*panel, act::IDC_OPTION_1678);
    EXPECT_FALSE(crossword->GetTimerOn());
    Click(*wordPanel, act::IDC_OPTION_1678);
    EXPECT_FALSE(words->GetTimerOn());
    auto* spin = static_cast<CSpinButtonCtrl*>(panel->GetDlgItem(act::IDC_MINUTES_SPIN));
    int low = 0;
    int high = 0;
    spin->GetRange(low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 120);
}

TEST_F(ActivityPanelTest, TheWordSearchKeepsUpperCaseWordsAndNeedsTen) {
    auto* words = Add<CComponentWordsearch>();
    auto* panel = PanelOf<CWordsearchWindow>(words);
    ASSERT_NE(panel, nullptr);
    // Nine words, one fewer than the game needs, so the tenth below is what tips the status.
    const char16_t* bank[] = {u"apple", u"pear", u"plum",  u"grape", u"lemon",
                              u"lime",  u"kiwi", u"mango", u"melon"};
    int row = 0;
    for (const char16_t* word : bank) {
        Fill(*panel, row, {word});
        // Every other row is used, 0 to 16; the nine records counted below show that the empty
        // rows between them are not taken.
        row += 2;
    }
    ListChanged(*panel);
    EXPECT_EQ(words->GetRowCount(), 9);
    EXPECT_FALSE(words->IsValid());
    Fill(*panel, 30, {u"cherry"});
    ListChanged(*panel);
    EXPECT_TRUE(words->IsValid());
    EXPECT_EQ(words->GetRows()[0].word, CString(u"APPLE"));
    // The tenth word sits in row index 30, so it is record 9 with the number 31.
    EXPECT_EQ(words->GetRows()[9].number, CString(u"31"));
}

TEST_F(ActivityPanelTest, TheQuizAnswerIsADropDownOfFourLettersAndTypedLettersAreNormalised) {
    auto* quiz = Add<CComponentTicTacKnow>();
    auto* panel = PanelOf<CTicTacKnowWindow>(quiz);
    ASSERT_NE(panel, nullptr);
    // Column 0 is the number, 1 the question, 2 to 5 the choices and 6 the answer, which matches
    // the six cells given to Fill below.
    EXPECT_TRUE(panel->List().IsComboColumn(6));
    EXPECT_TRUE(panel->List().IsMultiLineRow(0));
    EXPECT_TRUE(panel->List().IsMultiLineRow(49));
    CStringList choices;
    // An entry already in the list must be cleared by the panel; otherwise the count would be 5
    // and the head would be this one.
    choices.AddTail(u"old");
    panel->SendMessage(UWM_GET_COMBO_CHOICES, 6, reinterpret_cast<LPARAM>(&choices));
    ASSERT_EQ(choices.GetCount(), 4);
    EXPECT_EQ(choices.GetHead(), CString(u"A"));
    EXPECT_EQ(choices.GetTail(), CString(u"D"));

    // Spaces and case are forgiven, as " c " gives C. Text that is not one of the four letters,
    // such as x or AB, becomes A, while an empty cell stays empty.
    const std::pair<const char16_t*, const char16_t*> typed[] = {
        {u" c ", u"C"}, {u"x", u"A"}, {u"AB", u"A"}, {u"", u""}};
    for (const auto& [in, out] : typed) {
        // Every round starts from B, a value that none of the expected results has, so a cell left
        // untouched would show up.
        Fill(*panel, 0, {u"Which?", u"one", u"two", u"three", u"", u"B"});
        panel->List().EndCellEdit(0, 6, in);
        kvtest::Pump();
        EXPECT_EQ(panel->List().GetItemText(0, 6), CString(out)) << CString(in).ToUtf8();
    }
    for (int row = 0; row < 9; ++row) {
        // The fourth choice is empty in all nine rows and the quiz is still valid.
        Fill(*panel, row, {u"Which?", u"one", u"two", u"three", u"", u"c"});
    }
    ListChanged(*panel);
    EXPECT_EQ(quiz->GetRowCount(), 9);
    EXPECT_TRUE(quiz->IsValid());
    // The records keep the cells as they stand; an edit of the cell normalises it.
    EXPECT_EQ(quiz->GetRows()[0].answer, CString(u"c"));
    // Ending the edit corrects the cell only; the change message after it takes the C to the
    // record.
    panel->List().EndCellEdit(0, 6, u"c");
    ListChanged(*panel);
    EXPECT_EQ(quiz->GetRows()[0].answer, CString(u"C"));
}

TEST_F(ActivityPanelTest, TheMemoryGameTakesItsPicturesBackgroundAndTileColour) {
    auto* memory = Add<CComponentMemory>();
    auto* panel = PanelOf<CMemoryWindow>(memory);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->List().IsBrowseColumn(1));
    EXPECT_TRUE(Enabled(*panel, act::IDC_INSTRUCTION));
    panel->SetDlgItemText(act::IDC_INSTRUCTION, u"Find the pairs");
    kvtest::Pump();
    // Of these five only a.PNG and c.jpg are kept: the case of the extension does not matter, and
    // gif, bmp and a name without a dot are dropped.
    const char16_t* files[] = {u"/p/a.PNG", u"/p/b.gif", u"/p/c.jpg", u"/p/d.bmp", u"/p/nodot"};
    int row = 0;
    for (const char16_t* file : files) {
        Fill(*panel, row++, {file});
    }
    ListChanged(*panel);
    EXPECT_EQ(panel->m_pictures, (std::vector<CString>{u"/p/a.PNG", u"/p/c.jpg"}));
    EXPECT_EQ(memory->GetPictureCount(), 2);
    EXPECT_TRUE(memory->IsValid());

    auto* colours = static_cast<CComboBox*>(panel->GetDlgItem(act::IDC_TILE_COLOUR));
    colours->SetCurSel(colours->FindStringExact(-1, u"Red"));
    // SetCurSel raises no notification of its own, so the test sends the one that a choice by the
    // user would cause.
    panel->SendMessage(WM_COMMAND, MAKEWPARAM(act::IDC_TILE_COLOUR, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(colours->m_hWnd));
    kvtest::Pump();
    EXPECT_EQ(memory->GetTileColour(), 3);

    kv::ui::CommonDialogRequest seen;
    // The request is copied out because its filter is checked after the dialog has closed;
    // capturing by reference works since seen lives until the end of the test.
    kv::ui::QueueCommonDialogHandler([&seen](kv::ui::CommonDialogRequest& request) {
        seen = request;
        request.path = u"/p/back.bmp";
        return true;
    });
    Click(*panel, act::IDC_BROWSE);
    EXPECT_EQ(seen.filter, CString(u"Jpeg File (*.jpg,*.jpeg)|*.jpg;*.jpeg||"));
    // The dialog was accepted with a bmp path, yet neither the edit nor the object takes it, so
    // the extension is checked after the dialog as well.
    EXPECT_EQ(panel->GetDlgItemText(act::IDC_EDIT_1325), CString());
    EXPECT_EQ(memory->GetBackground(), CString());
    AnswerFileDialog(u"/p/back.JPEG");
    Click(*panel, act::IDC_BROWSE);
    EXPECT_EQ(panel->GetDlgItemText(act::IDC_EDIT_1325), CString(u"/p/back.JPEG"));
    EXPECT_EQ(memory->GetBackground(), CString(u"/p/back.JPEG"));

    // The instruction option with no text makes the game incomplete at once.
    panel->SetDlgItemText(act::IDC_INSTRUCTION, u"");
    kvtest::Pump();
    EXPECT_FALSE(memory->IsValid());
    // Switching the instruction off lifts the demand for a text, so the empty edit no longer
    // counts and is disabled.
    Click(*panel, act::IDC_OPTION_1678);
    EXPECT_TRUE(memory->IsValid());
    EXPECT_FALSE(Enabled(*panel, act::IDC_INSTRUCTION));
}

TEST_F(ActivityPanelTest, TheStatusBoxIsRedWithSilverTextWhileIncomplete) {
    auto* crossword = Add<CComponentCrossword>();
    auto* panel = PanelOf<CCrosswordWindow>(crossword);
    ASSERT_NE(panel, nullptr);
    CWnd* box = panel->GetDlgItem(act::IDC_STATUS);
    // The box as the screen shows it, taken once per look and counted by colour.
    auto scan = [&](COLORREF wanted) {
        box->Invalidate(TRUE);
        box->UpdateWindow();
        kvtest::Pump();
        const std::string path = ::testing::TempDir() + "activity-status.png";
        if (!kv::ui::SaveWindowImage(box, CString::FromUtf8(path))) {
            // A count can never be -1, so a failed capture fails both the checks for a minimum and
            // the one for exactly 0.
            return -1;
        }
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        int found = 0;
        const int w = cairo_image_surface_get_width(image);
        const int h = cairo_image_surface_get_height(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        // The two outermost pixels on each side are left out to keep the box's border from being
        // counted. An image without data is not walked at all.
        for (int y = 2; data != nullptr && y < h - 2; ++y) {
            // The stride is in bytes and may be larger than four times the width, so the row is
            // found on the byte pointer before the cast.
            const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = 2; x < w - 2; ++x) {
                const uint32_t p = row[x];
                // Cairo keeps red in bits 16 to 23 and COLORREF in the lowest byte, so the
                // channels are regrouped: 0xFFFF0000 becomes RGB(255, 0, 0).
                const COLORREF c = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
                found += kvtest::IsNear(c, wanted, 30) ? 1 : 0;
            }
        }
        cairo_surface_destroy(image);
        return found;
    };
    EXPECT_GT(scan(RGB(255, 0, 0)), 20);
    // The letters are thin and their edges blend into the red, so a single pixel near silver is
    // enough.
    EXPECT_GT(scan(RGB(192, 192, 192)), 0);

    Fill(*panel, 0, {u"apple", u"Red fruit"});
    ListChanged(*panel);
    // One good row makes the crossword valid, and then no pixel of the box may be near red.
    EXPECT_EQ(scan(RGB(255, 0, 0)), 0);
}
