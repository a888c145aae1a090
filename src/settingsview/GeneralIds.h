// The General page and its two metadata panels: templates, controls and pictures.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::settings {
// Template numbers share one space within a module. These two stand between the Fonts and Buttons
// sheet pages (9690, 9691) and the Management tabs (9694 to 9697), so a new template has to miss
// the numbers of all three headers.
constexpr UINT IDD_METADATA_CLOSED = 9692;
constexpr UINT IDD_METADATA_OPEN = 9693;
// Bitmaps are found by type as well as number, so these can clash only with another bitmap, not
// with a template.
constexpr UINT IDB_METADATA_COLLAPSED = 9680;
constexpr UINT IDB_METADATA_EXPANDED = 9681;
// The panels stand this many pixels down the page.
constexpr int kMetadataPanelTop = 270;

// Control numbers have to differ only among the children of one window: 2100 is also IDC_THM_INTRO
// on the Themes page. A number means something only together with its page.
constexpr int IDC_GEN_GROUP = 2100;
constexpr int IDC_GEN_NAME_LABEL = 2101;
constexpr int IDC_GEN_NAME = 2102;
constexpr int IDC_GEN_SHOW_NAME = 2103;
constexpr int IDC_GEN_SHOW_ON_TOP_BAR = 2104;
constexpr int IDC_GEN_CODE_LABEL = 2105;
constexpr int IDC_GEN_CODE = 2106;
constexpr int IDC_GEN_SHOW_CODE = 2107;
constexpr int IDC_GEN_AUTHOR_LABEL = 2108;
constexpr int IDC_GEN_AUTHOR = 2109;
constexpr int IDC_GEN_SHOW_AUTHOR = 2110;
constexpr int IDC_GEN_DATE_LABEL = 2111;
constexpr int IDC_GEN_DATE = 2112;
constexpr int IDC_GEN_SHOW_DATE = 2113;
constexpr int IDC_GEN_DESCRIPTION_LABEL = 2114;
constexpr int IDC_GEN_DESCRIPTION = 2115;
constexpr int IDC_GEN_SHOW_DESCRIPTION = 2116;
constexpr int IDC_GEN_SIZE_GROUP = 2117;
constexpr int IDC_GEN_WIDTH_LABEL = 2118;
constexpr int IDC_GEN_WIDTH = 2119;
constexpr int IDC_GEN_HEIGHT_LABEL = 2120;
constexpr int IDC_GEN_HEIGHT = 2121;
constexpr int IDC_GEN_CHANGE_SIZE = 2122;

// The metadata numbers start at 2140, which leaves 2123 to 2139 free for further controls of the
// page itself.
constexpr int IDC_META_BUTTON = 2140;
constexpr int IDC_META_CAPTION = 2141;
constexpr int IDC_META_TEXT1 = 2142;
constexpr int IDC_META_TEXT2 = 2143;
constexpr int IDC_META_TEXT3 = 2144;
constexpr int IDC_META_LANGUAGE_LABEL = 2145;
constexpr int IDC_META_LANGUAGE = 2146;
constexpr int IDC_META_STATUS_LABEL = 2147;
constexpr int IDC_META_STATUS = 2148;
constexpr int IDC_META_PURPOSE_LABEL = 2149;
constexpr int IDC_META_PURPOSE = 2150;
constexpr int IDC_META_CATALOG_LABEL = 2151;
constexpr int IDC_META_CATALOG = 2152;
constexpr int IDC_META_ENTRY_LABEL = 2153;
constexpr int IDC_META_ENTRY = 2154;
constexpr int IDC_META_VERSION_LABEL = 2155;
constexpr int IDC_META_VERSION = 2156;
constexpr int IDC_META_TYPE_LABEL = 2157;
constexpr int IDC_META_TYPE = 2158;
constexpr int IDC_META_COST = 2159;
constexpr int IDC_META_COPYRIGHT = 2160;
constexpr int IDC_META_KEYWORDS_LABEL = 2161;
constexpr int IDC_META_KEYWORDS = 2162;
constexpr int IDC_META_RIGHTS_LABEL = 2163;
constexpr int IDC_META_RIGHTS = 2164;
// The group takes a single number, so the labels after it are even (2166, 2168, 2170, 2172) until
// IDC_META_CONTENT_GROUP at 2174 makes them odd again. A field still comes right after its label.
constexpr int IDC_META_AUTHOR_GROUP = 2165;
constexpr int IDC_META_ORGANIZATION_LABEL = 2166;
constexpr int IDC_META_ORGANIZATION = 2167;
constexpr int IDC_META_ADDRESS_LABEL = 2168;
constexpr int IDC_META_ADDRESS = 2169;
constexpr int IDC_META_TELEPHONE_LABEL = 2170;
constexpr int IDC_META_TELEPHONE = 2171;
constexpr int IDC_META_EMAIL_LABEL = 2172;
constexpr int IDC_META_EMAIL = 2173;
constexpr int IDC_META_CONTENT_GROUP = 2174;
constexpr int IDC_META_TITLE_LABEL = 2175;
constexpr int IDC_META_TITLE = 2176;
constexpr int IDC_META_ITEM_TITLE_LABEL = 2177;
constexpr int IDC_META_ITEM_TITLE = 2178;
} // namespace kv::settings
