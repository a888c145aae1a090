// The canvas's context menu (resource 241): its command ids, and which items the state of the
// canvas greys or removes.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <vector>

namespace kv::editor {
constexpr UINT kCanvasMenuId = 241;
constexpr UINT ID_CUT_OBJECTS = 32850;
constexpr UINT ID_COPY_OBJECTS = 32851;
constexpr UINT ID_PASTE_OBJECTS = 32852;
constexpr UINT ID_PASTE_CLIPBOARD = 33239;
constexpr UINT ID_BRANCHING_SETUP = 33380;
constexpr UINT ID_SEARCH_WORDS = 33374;
constexpr UINT ID_ALIGN_LEFTS = 33241;
constexpr UINT ID_ALIGN_CENTERS = 33245;
constexpr UINT ID_ALIGN_RIGHTS = 33242;
constexpr UINT ID_ALIGN_TOPS = 33243;
constexpr UINT ID_ALIGN_MIDDLES = 33246;
constexpr UINT ID_ALIGN_BOTTOMS = 33244;
constexpr UINT ID_CENTER_VERTICAL = 33248;
constexpr UINT ID_CENTER_HORIZONTAL = 33249;
constexpr UINT ID_CENTER_BOTH = 33250;
constexpr UINT ID_ADD_SCREEN = 32855;
constexpr UINT ID_IMPORT_DOCUMENT = 32854;
constexpr UINT ID_ADD_GRAPHIC_FILE = 32863;
constexpr UINT ID_ADD_GRAPHIC_LIBRARY = 32864;
constexpr UINT ID_ADD_TABLE = 32861;
constexpr UINT ID_ADD_MEDIA_MENU = 32862;
constexpr UINT ID_ADD_SLIDESHOW = 33345;
constexpr UINT ID_ADD_EXCEL_CHART = 33342;
constexpr UINT ID_ADD_SPEECH_BUBBLE = 33333;
constexpr UINT ID_CAPTURE_SCREENSHOT = 33385;
constexpr UINT ID_MEDIA_FLASH = 32976;
constexpr UINT ID_MEDIA_FLASH_VIDEO = 33022;
constexpr UINT ID_MEDIA_ACROBAT = 32978;

// Positions of the top level that go when their item has no use.
constexpr UINT kAlignSeparatorPosition = 6;
constexpr UINT kAlignPosition = 7;
constexpr UINT kCentreSeparatorPosition = 8;
constexpr UINT kCentrePosition = 9;

// The canvas's alignment mode of an Align command id (0 lefts .. 5 bottoms), -1 for another id.
int AlignModeOf(UINT commandId);

// The Edit view's command behind an insertion item of the menu (a question kind, a graphic, the
// table menu, a media kind, a slideshow, a new screen, a document import); 0 for another id.
UINT EditViewCommandOf(UINT menuId);

// What the menu depends on when it opens.
struct CanvasMenuState {
    bool anySelected = false;
    int selectedType = -1;
    int groupCount = 0;
    int clipboardCount = 0;
    bool systemClipboardHasPicture = false; // a metafile, a bitmap or a file list
    bool hasCurrentScreen = false;
    int screenType = 0;
    bool screenHasSlideshow = false;
    CString deviceName;
    bool importLocked = false;
    bool hasBranchingOrRemediation = false;
};

struct CanvasMenuChanges {
    std::vector<UINT> greyed;
    bool removeCentre = false; // positions 9 and 8
    bool removeAlign = false;  // positions 7 and 6 (after the centre's are gone)
};

CanvasMenuChanges CanvasMenuChangesFor(const CanvasMenuState& state);
} // namespace kv::editor
