// Templates, control ids, bitmaps and strings of the question editor panels.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::qeditors {
constexpr UINT IDD_MULTIPLE_CHOICE = 424;
constexpr UINT IDD_TRUE_FALSE = 425;

// Controls every text-question template shares.
constexpr int IDC_TITLE = 1351;
constexpr int IDC_STATUS_LABEL = 1940;
constexpr int IDC_STATUS = 1768;
constexpr int IDC_UPDATE_STATUS = 1527;
constexpr int IDC_NON_ASSESSABLE = 1788;
constexpr int IDC_STATUS_HELP = 1786;
constexpr int IDC_NON_ASSESSABLE_HELP = 1787;
constexpr int IDC_QUESTION_LABEL = 1941;
constexpr int IDC_CORRECT_FEEDBACK_LABEL = 1947;
constexpr int IDC_WRONG_FEEDBACK_LABEL = 1948;
constexpr int IDC_CORRECT_FEEDBACK = 1281;
constexpr int IDC_WRONG_FEEDBACK = 1282;
constexpr int IDC_CORRECT_HEADING = 1168;

// One feedback sound block.
struct SoundBlockIds {
    int audio, play, defaultRadio, ownRadio, path, browse, record;
};
// The correct-answer block's "Audio" box is 1612 in the multiple-choice template, 1611 elsewhere.
constexpr SoundBlockIds kCorrectSoundIds(int audio) {
    return {audio, 2024, 1808, 1935, 2047, 2035, 2049};
}
constexpr SoundBlockIds kWrongSoundIds{1678, 2054, 1741, 2050, 2051, 2052, 2053};

// Bitmaps.
constexpr UINT IDB_HELP_BUTTON = 367;
constexpr UINT IDB_QUESTION_PLACEHOLDER_WIDE = 446;
constexpr UINT IDB_QUESTION_PLACEHOLDER_TALL = 580;
constexpr UINT IDB_PLAY_PRESSED = 550;
constexpr UINT IDB_PLAY_DISABLED = 551;
constexpr UINT IDB_PLAY = 552;
constexpr UINT IDB_RECORD_PRESSED = 553;
constexpr UINT IDB_RECORD_DISABLED = 554;
constexpr UINT IDB_RECORD = 555;

// Help texts.
constexpr UINT IDS_STATUS_HELP = 61532;
constexpr UINT IDS_NON_ASSESSABLE_HELP = 61542;
} // namespace kv::qeditors
