// The control ids of the Publish view's form 531.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::app::publish_form {
constexpr UINT IDD_PUBLISH = 531;
constexpr int IDC_TITLE = 1396;
constexpr int IDC_INTRO = 1028;
// The rows, top to bottom: Standalone, LAN, Web, remote, LMS, App.
inline constexpr const char* kNameTexts[6] = {"Standalone",
                                              "LAN-based database",
                                              "Web-based database",
                                              "Web-based database - remote (cross-domain) servers",
                                              "LMS",
                                              "App"};
// This array and those below share one index, the row. Row 3, for example, is the remote target:
// name 2028, description 2019, picture 2014.
constexpr int kNames[6] = {2025, 2026, 2027, 2028, 1165, 2165};
constexpr int kDescriptions[6] = {2009, 2012, 2015, 2019, 2018, 2020};
// Rows 3 and 4 take 25024 and 25023, so the numbers don't rise with the rows; sorting them would
// swap the remote and LMS descriptions.
constexpr UINT kDescriptionStrings[6] = {25020, 25021, 25022, 25024, 25023, 25025};
constexpr int kPictures[6] = {2007, 2010, 2013, 2014, 2016, 2166};
constexpr UINT kPictureBitmaps[6] = {534, 532, 535, 535, 533, 596};
// The remote row has 1163 and the LMS row 1162, again out of numeric order.
constexpr int kPublishButtons[6] = {1160, 1386, 1161, 1163, 1162, 1164};
constexpr int kOpenButtons[6] = {1528, 1529, 1530, 1532, 1531, 1533};
// 0 marks a row without a label; the first two have none.
constexpr int kLabels[6] = {0, 0, 2167, 2168, 2169, 2170};
// The preview id and the six open ids run without a gap from 1527 to 1533, and the view computes
// them as IDC_PREVIEW plus an index.
constexpr int IDC_PREVIEW = 1527;
constexpr int IDC_OPEN_STANDALONE = 1528;
constexpr int IDC_OPEN_APP = 1533;
constexpr int IDC_LABEL_WEB = 2167;
constexpr int IDC_LABEL_REMOTE = 2168;
constexpr int IDC_LABEL_LMS = 2169;
constexpr int IDC_LABEL_APP = 2170;
constexpr int IDC_SETTINGS_LINK = 2023;
constexpr int IDC_COURSE_SETTINGS_LINK = 2024;
constexpr int IDC_TESTING_MODE = 1678;
constexpr int IDC_TESTING_HELP = 2035;
constexpr UINT IDB_PREVIEW = 384;
constexpr UINT IDB_PREVIEW_DOWN = 385;
constexpr UINT IDB_OPEN = 386;
constexpr UINT IDB_OPEN_DOWN = 387;
constexpr UINT IDB_HELP = 367;
constexpr UINT IDS_TESTING_HELP = 61578;
constexpr UINT IDS_TESTING_HELP_MORE = 61579;
} // namespace kv::app::publish_form
