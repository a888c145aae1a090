// Controls of the part-identification template (428) beyond those every question template has.
#pragma once

#include "qeditors/PanelIds.h"

namespace kv::qeditors::parts {
constexpr UINT IDD_PARTS_IDENTIFICATION = 428;
constexpr int IDC_UPDATE_STATUS = 1528;
constexpr int IDC_WARNING = 1928;
constexpr int IDC_QUESTION = 1243;
constexpr int IDC_TARGETS = 1613;
constexpr int IDC_TARGETS_LABEL = 1985;
constexpr int IDC_TO_MATCH = 1326;
constexpr int IDC_TO_MATCH_LABEL = 1986;
constexpr int IDC_HIGHLIGHT_LABEL = 1096;
constexpr int IDC_HIGHLIGHT = 1527;
constexpr int IDC_IMAGE_LABEL = 1987;
constexpr int IDC_IMAGE_PATH = 1264;
constexpr int IDC_BROWSE = 1226;
constexpr int IDC_REDUCE_TO_FIT = 1612;
constexpr int IDC_INSTRUCTION = 1988;
constexpr int IDC_PICTURE = 1267;
constexpr int IDC_CORRECT_AUDIO = 1611;
// The picture control's size in pixels.
constexpr int kPictureWidth = 750;
constexpr int kPictureHeight = 300;
// The compose-image part of the screen's picture area.
constexpr int kPictureAreaPart = 23;
} // namespace kv::qeditors::parts
