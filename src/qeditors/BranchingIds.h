// Template 591, the branching question panel: its controls beyond the status and the title.
#pragma once

#include "qeditors/PanelIds.h"

namespace kv::qeditors::branching {
constexpr UINT IDD_BRANCHING = 591;
constexpr int IDC_QUESTION = 1243;
constexpr int IDC_FEEDBACK_LABEL = 2159;
constexpr int IDC_FEEDBACK = 2153;
constexpr int kOptionIds[5] = {1210, 1212, 1213, 1214, 1215};
constexpr int kOptionLabelIds[5] = {1942, 1943, 1944, 1945, 1946};
constexpr int kBranchIds[5] = {2148, 2149, 2150, 2151, 2152};
constexpr int kBranchLabelIds[5] = {2154, 2155, 2156, 2157, 2158};
} // namespace kv::qeditors::branching
