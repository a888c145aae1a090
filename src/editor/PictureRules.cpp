/*
 * Works out sizes, places, file names and menu states for pictures and dropped files, and leaves
 * applying them to the caller. A dropped file is first classed by its extension; that kind then
 * steers its starting point and its box. Replacing and centring a picture both rely on
 * ScaleSizeToFit, while pasted pictures and small tiles use their own arithmetic. No state is kept
 * here between calls.
 */
#include "editor/PictureRules.h"

#include "shell/FileNames.h"
#include "shell/ImageFiles.h"
#include "shell/Scaling.h"

#include <algorithm>

namespace kv::editor {
namespace {
constexpr int kPictureEdgeMargin = 5;
constexpr int kDropStep = 50;
constexpr int kDropMediaLeft = 10;
constexpr int kDropMediaSide = 390;

CString PictureRulesExtension(const CString& path) {
    const int dot = path.ReverseFind(u'.');
    const int slash = std::max(path.ReverseFind(u'/'), path.ReverseFind(u'\\'));
    // A dot before the last separator belongs to a folder name, so "a.b/clip" has no extension.
    if (dot < 0 || dot < slash) {
        return CString();
    }
    CString ext = path.Mid(dot + 1);
    ext.MakeLower();
    return ext;
}
} // namespace

CRect ReplacedPictureRect(const CRect& old, const CSize& picture, const CSize& box, const CSize& page) {
    const CPoint centre((old.left + old.right) / 2, (old.top + old.bottom) / 2);
    CSize fitted;
    float scale = 1.0f;
    if (!kv::ScaleSizeToFit(box, picture, fitted, scale, FALSE)) {
        // When no fit can be worked out, the picture takes the size of the whole box and is still
        // centred and shifted like any other.
        fitted = box;
    }
    CRect rect(centre.x - fitted.cx / 2, centre.y - fitted.cy / 2, 0, 0);
    rect.right = rect.left + fitted.cx;
    rect.bottom = rect.top + fitted.cy;
    // Only a picture that crosses an edge moves: a right side at 1020 on a page 1000 wide ends at
    // 995. The right and bottom tests come last, so they win over left and top when the picture is
    // larger than the page.
    if (rect.left < 0) {
        rect.OffsetRect(kPictureEdgeMargin - rect.left, 0);
    }
    if (rect.top < 0) {
        rect.OffsetRect(0, kPictureEdgeMargin - rect.top);
    }
    if (rect.right > page.cx) {
        rect.OffsetRect(page.cx - kPictureEdgeMargin - rect.right, 0);
    }
    if (rect.bottom > page.cy) {
        rect.OffsetRect(0, page.cy - kPictureEdgeMargin - rect.bottom);
    }
    return rect;
}

CSize PastedPictureSize(const CPoint& at, const CSize& picture, int pageWidth, int availableHeight) {
    float horizontal = 1.0f;
    float vertical = 1.0f;
    bool overflow = false;
    if (at.x > 0 && at.x + picture.cx > pageWidth) {
        // The divisor is the picture's far edge, not its width: 1000 by 400 pasted at x = 600 on a
        // page 800 wide gets 800 / 1600 and becomes 500 by 200, if the height raises no smaller
        // factor.
        horizontal = static_cast<float>(pageWidth) / static_cast<float>(at.x + picture.cx);
        overflow = true;
    }
    if (at.y > 0 && at.y + picture.cy > availableHeight) {
        vertical = static_cast<float>(availableHeight) / static_cast<float>(at.y + picture.cy);
        overflow = true;
    }
    if (!overflow) {
        return picture;
    }
    const float factor = std::min(horizontal, vertical);
    return CSize(static_cast<int>(static_cast<float>(picture.cx) * factor),
                 static_cast<int>(static_cast<float>(picture.cy) * factor));
}

CString PastedPictureCourseName(const CString& courseName) {
    CString name = courseName.IsEmpty() ? CString(u"untitled") : courseName;
    kv::StripSpecialChars(name);
    name.Replace(CString(u".."), CString());
    // Separators become underscores so that the course name cannot add a folder level to the path
    // PastedPictureFile builds.
    name.Replace(u'/', u'_');
    name.Replace(u'\\', u'_');
    // The name is tested again because the steps above can use it up entirely, as they do with
    // "..".
    if (name.IsEmpty()) {
        name = u"untitled";
    }
    return name;
}

CString PastedPictureFile(const CString& folder, const CString& courseName, const CString& outlineId,
                          int first, const std::function<bool(const CString&)>& exists) {
    const CString course = PastedPictureCourseName(courseName);
    CString id = outlineId;
    id.Replace(CString(u".."), CString());
    id.Replace(u'/', u'_');
    id.Replace(u'\\', u'_');
    // Numbers start at 1 even for a smaller first, and there is no upper limit: with first = 0 and
    // number 1 taken, the result ends in _2. Without an exists callback the first number is used
    // unchecked. The file is not created here, so a second call before it is written returns the
    // same name.
    for (int n = std::max(first, 1);; ++n) {
        CString file;
        file.Format(u"%s/%s_Image_%s_%d.wmf", folder.GetString(), course.GetString(), id.GetString(), n);
        if (!exists || !exists(file)) {
            return file;
        }
    }
}

DroppedKind DroppedFileKind(const CString& path) {
    // The picture test runs before the lists below, so a type GetImageFileType recognises is a
    // picture whatever they say.
    if (kv::GetImageFileType(path) != 0) {
        return DroppedKind::Picture;
    }
    // The extension comes back in lower case, which is why plain comparisons are enough from here
    // on.
    const CString ext = PictureRulesExtension(path);
    if (ext == u"pdf") {
        return DroppedKind::Pdf;
    }
    if (ext == u"swf") {
        return DroppedKind::Flash;
    }
    for (const char16_t* video : {u"mov", u"mp4", u"mpg4", u"wmv", u"avi", u"mpg", u"rm"}) {
        if (ext == video) {
            return DroppedKind::Video;
        }
    }
    if (ext == u"flv" || ext == u"f4v") {
        return DroppedKind::FlashVideo;
    }
    for (const char16_t* audio : {u"aif", u"au", u"mid", u"mp3", u"wav", u"wma"}) {
        if (ext == audio) {
            return DroppedKind::Audio;
        }
    }
    return DroppedKind::None;
}

bool IsDroppableFileList(const std::vector<CString>& files) {
    return std::any_of(files.begin(), files.end(),
                       [](const CString& file) { return DroppedFileKind(file) != DroppedKind::None; });
}

CPoint DroppedFilePoint(const CPoint& drop, int index, DroppedKind kind) {
    CPoint at(drop.x + kDropStep * index, drop.y + kDropStep * index);
    // Dropped at x = -80, the second file starts at -30: a video is moved to 10, while a picture
    // stays at -30.
    if (kind != DroppedKind::Picture && kind != DroppedKind::None && at.x < 0) {
        at.x = kDropMediaLeft;
    }
    return at;
}

CRect DroppedMediaRect(const CPoint& at, DroppedKind kind) {
    if (kind == DroppedKind::Audio) {
        return CRect(at.x, at.y, at.x + 74, at.y + 71);
    }
    return CRect(at.x, at.y, at.x + kDropMediaSide, at.y + kDropMediaSide);
}

ShapeColours ApplyShapeColour(ShapeColours shape, ColourTarget target, COLORREF colour, bool defaultBox) {
    if (target == ColourTarget::Fill) {
        shape.filled = defaultBox ? FALSE : TRUE;
        shape.fill = colour;
    } else {
        shape.outlined = defaultBox ? FALSE : TRUE;
        shape.line = colour;
    }
    return shape;
}

COLORREF TextColourOfReply(COLORREF colour, bool defaultBox) {
    return defaultBox ? RGB(0, 0, 0) : colour;
}

std::vector<UINT> GreyedGraphicCommands(const GraphicMenuState& state) {
    std::vector<UINT> greyed;
    // Different states can grey the same command, such as kKenBurnsCommand for both a flip card
    // and a magnifier, so an id already in the list is not added again.
    auto grey = [&greyed](UINT id) {
        if (std::find(greyed.begin(), greyed.end(), id) == greyed.end()) {
            greyed.push_back(id);
        }
    };
    if (state.flipCard) {
        grey(kKenBurnsCommand);
        grey(kMagnifierCommand);
    }
    if (state.magnifier) {
        grey(kKenBurnsCommand);
        grey(kFlipcardCommand);
    }
    if (state.kenBurns) {
        grey(kFlipcardCommand);
        grey(kMagnifierCommand);
    }
    if (state.chart) {
        grey(kReplaceFromFileCommand);
        grey(kReplaceFromLibraryCommand);
        grey(kFlipcardCommand);
    } else {
        grey(kModifyChartCommand);
    }
    // One of the two link commands is greyed in every state, so the list is never empty.
    grey(state.link ? kInsertLinkCommand : kEditLinkCommand);
    return greyed;
}

CRect SmallTilePictureRect(const CSize& picture) {
    // Besides giving the empty result, this keeps the divisions below from dividing by zero.
    if (picture.cx <= 0 || picture.cy <= 0) {
        return CRect();
    }
    constexpr int kSide = 38;
    constexpr int kCentre = 20;
    if (picture.cx <= picture.cy) {
        const int w = picture.cx * kSide / picture.cy;
        return CRect(kCentre - w / 2, 1, kCentre - w / 2 + w, 1 + kSide);
    }
    // Multiplying before dividing keeps the integer result from collapsing to zero: 200 by 100
    // gives h = 19 and the rectangle (1, 11, 39, 30).
    const int h = picture.cy * kSide / picture.cx;
    return CRect(1, kCentre - h / 2, 1 + kSide, kCentre - h / 2 + h);
}

CRect FittedCentredRect(const CRect& box, const CSize& picture) {
    CSize fitted;
    float scale = 1.0f;
    if (!kv::ScaleSizeToFit(CSize(box.Width(), box.Height()), picture, fitted, scale, FALSE)) {
        // Unlike ReplacedPictureRect, a failed fit gives an empty rectangle here, not the box.
        return CRect();
    }
    const int left = (box.left + box.right) / 2 - fitted.cx / 2;
    const int top = (box.top + box.bottom) / 2 - fitted.cy / 2;
    return CRect(left, top, left + fitted.cx, top + fitted.cy);
}

CRect PictureLayoutRect(const CRect& client, const CSize& bitmap) {
    if (bitmap.cx > client.Width() || bitmap.cy > client.Height()) {
        return CRect(client.left, client.top, client.left + bitmap.cx, client.top + bitmap.cy);
    }
    const int c = (client.left + client.right) / 2;
    return CRect(c - bitmap.cx / 2, client.top, c + bitmap.cx / 2, client.top + bitmap.cy);
}
} // namespace kv::editor
