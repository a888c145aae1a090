// The Management page and the four tabs of its publishing-target sheet: templates and controls.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::settings {
// The templates are numbered in the order in which the headless page reloads the tabs: LAN, Web,
// LMS, App. Its set-up runs them in another order, so the numbers say nothing about that.
constexpr UINT IDD_MANAGEMENT_LAN = 9694;
constexpr UINT IDD_MANAGEMENT_WEB = 9695;
constexpr UINT IDD_MANAGEMENT_LMS = 9696;
constexpr UINT IDD_MANAGEMENT_APP = 9697;

// The page.
constexpr int IDC_MG_RECORD_DATA = 2200;
// The page's own controls take 2200 to 2215 and each tab starts a new hundred: 2300 for LAN, 2400
// for Web, 2500 for LMS, 2600 for App. Page and tabs therefore share no number, though the Fonts
// category also uses 2200 and up in its own windows.
constexpr int IDC_MG_PROMPT_RESUME = 2201;
constexpr int IDC_MG_SIGN_IN = 2202;
constexpr int IDC_MG_SIGN_IN_FIELDS = 2203;
constexpr int IDC_MG_SELF_REGISTER = 2204;
constexpr int IDC_MG_TYPE_HEADING = 2205;
constexpr int IDC_MG_LABEL_HEADING = 2206;
// The three sign-in fields take two numbers each, the choice first and its label next: 2207 and
// 2208 for the name, 2209 and 2210 for the id, 2211 and 2212 for the password.
constexpr int IDC_MG_USE_NAME = 2207;
constexpr int IDC_MG_NAME_LABEL = 2208;
constexpr int IDC_MG_USE_ID = 2209;
constexpr int IDC_MG_ID_LABEL = 2210;
constexpr int IDC_MG_USE_PASSWORD = 2211;
constexpr int IDC_MG_PASSWORD_LABEL = 2212;
constexpr int IDC_MG_SEND_EMAIL = 2213;
constexpr int IDC_MG_EMAIL_ADDRESS = 2214;
constexpr int IDC_MG_SHEET_FRAME = 2215;

// LAN-based database tab.
constexpr int IDC_LAN_TABLE_LABEL = 2300;
constexpr int IDC_LAN_TABLE1 = 2301;
constexpr int IDC_LAN_TABLE2_LABEL = 2302;
constexpr int IDC_LAN_TABLE2 = 2303;
constexpr int IDC_LAN_USE_DSN = 2304;
constexpr int IDC_LAN_USE_OLEDB = 2305;
constexpr int IDC_LAN_DSN_LABEL = 2306;
constexpr int IDC_LAN_DSN = 2307;
constexpr int IDC_LAN_UID_LABEL = 2308;
constexpr int IDC_LAN_UID = 2309;
constexpr int IDC_LAN_PWD_LABEL = 2310;
constexpr int IDC_LAN_PWD = 2311;
constexpr int IDC_LAN_PROVIDER_LABEL = 2312;
constexpr int IDC_LAN_PROVIDER = 2313;
constexpr int IDC_LAN_DATA_SOURCE_LABEL = 2314;
constexpr int IDC_LAN_DATA_SOURCE = 2315;
constexpr int IDC_LAN_SUNDRY_LABEL = 2316;
constexpr int IDC_LAN_SUNDRY = 2317;
constexpr int IDC_LAN_ENCODED = 2318;
constexpr int IDC_LAN_HELP = 2319;

// Web-based database tab.
constexpr int IDC_WEB_TECHNOLOGY_GROUP = 2400;
constexpr int IDC_WEB_ASP = 2401;
constexpr int IDC_WEB_PHP = 2402;
constexpr int IDC_WEB_TABLE_LABEL = 2403;
constexpr int IDC_WEB_TABLE1 = 2404;
// The second table has a label and a box for each technology, 2405 and 2406 for ASP, 2407 and 2408
// for PHP, while the other tables have one pair each. Code that reads or shows this table has to
// pick the pair by technology.
constexpr int IDC_WEB_TABLE2_LABEL_ASP = 2405;
constexpr int IDC_WEB_TABLE2_ASP = 2406;
constexpr int IDC_WEB_TABLE2_LABEL_PHP = 2407;
constexpr int IDC_WEB_TABLE2_PHP = 2408;
constexpr int IDC_WEB_TABLE3_LABEL = 2409;
constexpr int IDC_WEB_TABLE3 = 2410;
constexpr int IDC_WEB_TABLE4_LABEL = 2411;
constexpr int IDC_WEB_TABLE4 = 2412;
constexpr int IDC_WEB_CONNECTION1 = 2413;
constexpr int IDC_WEB_CONNECTION2 = 2414;
// From here to IDC_WEB_DATA_SOURCE the numbers are 109 above their LAN counterparts, as 2416 is
// above 2307 for the DSN. IDC_WEB_RELATIVE_PATH then comes in between, so IDC_WEB_SUNDRY (2427) is
// 110 above IDC_LAN_SUNDRY (2317). One tab's number cannot be worked out from the other's by a
// fixed step.
constexpr int IDC_WEB_DSN_LABEL = 2415;
constexpr int IDC_WEB_DSN = 2416;
constexpr int IDC_WEB_UID_LABEL = 2417;
constexpr int IDC_WEB_UID = 2418;
constexpr int IDC_WEB_PWD_LABEL = 2419;
constexpr int IDC_WEB_PWD = 2420;
constexpr int IDC_WEB_PROVIDER_LABEL = 2421;
constexpr int IDC_WEB_PROVIDER = 2422;
constexpr int IDC_WEB_DATA_SOURCE_LABEL = 2423;
constexpr int IDC_WEB_DATA_SOURCE = 2424;
constexpr int IDC_WEB_RELATIVE_PATH = 2425;
constexpr int IDC_WEB_SUNDRY_LABEL = 2426;
constexpr int IDC_WEB_SUNDRY = 2427;
constexpr int IDC_WEB_PAYPAL = 2428;
constexpr int IDC_WEB_EMAIL_SETTINGS = 2429;
constexpr int IDC_WEB_DEBUG_FILES = 2430;
constexpr int IDC_WEB_TRACKING_LABEL = 2431;
constexpr int IDC_WEB_TRACKING = 2432;
constexpr int IDC_WEB_TRACKING_HELP = 2433;
constexpr int IDC_WEB_DB_TYPE_LABEL = 2434;
constexpr int IDC_WEB_DB_TYPE = 2435;
constexpr int IDC_WEB_SERVER_LABEL = 2436;
constexpr int IDC_WEB_SERVER = 2437;
constexpr int IDC_WEB_DATABASE_LABEL = 2438;
constexpr int IDC_WEB_DATABASE = 2439;
// Not the same control as IDC_WEB_UID (2418); likewise IDC_WEB_PASSWORD (2443) is separate from
// IDC_WEB_PWD (2420). Swapping the names compiles but reaches the wrong box.
constexpr int IDC_WEB_USER_ID_LABEL = 2440;
constexpr int IDC_WEB_USER_ID = 2441;
constexpr int IDC_WEB_PASSWORD_LABEL = 2442;
constexpr int IDC_WEB_PASSWORD = 2443;
constexpr int IDC_WEB_PERSISTENT = 2444;
constexpr int IDC_WEB_CONNECTION_STRING = 2445;

// LMS tab.
constexpr int IDC_LMS_GROUP = 2500;
constexpr int IDC_LMS_SCORM = 2501;
constexpr int IDC_LMS_VORLANI = 2502;
// The text of each choice is numbered two above it: 2501 goes with 2503 and 2502 with 2504.
constexpr int IDC_LMS_SCORM_TEXT = 2503;
constexpr int IDC_LMS_VORLANI_TEXT = 2504;
constexpr int IDC_LMS_SCORM_HEADING = 2505;
constexpr int IDC_LMS_VERSION12 = 2506;
constexpr int IDC_LMS_VERSION2004 = 2507;
constexpr int IDC_LMS_CREATE_ZIP = 2508;
constexpr int IDC_LMS_COMPATIBILITY_LABEL = 2509;
constexpr int IDC_LMS_COMPATIBILITY = 2510;
constexpr int IDC_LMS_NEW_WINDOW = 2511;
constexpr int IDC_LMS_LOCK_PASSED = 2512;
constexpr int IDC_LMS_SET_EXIT = 2513;
constexpr int IDC_LMS_FOLDER_LABEL = 2514;
constexpr int IDC_LMS_FOLDER = 2515;

// App tab.
constexpr int IDC_APP_NAME_LABEL = 2600;
constexpr int IDC_APP_NAME = 2601;
constexpr int IDC_APP_NAME_HELP = 2602;
constexpr int IDC_APP_DESCRIPTION_LABEL = 2603;
constexpr int IDC_APP_DESCRIPTION = 2604;
constexpr int IDC_APP_CONTACT_LABEL = 2605;
constexpr int IDC_APP_CONTACT = 2606;
constexpr int IDC_APP_CONTACT_HELP = 2607;
constexpr int IDC_APP_NO_PROCESSING = 2608;
constexpr int IDC_APP_NOTES_LABEL = 2609;
constexpr int IDC_APP_NOTES = 2610;
constexpr int IDC_APP_PRODUCE_LABEL = 2611;
constexpr int IDC_APP_ANDROID = 2612;
constexpr int IDC_APP_DIRECT_DOWNLOAD = 2613;
constexpr int IDC_APP_GOOGLE_PLAY = 2614;
constexpr int IDC_APP_IOS = 2615;
constexpr int IDC_APP_IMAGES_LABEL = 2616;
// Each of the four pictures takes a label, a file and a browse number, so the label of picture n
// is 2617 + 3n; the second screenshot, n = 3, gets 2626. IDC_APP_NOTE follows at once at 2629, so
// a fifth picture would not fit the run.
constexpr int IDC_APP_ICON_LABEL = 2617;
constexpr int IDC_APP_ICON = 2618;
constexpr int IDC_APP_ICON_BROWSE = 2619;
constexpr int IDC_APP_SPLASH_LABEL = 2620;
constexpr int IDC_APP_SPLASH = 2621;
constexpr int IDC_APP_SPLASH_BROWSE = 2622;
constexpr int IDC_APP_SHOT1_LABEL = 2623;
constexpr int IDC_APP_SHOT1 = 2624;
constexpr int IDC_APP_SHOT1_BROWSE = 2625;
constexpr int IDC_APP_SHOT2_LABEL = 2626;
constexpr int IDC_APP_SHOT2 = 2627;
constexpr int IDC_APP_SHOT2_BROWSE = 2628;
// One letter away from IDC_APP_NOTES (2610), which is a different control.
constexpr int IDC_APP_NOTE = 2629;
} // namespace kv::settings
