// Controls of the Flash question template (430) beyond those every question template has.
#pragma once

#include "qeditors/PanelIds.h"

namespace kv::qeditors::flash {
constexpr UINT IDD_FLASH_QUESTION = 430;
constexpr int IDC_MOVIE = 1325;
constexpr int IDC_BROWSE = 1226;
constexpr int IDC_WINDOW_MODE = 1492;
constexpr int IDC_BACKGROUND = 1021;
constexpr int IDC_VERSION = 1326;
constexpr int IDC_VERSION_SPIN = 1118;
constexpr int IDC_FLASH_VARS = 1536;
// The labels.
constexpr int IDC_MOVIE_LABEL = 2301;
constexpr int IDC_WINDOW_MODE_LABEL = 2302;
constexpr int IDC_BACKGROUND_LABEL = 2303;
constexpr int IDC_VERSION_LABEL = 2304;
constexpr int IDC_FLASH_VARS_LABEL = 2305;
constexpr int kLowestVersion = 6;
constexpr int kHighestVersion = 10;
} // namespace kv::qeditors::flash
