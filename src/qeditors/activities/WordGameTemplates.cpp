// Templates 435 (crossword), 447 (hangman), 442 (word search) and 443 (tic-tac-toe quiz), in
// dialog units.
#include "qeditors/TemplateItems.h"
#include "qeditors/activities/ActivityTemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
using namespace kv::qeditors::act;

// The list ends at 20 + 360 = 380 and the options start at 400. Items that depend on a check box
// are indented by 12, to 412: the minutes under the timer, the button label under the Solve
// option. The minutes box is 30 wide, so its spin starts at 412 + 30 = 442. The fields of an item
// are positional, so the label of the button text has to spell out zeros and a null before its
// closing WS_VISIBLE.
const DlgItem kCrosswordItems[] = {
    KV_ACT_COMMON_ITEMS("Crossword", "Enter the answers and clues below."),
    KV_ACT_LIST(IDC_CROSSWORD_LIST, 20, 82, 360, 320, 0),
    {DlgItemKind::LText, IDC_OPTIONS_LABEL, "Options:", 400, 82, 60, 8},
    {DlgItemKind::AutoCheckBox, IDC_OPTION_1678, "Enable timer", 400, 96, 80, 10},
    {DlgItemKind::EditText, IDC_EDIT_1325, "", 412, 110, 30, 14, ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER},
    KV_ACT_SPIN(IDC_MINUTES_SPIN, 442, 110),
    {DlgItemKind::LText, IDC_MINUTES_LABEL, "minutes for completion", 456, 113, 90, 8},
    {DlgItemKind::AutoCheckBox, IDC_OPTION_1611, "Show the Solve button", 400, 130, 100, 10},
    {DlgItemKind::LText, IDC_BUTTON_LABEL_LABEL, "Button label:", 412, 145, 50, 8, 0, 0, nullptr, WS_VISIBLE},
    {DlgItemKind::EditText, IDC_EDIT_1326, "", 465, 143, 60, 14, ES_AUTOHSCROLL | WS_BORDER, 0, nullptr,
     WS_VISIBLE},
    {DlgItemKind::AutoCheckBox, IDC_RESTART, "Show the Restart button", 400, 162, 110, 10},
    {DlgItemKind::AutoCheckBox, IDC_SOUND, "Play sound effects", 400, 178, 100, 10},
};

// IDC_EDIT_1325 is the game's title here, though the crossword and word search use it for minutes.
// The title box and the list share a right edge, 52 + 250 = 20 + 282 = 302, so widening one means
// widening the other. The explanation under the Clue option is 16 high to leave room for two lines
// of 8.
const DlgItem kHangmanItems[] = {
    KV_ACT_COMMON_ITEMS("Hangman", "Enter the words and hints below."),
    {DlgItemKind::LText, IDC_HANGMAN_TITLE_LABEL, "Title:", 20, 84, 30, 8},
    {DlgItemKind::EditText, IDC_EDIT_1325, "", 52, 82, 250, 14, ES_AUTOHSCROLL | WS_BORDER},
    {DlgItemKind::LText, IDC_HANGMAN_LIST_LABEL, "Enter at least one word with a clue:", 20, 102, 200, 8},
    KV_ACT_LIST(IDC_HANGMAN_LIST, 20, 112, 282, 290, 0),
    {DlgItemKind::LText, IDC_OPTIONS_LABEL, "Options:", 330, 112, 60, 8},
    {DlgItemKind::AutoCheckBox, IDC_NEXT, "Show the Next button", 330, 126, 110, 10},
    {DlgItemKind::AutoCheckBox, IDC_OPTION_1611, "Show the Clue button", 330, 140, 110, 10},
    {DlgItemKind::LText, IDC_CLUE_EXPLANATION,
     "This displays a hint to the user to help them solve the puzzle.", 342, 152, 170, 16},
    {DlgItemKind::AutoCheckBox, IDC_SOUND, "Play sound effects", 330, 174, 100, 10},
};

// IDC_OPTION_1678 is the timer and IDC_OPTION_1611 the scoring, as the message map of
// CWordsearchWindow expects. The label beside the minutes is set 3 units lower than the box, 141
// against 138, which centres 8 units of text on a box 14 high.
const DlgItem kWordsearchItems[] = {
    KV_ACT_COMMON_ITEMS("Wordsearch", "Enter the word bank below."),
    KV_ACT_LIST(IDC_WORDSEARCH_LIST, 20, 82, 270, 320, 0),
    {DlgItemKind::LText, IDC_OPTIONS_LABEL, "Options:", 310, 82, 60, 8},
    {DlgItemKind::AutoCheckBox, IDC_RESTART, "Show the Restart button", 310, 96, 110, 10},
    {DlgItemKind::AutoCheckBox, IDC_OPTION_1611, "Show scoring", 310, 110, 80, 10},
    {DlgItemKind::AutoCheckBox, IDC_OPTION_1678, "Enable timer", 310, 124, 80, 10},
    {DlgItemKind::EditText, IDC_EDIT_1325, "", 322, 138, 30, 14, ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER},
    KV_ACT_SPIN(IDC_MINUTES_SPIN, 352, 138),
    {DlgItemKind::LText, IDC_WORDSEARCH_MINUTES_LABEL, "minutes for completion", 366, 141, 90, 8},
    {DlgItemKind::AutoCheckBox, IDC_SOUND, "Play sound effects", 310, 160, 100, 10},
};

// This list passes styles of its own: LVS_EDITLABELS allows editing in place, and LVS_NOSORTHEADER
// keeps the headings from acting as buttons. It starts at 10 and is 490 wide to hold seven
// columns, which puts the options at 515. Like the other three lists it ends at 402, here 82 +
// 320.
const DlgItem kTicTacKnowItems[] = {
    KV_ACT_COMMON_ITEMS("Tic Tac Know", "Enter the questions below."),
    KV_ACT_LIST(IDC_TICTACKNOW_LIST, 10, 82, 490, 320, LVS_NOLABELWRAP | LVS_EDITLABELS | LVS_NOSORTHEADER),
    {DlgItemKind::LText, IDC_OPTIONS_LABEL, "Options:", 515, 82, 60, 8},
    {DlgItemKind::AutoCheckBox, IDC_RESTART, "Show the Restart button", 515, 96, 110, 10},
    {DlgItemKind::AutoCheckBox, IDC_SOUND, "Play sound effects", 515, 110, 100, 10},
};
} // namespace

// Each template number has to agree with the id its panel's constructor passes on, and each array
// has to stay with its own number: the panels look up controls by id, and the same id stands for
// different things in different arrays.
KV_DIALOG_TEMPLATE(435, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kCrosswordItems);
KV_DIALOG_TEMPLATE(447, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kHangmanItems);
KV_DIALOG_TEMPLATE(442, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kWordsearchItems);
KV_DIALOG_TEMPLATE(443, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kTicTacKnowItems);
