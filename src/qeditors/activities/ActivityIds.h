// Templates, control ids, bitmaps and strings of the activity editor panels.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::qeditors::act {
constexpr UINT IDD_CROSSWORD = 435;
constexpr UINT IDD_WORDSEARCH = 442;
constexpr UINT IDD_TICTACKNOW = 443;
constexpr UINT IDD_JIGSAW = 444;
constexpr UINT IDD_SLIDER = 445;
constexpr UINT IDD_HANGMAN = 447;
constexpr UINT IDD_MEMORY = 458;

// Controls every activity template has.
constexpr int IDC_TITLE = 1351;
constexpr int IDC_DESCRIPTION = 1796;
constexpr int IDC_OPTIONS_LABEL = 1989;
constexpr int IDC_SOUND = 1795;
constexpr int IDC_STATUS_LABEL = 1940;
constexpr int IDC_STATUS = 1768;
constexpr int IDC_UPDATE_STATUS_BUTTON = 1537;
// The status command the panels bind (no control of theirs bears it).
constexpr int IDC_UPDATE_STATUS = 1527;

// Controls that several kinds share by id.
constexpr int IDC_OPTION_1678 = 1678; // timer option, or the instruction option
constexpr int IDC_OPTION_1611 = 1611; // Solve button, Clue button or scoring option
constexpr int IDC_RESTART = 1804;
constexpr int IDC_EDIT_1325 = 1325; // minutes, title, or picture path
constexpr int IDC_EDIT_1326 = 1326; // button label, pieces across or columns
constexpr int IDC_MINUTES_SPIN = 1766;
constexpr int IDC_INSTRUCTION = 1797;
constexpr int IDC_BROWSE = 1226;

// Crossword.
constexpr int IDC_CROSSWORD_LIST = 1764;
constexpr int IDC_BUTTON_LABEL_LABEL = 1990;
constexpr int IDC_MINUTES_LABEL = 1991;
// Hangman.
constexpr int IDC_HANGMAN_LIST = 1764;
constexpr int IDC_NEXT = 1803;
constexpr int IDC_HANGMAN_TITLE_LABEL = 1992;
constexpr int IDC_HANGMAN_LIST_LABEL = 1993;
constexpr int IDC_CLUE_EXPLANATION = 1994;
// Word search.
constexpr int IDC_WORDSEARCH_LIST = 1789;
constexpr int IDC_WORDSEARCH_MINUTES_LABEL = 2001;
// Tic-tac-toe quiz.
constexpr int IDC_TICTACKNOW_LIST = 1790;
// Memory game.
constexpr int IDC_MEMORY_LIST = 1805;
constexpr int IDC_PICTURE_LABEL = 1545;
constexpr int IDC_PAIRS_LABEL = 2000;
constexpr int IDC_COLUMNS_SPIN = 1807;
constexpr int IDC_COLUMNS_LABEL = 1998;
constexpr int IDC_TILE_COLOUR_LABEL = 1999;
constexpr int IDC_TILE_COLOUR = 1616;
// Jigsaw and sliding puzzle.
constexpr int IDC_ACROSS_SPIN = 1798;
constexpr int IDC_DOWN = 1666;
constexpr int IDC_DOWN_SPIN = 1799;
constexpr int IDC_ACROSS_LABEL = 1996;
constexpr int IDC_DOWN_LABEL = 1997;
constexpr int IDC_PREVIEW_OPTION = 1782;
constexpr int IDC_JIGSAW_PIECES_LABEL = 1995;
constexpr int IDC_SLIDER_PIECES_LABEL = 2002;

// Placeholders: landscape and portrait pages.
constexpr UINT IDB_ACTIVITY_PLACEHOLDER_WIDE = 457;
constexpr UINT IDB_ACTIVITY_PLACEHOLDER_TALL = 581;

// Descriptions and file filters.
constexpr UINT IDS_CROSSWORD_DESCRIPTION = 61533;
constexpr UINT IDS_TICTACKNOW_DESCRIPTION = 61534;
constexpr UINT IDS_WORDSEARCH_DESCRIPTION = 61535;
constexpr UINT IDS_JIGSAW_DESCRIPTION = 61536;
constexpr UINT IDS_SLIDER_DESCRIPTION = 61537;
constexpr UINT IDS_HANGMAN_DESCRIPTION = 61538;
constexpr UINT IDS_MEMORY_DESCRIPTION = 61539;
constexpr UINT IDS_JPEG_FILTER = 61541;
constexpr UINT IDS_CARD_PICTURE_FILTER = 61460;
} // namespace kv::qeditors::act
