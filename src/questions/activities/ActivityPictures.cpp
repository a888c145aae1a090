/*
 * Computes the sizes, folders and names of a course's activity picture copies, then loads the
 * pictures and writes the copies. The helpers keep no state; load and write failures are shown to
 * the user here, so callers only need the returned false.
 */
#include "questions/activities/ActivityPictures.h"

#include "objects/MediaNames.h"
#include "objects/pictures/PictureCopies.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/image/CxImage.h"
#include "shell/FileNames.h"

#include <algorithm>

namespace kv {
int ActivityAvailableHeight(bool instructionShown) {
    return instructionShown ? 506 : 556;
}

CSize FitActivityPicture(int width, int height, int availableHeight) {
    if (width <= 0 || height <= 0) {
        return CSize(0, 0);
    }
    // Starting at 1 means a picture is never enlarged. For 2008 x 1000 with height 506 the ratios
    // are 0.506 and 0.5, so the result is 1004 x 500.
    float scale = 1.0F;
    scale = std::min(scale, static_cast<float>(availableHeight) / static_cast<float>(height));
    scale = std::min(scale, static_cast<float>(kActivityAreaWidth) / static_cast<float>(width));
    const int w = static_cast<int>(static_cast<double>(width) * static_cast<double>(scale));
    const int h = static_cast<int>(static_cast<double>(height) * static_cast<double>(scale));
    // A very flat picture can truncate to zero: 5000 x 2 scales to a height of about 0.4, which is
    // raised to 1.
    return CSize(std::max(w, 1), std::max(h, 1));
}

CString ActivitiesFolder(const CString& mediaRoot) {
    return PathJoin(mediaRoot, u"Images/Activities");
}

CString ResizedActivitiesFolder(const CString& mediaRoot) {
    return PathJoin(mediaRoot, u"Images/Activities/Resized");
}

CString ActivityCopyName(const CString& picture, const CString& word, const CString& outline, int number) {
    static const CString kCopyFolder = u"/Images/Activities";
    const CString path = PathToSlashes(picture);
    CString title = PathFileTitle(FileNameOf(path));
    if (PathFolder(path).Right(kCopyFolder.GetLength()).CompareNoCase(kCopyFolder) == 0) {
        const int at = title.Find(word);
        // A title that begins with word is kept whole, since cutting there would leave it empty.
        if (at > 0) {
            // Cutting at the last occurrence removes just the suffix added by copying:
            // "a_Jigsaw_b_Jigsaw_3" becomes "a_Jigsaw_b", to which word and the current outline
            // are added again.
            int last = at;
            for (int next = title.Find(word, at + 1); next >= 0; next = title.Find(word, next + 1)) {
                last = next;
            }
            title = title.Left(last);
        }
    }
    StripSpecialChars(title);
    CString name = title + word + outline;
    if (number > 0) {
        name += CString::Formatted(u"_%d", number);
    }
    return name + u".jpg";
}

bool LoadActivityPicture(CxImage& picture, const CString& file) {
    if (LoadPictureFile(picture, ResolveExistingPath(PathToSlashes(file)))) {
        return true;
    }
    AfxMessageBox(CString::Formatted(u"Unable to read picture file:\n%s", file));
    return false;
}

bool WriteActivityCopy(const CxImage& picture, int width, int height, const CString& source,
                       const CString& folder, const CString& name) {
    const CString target = PathJoin(folder, name);
    const CString from = ResolveExistingPath(PathToSlashes(source));
    if (!SaveResizedCopy(picture, width, height, IM_LANCZOS, target, CXIMAGE_FORMAT_JPG, true, from)) {
        ReportFailedCopy(source, target);
        return false;
    }
    return true;
}
} // namespace kv
