// Templates, controls and bitmaps of the small option dialogs.
#pragma once

#include "platform/base/core/Types.h"

// Templates.
constexpr UINT IDD_ADD_SCREEN = 197;
// Template numbers must differ from those of the other dialogs too, such as IDD_PROGRESS with 323,
// because a dialog names its template by this number alone.
constexpr UINT IDD_AUTO_BACKUP = 305;
constexpr UINT IDD_CAPTURE_SCREENSHOT = 607;
constexpr UINT IDD_EDIT_PROGRESS_BAR = 493;
constexpr UINT IDD_IMPORT_NEW_DOCUMENT = 198;
constexpr UINT IDD_PRINT_TO_WORD = 530;
constexpr UINT IDD_PAYPAL_EMAIL = 469;
constexpr UINT IDD_SCORM_EXIT = 328;
constexpr UINT IDD_CATEGORY_PRIORITIES = 186;
constexpr UINT IDD_REBUILD_MAIN_MENU = 509;
constexpr UINT IDD_COURSE_SIZE = 507;
constexpr UINT IDD_PUBLISH_SETTINGS = 293;

// Layout previews of the twelve screen templates and the "?" picture.
constexpr UINT IDB_LAYOUT_FIRST = 172; // 172 to 182
// Lies outside the run 172 to 182, so adding an index to IDB_LAYOUT_FIRST does not reach it. The
// eleven of the run and this one make twelve.
constexpr UINT IDB_LAYOUT_BLANK = 243;
constexpr UINT IDB_HELP_QUESTION = 367;

// Add screen.
constexpr int IDC_ADD_SCREEN_LIST = 1037;
constexpr int IDC_ADD_SCREEN_PREVIEW = 1038;
// Auto-backup.
constexpr int IDC_BACKUP_LIMIT = 1325;
// Control numbers need to be unique only within one dialog. The limit field's 1325 also serves as
// a path, banner, mail server and folder field further down.
constexpr int IDC_BACKUP_ENABLE = 1436;
constexpr int IDC_BACKUP_USE_LIMIT = 1437;
// Capture screenshot, import, print to Word: the shared edit and browse ids.
constexpr int IDC_CAPTURE_PATH = 1325;
// Must stay clear of the other numbers in each dialog that shares it.
constexpr int IDC_BROWSE = 1226;
// Edit progress bar.
constexpr int IDC_BAR_THEME = 1616;
// The number 1678 returns in the import, Word and mail groups, so a control number says nothing
// without its dialog.
constexpr int IDC_BAR_HORIZONTAL = 1678;
constexpr int IDC_BAR_SHADOW = 1611;
constexpr int IDC_BAR_MOVE_WITH_TOPIC = 1804;
constexpr int IDC_BAR_HELP = 1735;
// Import new document.
constexpr int IDC_IMPORT_DOCUMENTS = 1219;
constexpr int IDC_IMPORT_CREATE_TOPIC = 1220;
constexpr int IDC_IMPORT_TOPIC_TITLE = 1221;
constexpr int IDC_IMPORT_TITLE_LABEL = 1431;
constexpr int IDC_IMPORT_BANNER = 1325;
constexpr int IDC_IMPORT_BANNER_LABEL = 1432;
constexpr int IDC_IMPORT_GLOSSARY_ONLY = 1678;
// Print to Word.
constexpr int IDC_WORD_ALL = 1056;
// The three choices from 1056 to 1058 are consecutive; a message range over them works only while
// they stay so.
constexpr int IDC_WORD_CURRENT = 1057;
constexpr int IDC_WORD_SCREENS = 1058;
constexpr int IDC_WORD_FROM = 1152;
constexpr int IDC_WORD_TO = 1153;
// This and the next two reuse numbers of the progress bar dialog, so the two groups cannot be
// merged into one dialog as they stand.
constexpr int IDC_WORD_COURSE_SCREENS = 1804;
constexpr int IDC_WORD_GLOSSARY_SCREENS = 1678;
constexpr int IDC_WORD_POPUP_SCREENS = 1611;
constexpr int IDC_WORD_PATH = 2003;
constexpr int IDC_WORD_OPEN_AFTER = 2004;
// Mail settings.
constexpr int IDC_MAIL_SERVER = 1325;
constexpr int IDC_MAIL_PORT = 1666;
constexpr int IDC_MAIL_MECHANISM = 1819;
// The numbers 1678 and 1611 here are shared with other groups, while the fields from 1819 on
// belong to this group alone.
constexpr int IDC_MAIL_SSL = 1678;
constexpr int IDC_MAIL_AUTHENTICATION = 1611;
constexpr int IDC_MAIL_USER = 1820;
constexpr int IDC_MAIL_PASSWORD = 1821;
constexpr int IDC_MAIL_AUTH_TYPE = 1822;
constexpr int IDC_MAIL_ADDRESS = 1823;
constexpr int IDC_MAIL_REPLY_TO = 1824;
constexpr int IDC_MAIL_SUBJECT = 1825;
constexpr int IDC_MAIL_DEFAULT_EMAIL = 1644;
constexpr int IDC_MAIL_URL = 1826;
// SCORM exit.
constexpr int IDC_SCORM_EXIT = 1526;
// Category priorities.
constexpr int IDC_CAT_EXPLANATION = 1137;
constexpr int IDC_CAT_AVAILABLE_LABEL = 1138;
constexpr int IDC_CAT_SELECTED_LABEL = 1139;
constexpr int IDC_CAT_AVAILABLE = 1140;
constexpr int IDC_CAT_SELECTED = 1141;
constexpr int IDC_CAT_ADD = 1000;
constexpr int IDC_CAT_REMOVE = 1142;
// Down has the lower number and up is not its neighbour, so the direction cannot be worked out
// from the number; each button has its own handler.
constexpr int IDC_CAT_DOWN = 1143;
constexpr int IDC_CAT_UP = 1146;
// Rebuild main menu.
constexpr int IDC_MENU_AS_LIST = 1546;
constexpr int IDC_MENU_NO_PICTURES = 1547;
// Course size.
constexpr int IDC_SIZE_DEVICE = 1044;
// Height comes before width here, but the spin numbers below run the other way round. No fixed
// offset leads from a field to its spin; the pairing comes from the order of the template's items.
constexpr int IDC_SIZE_HEIGHT = 1860;
constexpr int IDC_SIZE_WIDTH = 1861;
constexpr int IDC_SIZE_WIDTH_SPIN = 1717;
constexpr int IDC_SIZE_HEIGHT_SPIN = 1718;
// Publish settings.
constexpr int IDC_PUB_STANDALONE_FOLDER = 1325;
constexpr int IDC_PUB_LAN_FOLDER = 1326;
constexpr int IDC_PUB_WEB_FOLDER = 1414;
constexpr int IDC_PUB_LMS_FOLDER = 1415;
// The browse buttons run from 1416 to 1419 in the order standalone, LAN, web, LMS. The folder
// fields keep that order but have a gap after 1326, so an index cannot be added to the first of
// them.
constexpr int IDC_PUB_STANDALONE_BROWSE = 1416;
constexpr int IDC_PUB_LAN_BROWSE = 1417;
constexpr int IDC_PUB_WEB_BROWSE = 1418;
constexpr int IDC_PUB_LMS_BROWSE = 1419;
// The default buttons follow in the same order, each 4 above its browse button: web has 1418 and
// 1422.
constexpr int IDC_PUB_STANDALONE_DEFAULT = 1420;
constexpr int IDC_PUB_LAN_DEFAULT = 1421;
constexpr int IDC_PUB_WEB_DEFAULT = 1422;
constexpr int IDC_PUB_LMS_DEFAULT = 1423;
