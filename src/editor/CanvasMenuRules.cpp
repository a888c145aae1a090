/*
 * Works out what the canvas's context menu offers without touching a menu. Two lookups turn a
 * command id into an alignment mode or an Edit view command, and CanvasMenuChangesFor turns a
 * snapshot of the canvas into ids to grey and two removal flags. The functions keep no state
 * between calls, so an answer depends on the arguments alone. The greying rules only add ids; a
 * later rule does not take one out again.
 */
#include "editor/CanvasMenuRules.h"

#include "objects/ComponentTypes.h"

#include <initializer_list>

namespace kv::editor {
// The ids do not run in the order of the modes (33241, 33245 and 33242 give 0, 1 and 2), so a mode
// cannot be had by subtracting a base id.
int AlignModeOf(UINT commandId) {
    switch (commandId) {
    case ID_ALIGN_LEFTS:
        return 0;
    case ID_ALIGN_CENTERS:
        return 1;
    case ID_ALIGN_RIGHTS:
        return 2;
    case ID_ALIGN_TOPS:
        return 3;
    case ID_ALIGN_MIDDLES:
        return 4;
    case ID_ALIGN_BOTTOMS:
        return 5;
    default:
        return -1;
    }
}

UINT EditViewCommandOf(UINT menuId) {
    struct Pair {
        UINT menu;
        UINT view;
    };
    // The distance between the two ids varies (32856 to 32790, but 33007 to 33002), so an item
    // needs a row of its own. No row may have 0 as its view command, because 0 reports an unknown
    // id.
    static constexpr Pair kPairs[] = {
        {ID_ADD_SCREEN, 32855},
        {ID_IMPORT_DOCUMENT, 32795},
        {32856, 32790},
        {32857, 32791},
        {32858, 32792},
        {32859, 32793},
        {33007, 33002},
        {32860, 32794},
        {32986, 32985},
        {32999, 32994},
        {33027, 33024},
        {33337, 33300},
        {33383, 33378},
        {33340, 33338},
        {ID_ADD_GRAPHIC_FILE, 32796},
        {ID_ADD_GRAPHIC_LIBRARY, 32841},
        {ID_ADD_TABLE, 1197},
        {ID_ADD_MEDIA_MENU, 1199},
        {32974, 32949},
        {32975, 32950},
        {33013, 33011},
        {33365, 33362},
        {33369, 33366},
        {ID_MEDIA_FLASH, 32951},
        {ID_MEDIA_FLASH_VIDEO, 33019},
        {32977, 32952},
        {ID_MEDIA_ACROBAT, 32953},
        {32979, 32954},
        {ID_ADD_SLIDESHOW, 33348},
    };
    for (const Pair& p : kPairs) {
        if (p.menu == menuId) {
            return p.view;
        }
    }
    return 0;
}

namespace {
bool BeginsNoCase(const CString& text, const char16_t* prefix) {
    const CString p(prefix);
    // A text shorter than the prefix fails on length; "iPad Air" is cut to "iPad" and matches
    // "ipad".
    return text.GetLength() >= p.GetLength() && text.Left(p.GetLength()).CompareNoCase(p) == 0;
}

void Grey(CanvasMenuChanges& out, std::initializer_list<UINT> ids) {
    out.greyed.insert(out.greyed.end(), ids.begin(), ids.end());
}
} // namespace

CanvasMenuChanges CanvasMenuChangesFor(const CanvasMenuState& s) {
    CanvasMenuChanges out;
    const bool topicKind =
        s.selectedType == kTopicImage || s.selectedType == kTopicLabel || s.selectedType == kTopicTCImage;
    // The selected type counts only while something is selected; a topic object then greys both
    // items whatever the group and the clipboard hold.
    if ((s.groupCount == 0 && s.clipboardCount == 0 && !s.anySelected) || (s.anySelected && topicKind)) {
        Grey(out, {ID_CUT_OBJECTS, ID_COPY_OBJECTS});
    }
    if (!s.systemClipboardHasPicture) {
        Grey(out, {ID_PASTE_CLIPBOARD});
    }
    if (s.clipboardCount == 0) {
        Grey(out, {ID_PASTE_OBJECTS});
    }
    if (s.hasCurrentScreen) {
        switch (s.screenType) {
        case 0:
        case 1:
        case 3:
        case 7:
        case 9:
        case 12:
            Grey(out, {ID_ADD_GRAPHIC_FILE, ID_ADD_GRAPHIC_LIBRARY, ID_ADD_TABLE, ID_ADD_MEDIA_MENU,
                       ID_SEARCH_WORDS});
            break;
        default:
            break;
        }
        if (s.screenHasSlideshow) {
            Grey(out, {ID_ADD_SLIDESHOW});
        }
        if (BeginsNoCase(s.deviceName, u"ipad") || BeginsNoCase(s.deviceName, u"iphone")) {
            Grey(out, {ID_MEDIA_FLASH, ID_MEDIA_FLASH_VIDEO, ID_MEDIA_ACROBAT});
        }
    } else {
        Grey(out, {ID_ADD_TABLE, ID_ADD_MEDIA_MENU, ID_ADD_GRAPHIC_FILE, ID_ADD_GRAPHIC_LIBRARY, 33369, 32974,
                   32975, 33013, 33365, ID_MEDIA_FLASH, ID_MEDIA_FLASH_VIDEO, 32977, ID_MEDIA_ACROBAT, 32979,
                   ID_ADD_SPEECH_BUBBLE, ID_ADD_SLIDESHOW, ID_ADD_EXCEL_CHART, ID_SEARCH_WORDS,
                   ID_CAPTURE_SCREENSHOT});
    }
    // With nothing selected, a group of two loses the centre items and keeps Align, while a group
    // of one keeps the centre items and loses Align.
    out.removeCentre = !s.anySelected && s.groupCount != 1;
    out.removeAlign = s.groupCount < 2;
    if (s.importLocked) {
        Grey(out, {ID_IMPORT_DOCUMENT});
    }
    if (!s.hasBranchingOrRemediation) {
        Grey(out, {ID_BRANCHING_SETUP});
    }
    return out;
}
} // namespace kv::editor
