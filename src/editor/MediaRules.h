// Where the media insertions put their objects, where a magnifier's lens goes and which dialog
// the Edit command of a media window opens. Course pixels; every product truncated toward zero.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

namespace kv::editor {
// The page and the scales the insertions use: W, H, the page scale s, X = ScaleX36 and
// Y = ScaleY60Plus32.
struct MediaPageScale {
    int width = 1008;
    int height = 680;
    float scale = 1.0f;
    int x = 36;
    int y = 92;
};
// The course page shown now.
MediaPageScale CurrentMediaPageScale();

// The 390 box of a video or Flash movie (at = 10) or of a PDF (at = 15):
// (at s, Y + at s, (at + 390) s, Y + (at + 390) s).
CRect MediaBoxRect(const MediaPageScale& page, int at);
// An embed code's box at (X, Y): the iframe's width and height, or 640 and 385 as right and
// bottom when the code has none; right and bottom are kept on the page (W and H at most).
CRect EmbedCodeRect(const MediaPageScale& page, const CString& code);
// How far right the stop button of an audio pair sits from its play button: int(80 s) for a
// sound file, 80 for a recorded narration.
int AudioPairOffset(const MediaPageScale& page, bool narration);
// A video without a controller starts by itself unless it is a Flash movie.
bool VideoStartsByItself(const CString& file, bool controller, bool autoStart);

// The lens of a picture at picture on a page W wide (X its left margin): the picture shrunk by
// 15 %, then by 5 % while wider than W / 3, moved into the other half of the page, kept inside it.
CRect MagnifierLensRect(const CRect& picture, int pageWidth, int leftMargin);

// The media command whose dialog the Edit command of a video window opens for a file of an
// object of the type code; -1 for an extension the media kinds do not know.
int MediaEditCommand(const CString& file, int typeCode);
// The text after the last dot of the file, or the whole path when it has none.
CString MediaExtension(const CString& file);
} // namespace kv::editor
