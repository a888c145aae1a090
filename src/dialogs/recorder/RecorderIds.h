// Templates, controls and bitmaps of the narration recorder and the default-feedback dialog.
#pragma once

#include "platform/base/core/Types.h"

constexpr UINT IDD_NARRATION_RECORDER = 537;
// Five of these values (1808, 1741, 2024, 1678 and 2035) also occur in kIds of DlgFeedBack.cpp.
// That works because control ids need to be unique within one dialog, and each dialog looks up its
// own children.
constexpr int IDC_REC_QUALITY = 1616;
constexpr int IDC_REC_FORMAT_LABEL = 1990;
constexpr int IDC_REC_MP3 = 1808;
constexpr int IDC_REC_OGG = 1741;
constexpr int IDC_REC_RECORD = 1527;
constexpr int IDC_REC_RECORD_PAUSE = 2024;
constexpr int IDC_REC_RECORD_STOP = 2036;
constexpr int IDC_REC_START_ON_NOISE = 1678;
constexpr int IDC_REC_REMOVE_SILENCE = 1804;
constexpr int IDC_REC_PLAY = 2035;
constexpr int IDC_REC_PLAY_PAUSE = 2046;
constexpr int IDC_REC_PLAY_STOP = 2038;
constexpr int IDC_REC_OPTIONS_LABEL = 1989;
constexpr int IDC_REC_AUTO_START = 1484;
constexpr int IDC_REC_LOOP = 1486;
constexpr int IDC_REC_DISPLAY_CONTROLS = 2040;
constexpr int IDC_REC_ADD = 2042;
constexpr int IDC_REC_SETTINGS = 2043;

// Bitmaps: normal, pressed, focused, disabled.
constexpr UINT IDB_PAUSE_PRESSED = 539;
constexpr UINT IDB_PAUSE_DISABLED = 540;
// There is no separate focused picture; the dialogs pass the normal id in its place.
constexpr UINT IDB_PAUSE = 541;
constexpr UINT IDB_PLAY_PRESSED = 542;
constexpr UINT IDB_PLAY_DISABLED = 543;
constexpr UINT IDB_PLAY = 544;
constexpr UINT IDB_RECORD_PRESSED = 545;
constexpr UINT IDB_RECORD_DISABLED = 546;
constexpr UINT IDB_RECORD = 547;
constexpr UINT IDB_STOP_DISABLED = 548;
// Serves as the pressed picture too, as no such id exists for stop.
constexpr UINT IDB_STOP = 549;
constexpr UINT IDB_FEEDBACK_PLAY_PRESSED = 550;
constexpr UINT IDB_FEEDBACK_PLAY_DISABLED = 551;
constexpr UINT IDB_FEEDBACK_PLAY = 552;
constexpr UINT IDB_FEEDBACK_RECORD_PRESSED = 553;
constexpr UINT IDB_FEEDBACK_RECORD_DISABLED = 554;
constexpr UINT IDB_FEEDBACK_RECORD = 555;

// The control ids of this dialog are in kIds in DlgFeedBack.cpp, not here.
constexpr UINT IDD_DEFAULT_FEEDBACK = 187;
