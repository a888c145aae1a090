// Controls of the true/false template (425) beyond those every question template has.
#pragma once

#include "qeditors/PanelIds.h"

namespace kv::qeditors::tf {
constexpr int IDC_INSTRUCTION_LABEL = 1949;
constexpr int IDC_INSTRUCTION = 1242;
constexpr int IDC_STATEMENT = 1326;
constexpr int IDC_CORRECT_AUDIO = 1611;
constexpr int IDC_NON_ASSESSABLE_HELP = 1817;
constexpr int kOptionIds[2] = {1210, 1212};
constexpr int kRadioIds[2] = {1557, 1558};
} // namespace kv::qeditors::tf
