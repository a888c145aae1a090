// Template, control and picture ids the graphic dialogs share.
#pragma once

#include "platform/base/core/Types.h"

constexpr UINT IDD_ADD_GRAPHIC_FROM_FILE = 201;
constexpr UINT IDD_ALT_TITLE_TEXT = 202;
constexpr UINT IDD_GRAPHIC_KEYWORDS = 204;
constexpr UINT IDD_ADD_GRAPHIC_FROM_LIBRARY = 239;
constexpr UINT IDD_REPLACE_GRAPHIC_FROM_LIBRARY = 240;
constexpr UINT IDD_REPLACE_GRAPHIC_FROM_FILE = 270;

// Resources are looked up by type as well as number, so bitmap ids and dialog template ids may
// overlap without a clash.
constexpr UINT IDB_BORDER_SAMPLE_BLACK = 170;
constexpr UINT IDB_BORDER_SAMPLE_BEVELLED = 171;

constexpr int IDC_GRAPHIC_BORDER = 1060;
constexpr int IDC_GRAPHIC_BORDER_BLACK = 1061;
constexpr int IDC_GRAPHIC_BORDER_BEVELLED = 1062;
constexpr int IDC_GRAPHIC_SAMPLE_BLACK = 1844;
constexpr int IDC_GRAPHIC_SAMPLE_BEVELLED = 1845;

// The file dialogs.
constexpr int IDC_GRAPHIC_PREVIEW = 1100;
constexpr int IDC_GRAPHIC_BROWSE = 1226;
constexpr int IDC_GRAPHIC_PATH = 1229;
constexpr int IDC_GRAPHIC_ALT_TEXT = 1231;
// Small, medium and large run without a gap, so a first-to-last range, as CheckRadioButton takes,
// covers just these three.
constexpr int IDC_GRAPHIC_SIZE_SMALL = 1232;
constexpr int IDC_GRAPHIC_SIZE_MEDIUM = 1233;
constexpr int IDC_GRAPHIC_SIZE_LARGE = 1234;
constexpr int IDC_GRAPHIC_TITLE_TEXT = 1325;
constexpr int IDC_GRAPHIC_KEYWORD = 1241;
constexpr int IDC_GRAPHIC_KEYWORD_UPDATE = 1240;

// The library dialogs.
constexpr int IDC_LIBRARY_SIZE_SMALL = 1055;
constexpr int IDC_LIBRARY_SIZE_MEDIUM = 1056;
constexpr int IDC_LIBRARY_SIZE_LARGE = 1057;
constexpr int IDC_LIBRARY_COLOUR_PHOTOS = 1289;
constexpr int IDC_LIBRARY_MONO_PHOTOS = 1290;
constexpr int IDC_LIBRARY_PHOTO_OBJECTS = 1291;
constexpr int IDC_LIBRARY_CLIP_ART = 1292;
constexpr int IDC_LIBRARY_CATEGORY = 1293;
constexpr int IDC_LIBRARY_KEYWORD1 = 1294;
constexpr int IDC_LIBRARY_KEYWORD2 = 1295;
constexpr int IDC_LIBRARY_KEYWORD3 = 1296;
constexpr int IDC_LIBRARY_SEARCH = 1297;
constexpr int IDC_LIBRARY_RESULTS = 1298;
constexpr int IDC_LIBRARY_COUNT = 1309;
// Insert and update have separate ids, which is why the shared library dialog class takes its
// choose button's id as a constructor argument.
constexpr int IDC_LIBRARY_INSERT = 1302;
// Equals IDC_GRAPHIC_KEYWORD_UPDATE. Control ids need to be unique only within one dialog, so the
// two must not be placed in the same template.
constexpr int IDC_LIBRARY_UPDATE = 1240;
