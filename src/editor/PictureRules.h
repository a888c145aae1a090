// The rules of the picture commands, pasted pictures and dropped files: where a replaced,
// pasted or dropped picture goes, which file kinds a drop takes, what a colour or line reply
// changes on a shape and which items the graphic's menu greys. Course pixels; every halving and
// every product is truncated toward zero.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <functional>
#include <vector>

namespace kv::editor {
// A replaced picture: a box of the size class's default size centred on the old rectangle's
// centre, the picture's size fitted into it (never enlarged) at the box's centre, then shifted
// (not resized) to lie 5 pixels inside a page edge it crosses: left, top, right, bottom in turn.
CRect ReplacedPictureRect(const CRect& old, const CSize& picture, const CSize& box, const CSize& page);

// A pasted picture's size at the paste point: when the point pushes it over the page's right edge
// or the height left between the bars, both sides take the smaller of the two factors (the edge
// over the point's offset). A picture pasted at the page's left or top edge keeps that side.
CSize PastedPictureSize(const CPoint& at, const CSize& picture, int pageWidth, int availableHeight);

// The file of a pasted picture: "<folder>/<course>_Image_<outline id>_<n>.wmf" with the first n
// from first on that names no existing file. The course part is the course name ("untitled"
// when empty) stripped of the strip list's characters, blanks, separators and "..".
CString PastedPictureCourseName(const CString& courseName);
CString PastedPictureFile(const CString& folder, const CString& courseName, const CString& outlineId,
                          int first, const std::function<bool(const CString&)>& exists);

// What a dropped file becomes, by its extension (compared without regard to case).
enum class DroppedKind { None, Picture, Pdf, Video, Flash, FlashVideo, Audio };
DroppedKind DroppedFileKind(const CString& path);
// Whether a drop of these files is taken: the first accepted file decides.
bool IsDroppableFileList(const std::vector<CString>& files);
// Where the index-th file of a drop starts: the drop point moved 50 right and down per file
// before it (files of no accepted kind count too); a media object's left edge is 10 at least.
CPoint DroppedFilePoint(const CPoint& drop, int index, DroppedKind kind);
// The 390 by 390 box of a dropped video, Flash movie or PDF, and the 74 by 71 play button of a
// dropped sound, at the point.
CRect DroppedMediaRect(const CPoint& at, DroppedKind kind);

// The shape values a colour or line reply changes.
struct ShapeColours {
    BOOL filled = FALSE;
    COLORREF fill = 0;
    BOOL outlined = FALSE;
    COLORREF line = 0;
};
enum class ColourTarget { Fill, Line };
// A rectangle's or ellipse's values after a colour reply: the target's flag is on unless the
// pop-up's default box ("No Fill", "No Line") was chosen, and its colour is the reply's colour
// either way.
ShapeColours ApplyShapeColour(ShapeColours shape, ColourTarget target, COLORREF colour, bool defaultBox);
// The text colour of a colour reply on an object that carries text: black for the default box.
COLORREF TextColourOfReply(COLORREF colour, bool defaultBox);

// The state of a picture that decides the greying of its menu.
struct GraphicMenuState {
    bool flipCard = false;
    bool magnifier = false;
    bool kenBurns = false; // any of the four records enabled
    bool chart = false;    // made from a spreadsheet chart
    bool link = false;
};
// The commands the graphic's popup greys: the three effects exclude each other; a chart cannot
// be replaced or flipped, any other picture has no chart to modify; Insert or Edit link by the link.
std::vector<UINT> GreyedGraphicCommands(const GraphicMenuState& state);
// The graphic popup's command ids.
constexpr UINT kReplaceFromFileCommand = 32800;
constexpr UINT kReplaceAltTitleCommand = 32801;
constexpr UINT kReplaceFromLibraryCommand = 32842;
constexpr UINT kDeleteLinkCommand = 32895;
constexpr UINT kKenBurnsCommand = 33079;
constexpr UINT kFlipcardCommand = 33150;
constexpr UINT kModifyChartCommand = 33343;
constexpr UINT kEditLinkCommand = 33358;
constexpr UINT kInsertLinkCommand = 33359;
constexpr UINT kMagnifierCommand = 33371;

// A small topic tile's own picture, drawn into 38 pixels on its longer side with the other side
// centred on 20 (its top-left at (20 - w/2, 1) or (1, 20 - h/2)); empty for an empty picture.
CRect SmallTilePictureRect(const CSize& picture);
// The picture fitted (never enlarged) and centred in the box.
CRect FittedCentredRect(const CRect& box, const CSize& picture);

// Where a picture window lays out its bitmap: at the client's top-left corner when the bitmap is
// wider or taller than the client area, else centred horizontally at the top.
CRect PictureLayoutRect(const CRect& client, const CSize& bitmap);
} // namespace kv::editor
