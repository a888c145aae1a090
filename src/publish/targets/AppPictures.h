// The app publish's description and pictures: appinfo.txt, and the icons, splash screens and
// screenshots in the sizes each store asks for.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

class CKestrovaDoc;
class CourseSettings;

namespace kv::targets {
// A course counts as portrait when it is taller than wide.
bool IsPortraitCourse(const CourseSettings& course);
// The lines of appinfo.txt, each ended by CR LF.
CString AppInfoText(const CourseSettings& course);
// Writes appinfo.txt in the ANSI code page; FALSE when it cannot be written.
BOOL CreateAppInfoText(const CourseSettings& course, const CString& outputFolder);

enum class PictureSource { Icon, Splash, Screenshot1, Screenshot2 };
struct AppPicture {
    const char16_t* name;
    const char16_t* portraitName; // null: the same name
    PictureSource source;
    int width, height;                 // landscape
    int portraitWidth, portraitHeight; // portrait
};
const std::vector<AppPicture>& AndroidPictures();
const std::vector<AppPicture>& ApplePictures();

// Loads the picture (format by extension, else by content), resamples it bicubically to exactly
// width x height and saves it as PNG; FALSE (nothing written) when it does not load or save.
BOOL ResizeImageToPng(const CString& source, const CString& target, int width, int height);
// Makes IconSplash/Android (when Android is on) and IconSplash/Apple (when iOS is on). Pictures
// that cannot be made are named in failures; screenshots missing from a course are no failure.
void CreateIconSplash(const CKestrovaDoc& doc, const CString& outputFolder, std::vector<CString>& failures);
} // namespace kv::targets
