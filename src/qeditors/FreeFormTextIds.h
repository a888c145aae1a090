// Controls of the free-form text template (433) beyond those every question template has.
#pragma once

#include "qeditors/PanelIds.h"

namespace kv::qeditors {
// The same number as in the KV_DIALOG_TEMPLATE entry of FreeFormTextTemplate.cpp; change both
// together.
constexpr UINT IDD_FREE_FORM_TEXT = 433;
} // namespace kv::qeditors

namespace kv::qeditors::ff {
constexpr int IDC_QUESTION_ID = 1507;
constexpr int IDC_INSTRUCTION_LABEL = 1949;
constexpr int IDC_INSTRUCTION = 1508;
constexpr int IDC_CORRECT_FEEDBACK = 1509;
constexpr int IDC_WRONG_FEEDBACK = 1510;
constexpr int IDC_EVALUATE = 1001;
constexpr int IDC_STORE_RESPONSE = 1002;
constexpr int IDC_EMAIL_RESPONSE = 1003;
constexpr int IDC_REMEMBER = 1004;
constexpr int IDC_SHOW_PRINT = 1005;
constexpr int IDC_CASE_SENSITIVE = 1006;
constexpr int IDC_WHOLE_WORDS = 1007;
constexpr int IDC_MAX_CHARACTERS = 1016;
constexpr int IDC_MAX_CHARACTERS_LABEL = 1961;
constexpr int IDC_NUMBER_TO_MATCH = 1502;
constexpr int IDC_NUMBER_TO_MATCH_LABEL = 1962;
constexpr int IDC_HINT = 1960;
constexpr int IDC_CORRECT_AUDIO = 1611;
// Index k is keyword k + 1, so 1511 is the first box and 1520 the tenth. The template takes its
// box ids from here.
constexpr int kKeywordIds[10] = {1511, 1512, 1513, 1514, 1515, 1516, 1517, 1518, 1519, 1520};
// Parallel to kKeywordIds: index 0 pairs label 1950 with box 1511. The template writes these label
// ids as plain numbers, so a change here must be made there too.
constexpr int kKeywordLabelIds[10] = {1950, 1951, 1952, 1953, 1954, 1955, 1956, 1957, 1958, 1959};
inline constexpr const char16_t* kQuestionIdFormat = u"Free form question ID:%s";
} // namespace kv::qeditors::ff
