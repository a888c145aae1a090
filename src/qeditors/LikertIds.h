// Controls of the Likert slider template (355) beyond those every question template has.
#pragma once

#include "qeditors/PanelIds.h"

namespace kv::qeditors {
// The template definition repeats this number as a literal 355, so both must change together.
constexpr UINT IDD_LIKERT = 355;
} // namespace kv::qeditors

namespace kv::qeditors::lk {
constexpr int IDC_NON_ASSESSABLE_HELP = 1818;
constexpr int IDC_QUESTION = 1325;
constexpr int IDC_CORRECT_FEEDBACK = 1662;
constexpr int IDC_WRONG_FEEDBACK = 1644;
constexpr int IDC_HORIZONTAL = 1646;
constexpr int IDC_SHOW_FILL = 1611;
constexpr int IDC_SHOW_VALUE = 1647;
constexpr int IDC_MARKERS = 1666;
constexpr int IDC_MARKERS_SPIN = 1667;
constexpr int IDC_MARKERS_LABEL = 1969;
constexpr int IDC_USE_NUMBERS = 1648;
constexpr int IDC_START = 1326;
constexpr int IDC_START_LABEL = 1965;
constexpr int IDC_END = 1649;
constexpr int IDC_END_LABEL = 1966;
constexpr int IDC_LABELS_LABEL = 1963;
// The message map handles IDC_START_TEXT to IDC_END_TEXT as one range; the two ids must stay
// adjacent, or controls numbered between them would reach the label handler too.
constexpr int IDC_START_TEXT = 1650;
constexpr int IDC_START_TEXT_LABEL = 1967;
constexpr int IDC_END_TEXT = 1651;
constexpr int IDC_END_TEXT_LABEL = 1968;
constexpr int IDC_SNAP = 1652;
constexpr int IDC_EXACT = 1653;
constexpr int IDC_DECIMALS = 1654;
constexpr int IDC_DECIMALS_SPIN = 1655;
constexpr int IDC_DECIMALS_LABEL = 1665;
constexpr int IDC_TOLERANCE = 1657;
constexpr int IDC_TOLERANCE_LABEL = 1964;
constexpr int IDC_EVALUATE = 1659;
constexpr int IDC_CORRECT_VALUE = 1660;
constexpr int IDC_CORRECT_VALUE_LABEL = 1970;
// Not adjacent to its partner IDC_USE_NUMBERS, so the pair cannot be set as an id range; the panel
// checks and unchecks each radio by itself.
constexpr int IDC_USE_WORDS = 1658;
constexpr int IDC_WORD_VALUES = 1661;
constexpr int IDC_CORRECT_AUDIO = 1612;
} // namespace kv::qeditors::lk
