/*
 * Works out where newly inserted media land on the course page and which command edits them
 * afterwards. The page size and scales are read from the application into a MediaPageScale, and
 * the box functions compute from that snapshot and their other arguments. The lens placement needs
 * only the picture and the page measures. The autostart and edit-command choices share one
 * extension parser, so both read a file name alike.
 */
#include "editor/MediaRules.h"

#include "objects/ComponentTypes.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"
#include "shell/IFrameSize.h"
#include "shell/Scaling.h"

#include <algorithm>

namespace kv::editor {
MediaPageScale CurrentMediaPageScale() {
    MediaPageScale page;
    page.width = kv::GetCoursePageWidth();
    page.height = kv::GetCoursePageHeight();
    page.scale = kv::GetAppState().m_fPageScale;
    page.x = kv::ScaleX36();
    page.y = kv::ScaleY60Plus32();
    return page;
}

CRect MediaBoxRect(const MediaPageScale& page, int at) {
    const float s = page.scale;
    const auto scaled = [s](int n) { return static_cast<float>(n) * s; };
    const auto y = static_cast<float>(page.y);
    return CRect(static_cast<int>(scaled(at)), static_cast<int>(y + scaled(at)),
                 static_cast<int>(scaled(at + 390)), static_cast<int>(y + scaled(at + 390)));
}

CRect EmbedCodeRect(const MediaPageScale& page, const CString& code) {
    const int width = kv::GetIFrameWidth(code);
    const int height = kv::GetIFrameHeight(code);
    // The fallbacks 640 and 385 are edges, not sizes: at X = 36 a code without a width gets a box
    // 604 wide.
    const int right = width > 0 ? page.x + width : 640;
    const int bottom = height > 0 ? page.y + height : 385;
    return CRect(page.x, page.y, std::min(right, page.width), std::min(bottom, page.height));
}

int AudioPairOffset(const MediaPageScale& page, bool narration) {
    return narration ? 80 : static_cast<int>(80.0f * page.scale);
}

bool VideoStartsByItself(const CString& file, bool controller, bool autoStart) {
    if (!controller && MediaExtension(file).CompareNoCase(u"swf") != 0) {
        return true;
    }
    return autoStart;
}

CRect MagnifierLensRect(const CRect& picture, int pageWidth, int leftMargin) {
    CRect lens = picture;
    // Each side moves in by the whole share, so the 0.85 pass keeps about 70 % of the size: 400
    // wide becomes 280.
    const auto shrink = [&lens](double keep) {
        const int w = lens.Width();
        const int h = lens.Height();
        const int dx = static_cast<int>(w - w * keep);
        const int dy = static_cast<int>(h - h * keep);
        lens.left += dx;
        lens.right -= dx;
        lens.top += dy;
        lens.bottom -= dy;
        return dx != 0 || dy != 0;
    };
    shrink(0.85);
    while (lens.Width() > pageWidth / 3) {
        // Below 20 pixels a 5 % step truncates to zero, so on a very narrow page the loop would
        // never end without this exit.
        if (!shrink(0.95)) {
            break; // too small to shrink by whole pixels
        }
    }
    const int half = pageWidth / 2;
    if (lens.left < half) {
        lens.OffsetRect(half, 0);
    } else if (lens.right > half) {
        lens.OffsetRect(-half, 0);
    }
    if (lens.right > pageWidth) {
        lens.OffsetRect(pageWidth - leftMargin - lens.right, 0);
    }
    if (lens.left < 0) {
        lens.OffsetRect(leftMargin, 0);
    }
    return lens;
}

CString MediaExtension(const CString& file) {
    const int dot = file.ReverseFind(u'.');
    return dot < 0 ? file : file.Mid(dot + 1);
}

int MediaEditCommand(const CString& file, int typeCode) {
    const CString ext = MediaExtension(file);
    const auto is = [&ext](const char16_t* e) { return ext.CompareNoCase(e) == 0; };
    // The two type-specific cases must precede the general tests, which would answer 32950 for mov
    // and 32951 for swf.
    if (is(u"mov") && typeCode == kv::kFlashVideo) {
        return 33019;
    }
    if (is(u"swf") && typeCode == kv::kFlashQuestion) {
        return 32995;
    }
    for (const char16_t* video : {u"avi", u"mpeg", u"mpg", u"mov", u"mp4", u"wmv", u"rv", u"rm"}) {
        if (is(video)) {
            return 32950;
        }
    }
    if (is(u"flv") || is(u"f4v")) {
        return 33019;
    }
    if (is(u"pdf")) {
        return 32953;
    }
    if (is(u"gif")) {
        return 32952;
    }
    if (is(u"swf")) {
        return 32951;
    }
    return -1;
}
} // namespace kv::editor
