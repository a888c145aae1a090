// The preview of one navigation button as the published course draws it: the author's normal
// picture fitted into 75 by 53 pixels, or the theme's button image (its top third, the normal
// state) with the button's label drawn in the style of the theme's button set.
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;
class CxImage;

namespace kv::settings {
enum class PreviewResult {
    Unchanged, // nothing to draw from: the preview keeps what it shows
    Empty,     // the preview shows nothing
    Picture    // the picture is set
};

// The largest preview of a custom picture.
inline constexpr int kPreviewWidth = 75;
inline constexpr int kPreviewHeight = 53;

// themesFolder/<theme>/buttons/<size>/<nav|btn>_<name>.png of the button (ButtonTheme, else
// Theme); "" without a theme.
CString ThemeButtonImagePath(const CKestrovaDoc& doc, const CString& themesFolder, int button);
// The preview of button (0 to 13) of the course.
PreviewResult UpdatePreview(const CKestrovaDoc& doc, const CString& themesFolder, int button,
                            CxImage& picture);
} // namespace kv::settings
