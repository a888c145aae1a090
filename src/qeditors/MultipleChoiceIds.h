// Controls of the multiple-choice template (424) beyond those every question template has.
#pragma once

#include "qeditors/PanelIds.h"
#include "qeditors/SoundBlocks.h"

namespace kv::qeditors::mc {
constexpr int IDC_QUESTION = 1209;
constexpr int IDC_RADIO_BEHAVIOUR = 1554;
constexpr int IDC_OPTION_FEEDBACK = 1611;
constexpr int IDC_CORRECT_AUDIO = 1612;
constexpr int kOptionLabelIds[5] = {1942, 1943, 1944, 1945, 1946};
constexpr int kCorrectIds[5] = {1211, 1218, 1219, 1220, 1221};
constexpr int kOptionIds[5] = {1210, 1212, 1213, 1214, 1215};
// The index is the option, not the rank of the id: C has 2079 and E has 2077.
constexpr int kFeedbackLabelIds[5] = {2075, 2076, 2079, 2078, 2077};
constexpr int kOptionFeedbackIds[5] = {2030, 1326, 1666, 2032, 2033};
// The audio boxes skip 1808. The other ids fill 2055 to 2074, the range the panel maps to
// OnOptionSoundButton, so a new id outside it would get no clicks.
constexpr OptionSoundIds kOptionSoundIds[5] = {
    {1804, 2055, 2057, 2058, 2059}, {1805, 2056, 2060, 2061, 2062}, {1806, 2063, 2064, 2065, 2066},
    {1807, 2067, 2068, 2069, 2070}, {1809, 2071, 2072, 2073, 2074},
};
} // namespace kv::qeditors::mc
