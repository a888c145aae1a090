// The controls of the look pages: Themes, Background, Fonts and the navigation buttons.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::settings {
// Sheet pages of the Fonts and Buttons categories.
constexpr UINT IDD_FONTS_PAGE = 9690;
// The next numbers, 9692 and 9693, belong to the General page's metadata panels, so a further
// sheet page cannot simply take the one after this.
constexpr UINT IDD_BUTTONS_PAGE = 9691;

// Themes page.
constexpr int IDC_THM_INTRO = 2100;
constexpr int IDC_THM_LIST_LABEL = 2101;
constexpr int IDC_THM_LIST = 2102;
constexpr int IDC_THM_PREVIEW = 2103;
constexpr int IDC_THM_NAME = 2104;
constexpr int IDC_THM_DESCRIPTION = 2105;
constexpr int IDC_THM_SAME = 2106;
constexpr int IDC_THM_MIX = 2107;
constexpr int IDC_THM_TOP_LABEL = 2108;
constexpr int IDC_THM_TOP = 2109;
constexpr int IDC_THM_NAV_LABEL = 2110;
constexpr int IDC_THM_NAV = 2111;
constexpr int IDC_THM_BACKGROUND_LABEL = 2112;
constexpr int IDC_THM_BACKGROUND = 2113;
constexpr int IDC_THM_BUTTONS_LABEL = 2114;
constexpr int IDC_THM_BUTTONS = 2115;
constexpr int IDC_THM_SET_SIZES = 2116;
constexpr int IDC_THM_LOCK = 2117;

// Background page.
constexpr int IDC_BKG_GROUP = 2150;
// This range overlaps the metadata panels' numbers: 2154 is IDC_BKG_COLOUR here and IDC_META_ENTRY
// there. Code serving both pages cannot tell them apart by number, and a switch with both as cases
// does not compile.
constexpr int IDC_BKG_USE = 2151;
constexpr int IDC_BKG_TEXT = 2152;
constexpr int IDC_BKG_COLOUR_LABEL = 2153;
constexpr int IDC_BKG_COLOUR = 2154;
constexpr int IDC_BKG_IMAGE_TEXT = 2155;
constexpr int IDC_BKG_IMAGE = 2156;
constexpr int IDC_BKG_IMAGE_BROWSE = 2157;
constexpr int IDC_BKG_IMAGE_CLEAR = 2158;
// The four placements of the image run without a gap from 2159 to 2162, so a call taking a first
// and a last id, such as CheckRadioButton, would cover just these.
constexpr int IDC_BKG_AS_IS = 2159;
constexpr int IDC_BKG_RESIZE = 2160;
constexpr int IDC_BKG_CENTRE = 2161;
constexpr int IDC_BKG_TILE = 2162;
constexpr int IDC_BKG_EDIT = 2163;
constexpr int IDC_BKG_AUDIO_GROUP = 2164;
// The audio and logo parts number their choice, text, file, browse and clear controls alike, seven
// apart: 2165 to 2169 here and 2172 to 2176 for the logo.
constexpr int IDC_BKG_AUDIO = 2165;
constexpr int IDC_BKG_AUDIO_TEXT = 2166;
constexpr int IDC_BKG_AUDIO_FILE = 2167;
constexpr int IDC_BKG_AUDIO_BROWSE = 2168;
constexpr int IDC_BKG_AUDIO_CLEAR = 2169;
constexpr int IDC_BKG_LOOP = 2170;
constexpr int IDC_BKG_LOGO_GROUP = 2171;
constexpr int IDC_BKG_LOGO = 2172;
constexpr int IDC_BKG_LOGO_TEXT = 2173;
constexpr int IDC_BKG_LOGO_FILE = 2174;
constexpr int IDC_BKG_LOGO_BROWSE = 2175;
constexpr int IDC_BKG_LOGO_CLEAR = 2176;
constexpr int IDC_BKG_BARS_GROUP = 2177;
constexpr int IDC_BKG_SWAP = 2178;
constexpr int IDC_BKG_SHOW_TOP = 2179;
constexpr int IDC_BKG_SHOW_NAV = 2180;
constexpr int IDC_BKG_BARS_HELP = 2181;
constexpr int IDC_BKG_SHOW_PROGRESS = 2182;
constexpr int IDC_BKG_EDIT_PROGRESS = 2183;
constexpr int IDC_BKG_RELOCATE = 2184;

// Fonts category and its pages.
constexpr int IDC_FNT_INTRO = 2200;
constexpr int IDC_FNT_FRAME = 2201;
// From 2210 on the numbers are for the pages inside the sheet, while 2200 and 2201 are for the
// category's own window. Pages of one sheet can use the same numbers because GetDlgItem looks only
// in the window it is called on.
constexpr int IDC_FNT_FACE_LABEL = 2210;
constexpr int IDC_FNT_FACE = 2211;
constexpr int IDC_FNT_SIZE_LABEL = 2212;
constexpr int IDC_FNT_SIZE = 2213;
constexpr int IDC_FNT_SAMPLE_LABEL = 2214;
constexpr int IDC_FNT_SAMPLE = 2215;
constexpr int IDC_FNT_COLOUR_LABEL = 2216;
constexpr int IDC_FNT_COLOUR = 2217;
constexpr int IDC_FNT_FAMILY_HINT = 2218;
constexpr int IDC_FNT_FAMILY = 2219;
constexpr int IDC_FNT_WEIGHT_LABEL = 2220;
constexpr int IDC_FNT_WEIGHT = 2221;
constexpr int IDC_FNT_IMPORT = 2222;
constexpr int IDC_FNT_NOTE = 2223;
constexpr int IDC_FNT_KIND_TEXT = 2224;

// Buttons category and its pages.
constexpr int IDC_BTN_INTRO = 2250;
constexpr int IDC_BTN_FRAME = 2251;
constexpr int IDC_BTN_ALWAYS_ON_TOP = 2252;
constexpr int IDC_BTN_DESCRIPTION = 2260;
constexpr int IDC_BTN_VISIBLE = 2261;
constexpr int IDC_BTN_LABEL_TEXT = 2262;
constexpr int IDC_BTN_LABEL = 2263;
constexpr int IDC_BTN_THEME_BASED = 2264;
constexpr int IDC_BTN_CUSTOM = 2265;
// Each button picture takes three numbers: label, file, browse. The label of picture n is 2266 +
// 3n, which gives 2269 for over and 2272 for inactive, so a number put in between would break the
// pattern.
constexpr int IDC_BTN_NORMAL_LABEL = 2266;
constexpr int IDC_BTN_NORMAL = 2267;
constexpr int IDC_BTN_NORMAL_BROWSE = 2268;
constexpr int IDC_BTN_OVER_LABEL = 2269;
constexpr int IDC_BTN_OVER = 2270;
constexpr int IDC_BTN_OVER_BROWSE = 2271;
constexpr int IDC_BTN_INACTIVE_LABEL = 2272;
constexpr int IDC_BTN_INACTIVE = 2273;
constexpr int IDC_BTN_INACTIVE_BROWSE = 2274;
constexpr int IDC_BTN_PREVIEW_LABEL = 2275;
constexpr int IDC_BTN_PREVIEW = 2276;
constexpr int IDC_BTN_SWIPE = 2277;
constexpr int IDC_BTN_SWIPE_HELP = 2278;
constexpr int IDC_BTN_PAGE_ON_TOP = 2279;
} // namespace kv::settings
