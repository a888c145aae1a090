// Controls of the match-the-pairs template (426) beyond those every question template has.
#pragma once

#include "qeditors/PanelIds.h"

namespace kv::qeditors::pairs {
constexpr UINT IDD_MATCH_PAIRS = 426;
constexpr int IDC_QUESTION = 1243;
constexpr int IDC_ZOOM = 1568;
constexpr int IDC_UPDATE_STATUS = 1537;
constexpr int IDC_CORRECT_AUDIO = 1611;
constexpr int kHeadIds[4] = {1971, 1972, 1973, 1974};
constexpr int kLeftLabelIds[5] = {1975, 1977, 1979, 1981, 1983};
constexpr int kRightLabelIds[5] = {1976, 1978, 1980, 1982, 1984};
constexpr int kLeftTextIds[5] = {1254, 1255, 1256, 1257, 1258};
constexpr int kRightTextIds[5] = {1259, 1260, 1261, 1262, 1263};
// The ten picture slots: left pairs 1 to 5, then right pairs 1 to 5.
constexpr int kSlots = 10;
constexpr int kPictureIds[kSlots] = {1325, 1326, 1562, 1563, 1564, 1327, 1328, 1565, 1566, 1567};
constexpr int kAddIds[kSlots] = {1527, 1528, 1529, 1530, 1531, 1532, 1533, 1534, 1535, 1536};
constexpr int kDelIds[kSlots] = {1588, 1589, 1590, 1592, 1594, 1595, 1596, 1597, 1598, 1599};
constexpr UINT IDS_PICTURE_FILTER = 61460;
} // namespace kv::qeditors::pairs
