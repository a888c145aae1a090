// The templates of the Settings view's category pages and their controls.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::settings {
// The page templates are numbered in SettingsCategory order from 9600: Fonts is category 4 and has
// 9604. Keep the two orders in step when adding or moving a category.
constexpr UINT IDD_PAGE_GENERAL = 9600;
constexpr UINT IDD_PAGE_THEMES = 9601;
constexpr UINT IDD_PAGE_BACKGROUND = 9602;
constexpr UINT IDD_PAGE_TEMPLATES = 9603;
constexpr UINT IDD_PAGE_FONTS = 9604;
constexpr UINT IDD_PAGE_GRAPHICS = 9605;
constexpr UINT IDD_PAGE_BUTTONS = 9606;
constexpr UINT IDD_PAGE_INTERACTIVITY = 9607;
constexpr UINT IDD_PAGE_QUESTIONS = 9608;
constexpr UINT IDD_PAGE_ASSESSMENT = 9609;
constexpr UINT IDD_PAGE_CONSTRUCTION = 9610;
constexpr UINT IDD_PAGE_MANAGEMENT = 9611;
constexpr UINT IDD_PAGE_INTERNATIONALISATION = 9612;
// The last category, 13. The number after it, 9614, already belongs to the question-panel layout
// sheet, so a further category page cannot simply take the next one.
constexpr UINT IDD_PAGE_ACCESSIBILITY = 9613;

// The category pictures: two a category (normal, selected) in tree order.
constexpr UINT IDB_SETTINGS_CATEGORY_FIRST = 9620; // to 9647
// The sixteen layout pictures of the Templates page.
constexpr UINT IDB_TEMPLATE_LAYOUT_FIRST = 9650; // to 9665

// Templates page.
constexpr int IDC_TPL_INTRO = 1001;
// Control ids need to be unique only within their own dialog. Each page still has a number block
// of its own, and this one runs to 1006.
constexpr int IDC_TPL_LABEL = 1002;
constexpr int IDC_TPL_LIST = 1003;
constexpr int IDC_TPL_PICTURE = 1004;
constexpr int IDC_TPL_NAME = 1005;
constexpr int IDC_TPL_DESCRIPTION = 1006;

// Graphics page.
constexpr int IDC_GFX_REGULAR_GROUP = 1100;
// The Graphics block runs without a gap from 1100 to 1128; the next page starts at 1200, which
// leaves room for new controls at the end.
constexpr int IDC_GFX_SIZE_LABEL = 1101;
constexpr int IDC_GFX_SMALL = 1102;
constexpr int IDC_GFX_MEDIUM = 1103;
constexpr int IDC_GFX_LARGE = 1104;
constexpr int IDC_GFX_RANDOM = 1105;
constexpr int IDC_GFX_INCLUDE_SOURCE = 1106;
constexpr int IDC_GFX_BORDER = 1107;
constexpr int IDC_GFX_BLACK = 1108;
constexpr int IDC_GFX_BEVELLED = 1109;
constexpr int IDC_GFX_LIBRARY_GROUP = 1110;
constexpr int IDC_GFX_AUTO = 1111;
constexpr int IDC_GFX_TYPES_LABEL = 1112;
constexpr int IDC_GFX_COLOR_PHOTOS = 1113;
constexpr int IDC_GFX_BW_PHOTOS = 1114;
constexpr int IDC_GFX_PHOTO_OBJECTS = 1115;
constexpr int IDC_GFX_CLIP_ART = 1116;
constexpr int IDC_GFX_RANDOM_MATCHING = 1117;
constexpr int IDC_GFX_PRIORITISE = 1118;
constexpr int IDC_GFX_SET = 1119;
constexpr int IDC_GFX_KEN_BURNS = 1120;
constexpr int IDC_GFX_INTERVAL = 1121;
constexpr int IDC_GFX_INTERVAL_LABEL = 1122;
constexpr int IDC_GFX_EFFECTS_LABEL = 1123;
constexpr int IDC_GFX_ZOOM_IN = 1124;
constexpr int IDC_GFX_ZOOM_OUT = 1125;
constexpr int IDC_GFX_PAN = 1126;
constexpr int IDC_GFX_FADE_IN = 1127;
constexpr int IDC_GFX_GROW = 1128;

// Accessibility page.
constexpr int IDC_ACC_ALLOW = 1200;
constexpr int IDC_ACC_HELP = 1201;
constexpr int IDC_ACC_LANGUAGE_LABEL = 1202;
constexpr int IDC_ACC_LANGUAGE = 1203;
constexpr int IDC_ACC_LANGUAGE_NOTE = 1204;
constexpr int IDC_ACC_EXAMPLES = 1205;
constexpr int IDC_ACC_CODE1 = 1206;
// The three codes and their three meanings are numbered in parallel, 3 apart: code 2 is 1207 and
// meaning 2 is 1210.
constexpr int IDC_ACC_CODE2 = 1207;
constexpr int IDC_ACC_CODE3 = 1208;
constexpr int IDC_ACC_MEANING1 = 1209;
constexpr int IDC_ACC_MEANING2 = 1210;
constexpr int IDC_ACC_MEANING3 = 1211;
constexpr int IDC_ACC_TITLE_LABEL = 1212;
constexpr int IDC_ACC_TITLE = 1213;
constexpr int IDC_ACC_TITLE_NOTE = 1214;
constexpr int IDC_ACC_GROW_SHRINK = 1215;
constexpr int IDC_ACC_HIGHLIGHTS = 1216;
constexpr int IDC_ACC_HIGHLIGHTS_NOTE = 1217;
constexpr int IDC_ACC_COLOUR_LABEL = 1218;
constexpr int IDC_ACC_COLOUR = 1219;
constexpr int IDC_ACC_THICKNESS_LABEL = 1220;
constexpr int IDC_ACC_THICKNESS = 1221;

// Construction page.
constexpr int IDC_CON_OBJECTIVE_GROUP = 1300;
// The Construction block runs from 1300 to 1325, and the Internationalisation page follows at
// 1400.
constexpr int IDC_CON_OBJECTIVE_TEXT = 1301;
constexpr int IDC_CON_OBJECTIVE = 1302;
constexpr int IDC_CON_WARN_GROUP = 1303;
constexpr int IDC_CON_WARN_TEXT = 1304;
constexpr int IDC_CON_WARN = 1305;
constexpr int IDC_CON_COUNT = 1306;
// A spin control takes the number right after the box it belongs to, here 1306 and 1307. The
// Interactivity, Assessment and Questions blocks do the same.
constexpr int IDC_CON_COUNT_SPIN = 1307;
constexpr int IDC_CON_COUNT_LABEL = 1308;
constexpr int IDC_CON_LISTS_GROUP = 1309;
constexpr int IDC_CON_LISTS_TEXT = 1310;
constexpr int IDC_CON_LEFT_BULLETED = 1311;
constexpr int IDC_CON_LEFT_NUMBERED = 1312;
constexpr int IDC_CON_SCREENS_GROUP = 1313;
constexpr int IDC_CON_SCREENS_TEXT = 1314;
constexpr int IDC_CON_NEW_SCREEN = 1315;
constexpr int IDC_CON_PAGE_BREAKS = 1316;
constexpr int IDC_CON_HEADINGS = 1317;
constexpr int IDC_CON_EXPIRY_GROUP = 1318;
constexpr int IDC_CON_EXPIRY_TEXT = 1319;
constexpr int IDC_CON_SET_EXPIRY = 1320;
constexpr int IDC_CON_EXPIRY_DATE = 1321;
constexpr int IDC_CON_MESSAGE_LABEL = 1322;
constexpr int IDC_CON_MESSAGE = 1323;
constexpr int IDC_CON_NO_START = 1324;
constexpr int IDC_CON_NO_START_TEXT = 1325;
} // namespace kv::settings

namespace kv::settings {
// The Settings view's form and its category tree.
constexpr UINT IDD_SETTINGS_FORM = 9201;
// The same number as IDC_TPL_INTRO. The two do not clash because they sit in different dialogs,
// and GetDlgItem searches only the direct children of the window it is called on. The view looks
// the tree up on the form itself.
constexpr int IDC_SETTINGS_CATEGORY_TREE = 1001;
} // namespace kv::settings

namespace kv::settings {
// Internationalisation page.
constexpr int IDC_INT_INTRO = 1400;
// This block is short, 1400 to 1408, and the Interactivity page starts at 1500.
constexpr int IDC_INT_LIST = 1401;
constexpr int IDC_INT_ALSO = 1402;
constexpr int IDC_INT_ACTIONS = 1403;
constexpr int IDC_INT_EXPORT = 1404;
constexpr int IDC_INT_IMPORT = 1405;
constexpr int IDC_INT_RESET = 1406;
constexpr int IDC_INT_DIRECTION_TEXT = 1407;
constexpr int IDC_INT_RIGHT_TO_LEFT = 1408;
} // namespace kv::settings

namespace kv::settings {
// The toggle-style pictures of the Interactivity page: off and on for each style.
constexpr UINT IDB_TOGGLE_STYLE_FIRST = 9670; // to 9679

// Interactivity page.
constexpr int IDC_IA_RESPONSE_TEXT = 1500;
constexpr int IDC_IA_SHOW_ANSWER = 1501;
constexpr int IDC_IA_ATTEMPTS_LABEL = 1502;
constexpr int IDC_IA_ATTEMPTS = 1503;
constexpr int IDC_IA_ATTEMPTS_SPIN = 1504;
constexpr int IDC_IA_FEEDBACK_TEXT = 1505;
constexpr int IDC_IA_FEEDBACK = 1506;
constexpr int IDC_IA_EDIT_FEEDBACK = 1507;
constexpr int IDC_IA_AUTO_FEEDBACK = 1508;
constexpr int IDC_IA_NEXT_TEXT = 1509;
constexpr int IDC_IA_DISABLE_NEXT = 1510;
constexpr int IDC_IA_EVALUATE_TEXT = 1511;
constexpr int IDC_IA_EVALUATE = 1512;
constexpr int IDC_IA_EVALUATE_HELP = 1513;
constexpr int IDC_IA_AUTO_EVALUATE = 1514;
constexpr int IDC_IA_TOGGLE_GROUP = 1515;
// The styles take 1516 to 1520, so the third one is 1518. The numbers from 1521 to 1529 are free
// before the pictures begin.
constexpr int IDC_IA_CHECKMARK = 1516;            // the five styles follow in order
// With styles counted from 0, style s has pictures 1530 + 2s and the one after: style 2 has 1534
// and 1535, and the last pair is 1538 and 1539. The bitmaps from 9670 are paired the same way, so
// style 2 has 9674 and 9675 there.
constexpr int IDC_IA_TOGGLE_PICTURE_FIRST = 1530; // two a style
} // namespace kv::settings

namespace kv::settings {
// Assessment page.
constexpr int IDC_AS_INTRO = 1550;
constexpr int IDC_AS_ASSESSMENT = 1551;
constexpr int IDC_AS_ATTEMPTS = 1552;
constexpr int IDC_AS_ATTEMPTS_SPIN = 1553;
constexpr int IDC_AS_ATTEMPTS_LABEL = 1554;
constexpr int IDC_AS_SHOW_ANSWER = 1555;
constexpr int IDC_AS_FEEDBACK = 1556;
constexpr int IDC_AS_EDIT_FEEDBACK = 1557;
constexpr int IDC_AS_AUTO_FEEDBACK = 1558;
constexpr int IDC_AS_TIME_LIMIT = 1559;
constexpr int IDC_AS_SHOW_TIMER = 1560;
// Four groups of four start here, each an option, its value, its spin and its unit: 1561 for each
// question, 1565 for all questions, 1569 for the pool and 1573 for the pass mark. The value is
// thus the option plus 1, as 1574 is for the pass mark.
constexpr int IDC_AS_EACH_QUESTION = 1561;
constexpr int IDC_AS_EACH_SECONDS = 1562;
constexpr int IDC_AS_EACH_SPIN = 1563;
constexpr int IDC_AS_EACH_UNIT = 1564;
constexpr int IDC_AS_ALL_QUESTIONS = 1565;
constexpr int IDC_AS_ALL_SECONDS = 1566;
constexpr int IDC_AS_ALL_SPIN = 1567;
constexpr int IDC_AS_ALL_UNIT = 1568;
constexpr int IDC_AS_POOL = 1569;
constexpr int IDC_AS_POOL_COUNT = 1570;
constexpr int IDC_AS_POOL_SPIN = 1571;
constexpr int IDC_AS_POOL_UNIT = 1572;
constexpr int IDC_AS_PASS_MARK = 1573;
constexpr int IDC_AS_PASS_MARK_VALUE = 1574;
constexpr int IDC_AS_PASS_MARK_SPIN = 1575;
constexpr int IDC_AS_PASS_MARK_UNIT = 1576;
// These four evaluate ids repeat the order of the Interactivity page's 1511 to 1514, but are
// separate numbers. Code for one page must use that page's own prefix.
constexpr int IDC_AS_EVALUATE_TEXT = 1577;
constexpr int IDC_AS_EVALUATE = 1578;
constexpr int IDC_AS_EVALUATE_HELP = 1579;
constexpr int IDC_AS_AUTO_EVALUATE = 1580;
constexpr int IDC_AS_RANDOM_QUESTIONS = 1581;
constexpr int IDC_AS_RANDOM_OPTIONS = 1582;
constexpr int IDC_AS_DISABLE_TEXT = 1583;
constexpr int IDC_AS_DISABLE_NEXT = 1584;
constexpr int IDC_AS_DISABLE_BACK = 1585;
constexpr int IDC_AS_DISABLE_MENU = 1586;
// The Assessment block ends here, leaving 1588 to 1599 free before the Questions page.
constexpr int IDC_AS_PRINTER_FRIENDLY = 1587;
} // namespace kv::settings

namespace kv::settings {
// Questions page.
constexpr int IDC_PQ_INTRO = 1600;
constexpr int IDC_PQ_DRAG_DROP = 1601;
constexpr int IDC_PQ_DRAG_DROP_TEXT = 1602;
constexpr int IDC_PQ_DROPDOWN = 1603;
constexpr int IDC_PQ_DROPDOWN_TEXT = 1604;
constexpr int IDC_PQ_OPTIONS = 1605;
constexpr int IDC_PQ_HOW_OFTEN = 1606;
constexpr int IDC_PQ_EVERY = 1607;
constexpr int IDC_PQ_INTERVAL = 1608;
constexpr int IDC_PQ_INTERVAL_SPIN = 1609;
constexpr int IDC_PQ_SCREENS = 1610;
constexpr int IDC_PQ_WORD_COUNT = 1611;
constexpr int IDC_PQ_WORD_COUNT_SPIN = 1612;
constexpr int IDC_PQ_WORDS = 1613;
constexpr int IDC_PQ_RANDOM = 1614;
constexpr int IDC_PQ_RANDOM_TEXT = 1615;
// The end of the Questions page's own controls. The layout sheet's pages are separate dialogs and
// number theirs from 1650.
constexpr int IDC_PQ_LAYOUT_FRAME = 1616;
} // namespace kv::settings

namespace kv::settings {
// The question-panel layout sheet of the Questions page.
constexpr UINT IDD_QLAYOUT_INTRO = 9614;
constexpr UINT IDD_QLAYOUT_QBAR = 9615;
// The sheet has four pages but three templates: the top and bottom panels are one class,
// CQuestionsPropertyPagePanel, told apart by SetBottomPanel. The numbers 9617 to 9619 are free
// before the category pictures at 9620.
constexpr UINT IDD_QLAYOUT_PANEL = 9616;
constexpr int IDC_QL_INTRO = 1650;
constexpr int IDC_QL_NOTE_PANELS = 1651;
// Names and texts alternate from here to 1657, a pair each for the Q bar, the top panel and the
// bottom panel.
constexpr int IDC_QL_NAME_QBAR = 1652;
constexpr int IDC_QL_TEXT_QBAR = 1653;
constexpr int IDC_QL_NAME_TOP = 1654;
constexpr int IDC_QL_TEXT_TOP = 1655;
constexpr int IDC_QL_NAME_BOTTOM = 1656;
constexpr int IDC_QL_TEXT_BOTTOM = 1657;
// The introduction's ids end at 1657 and the editing controls start afresh here. The Q bar and
// panel pages share the base CQuestionsLayoutPage, which is told only a template id, so its common
// code needs the same control numbers in both templates.
constexpr int IDC_QL_DISPLAY = 1660;
constexpr int IDC_QL_GROUP = 1661;
constexpr int IDC_QL_THEME = 1662;
constexpr int IDC_QL_THEME_LIST = 1663;
constexpr int IDC_QL_COLOUR = 1664;
constexpr int IDC_QL_COLOUR_BUTTON = 1665;
constexpr int IDC_QL_TRANSPARENT = 1666;
constexpr int IDC_QL_IMAGE = 1667;
constexpr int IDC_QL_PATH = 1668;
constexpr int IDC_QL_BROWSE = 1669;
constexpr int IDC_QL_TILED = 1670;
constexpr int IDC_QL_NOTE = 1671;
constexpr int IDC_QL_BORDER = 1672;
// The border's four choices mirror those of the background 11 numbers earlier: theme 1662 and
// 1673, theme list 1663 and 1674, colour 1664 and 1675, colour button 1665 and 1676.
constexpr int IDC_QL_BORDER_THEME = 1673;
constexpr int IDC_QL_BORDER_THEME_LIST = 1674;
constexpr int IDC_QL_BORDER_COLOUR = 1675;
constexpr int IDC_QL_BORDER_COLOUR_BUTTON = 1676;
} // namespace kv::settings
