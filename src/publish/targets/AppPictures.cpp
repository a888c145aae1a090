#include "publish/targets/AppPictures.h"

#include "document/KestrovaDoc.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/FolderOps.h"
#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "publish/targets/TargetFiles.h"
#include "shell/ImageFiles.h"
#include "shell/Screenshot.h"

namespace kv::targets {
bool IsPortraitCourse(const CourseSettings& c) {
    return c.CourseHeight > c.CourseWidth;
}

CString AppInfoText(const CourseSettings& c) {
    auto yesNo = [](BOOL on) { return on ? CString(u"yes") : CString(u"no"); };
    CString t;
    t += u"AppName - \"" + c.AppName + u"\"\r\n";
    t += u"Description - \"" +
         (c.AppDescription.IsEmpty() ? CString(u"Custom training app.") : c.AppDescription) + u"\"\r\n";
    t += u"Orientation - \"" + CString(IsPortraitCourse(c) ? u"portrait" : u"landscape") + u"\"\r\n";
    t += u"Platforms - \"Android:" + yesNo(c.AppAndroid) + u"\"\r\n";
    if (c.AppAndroid) {
        t += u"\t\tDirect download - \"" + yesNo(c.AppDirectDownload) + u"\"\r\n";
        t += u"\t\tGoogle Play Store - \"" + yesNo(c.AppGooglePlay) + u"\"\r\n";
    }
    t += u"Platforms - \"iOS:" + yesNo(c.AppIOS) + u"\"\r\n";
    t += u"Contact eMail -\"" + c.AppContactEmail + u"\"\r\n";
    t += u"Notes - \"" + c.AppNotes + u"\"\r\n";
    return t;
}

BOOL CreateAppInfoText(const CourseSettings& course, const CString& outputFolder) {
    return WriteAnsiText(outputFolder + u"/appinfo.txt", AppInfoText(course));
}

const std::vector<AppPicture>& AndroidPictures() {
    static const std::vector<AppPicture> table = {
        {u"IconHiRes.png", nullptr, PictureSource::Icon, 512, 512, 512, 512},
        {u"IconAnd.png", nullptr, PictureSource::Icon, 72, 72, 72, 72},
        {u"SplashAnd.png", u"SplashAndPort.png", PictureSource::Splash, 569, 295, 320, 544},
        {u"SplashTabAnd.png", u"SplashTabAndPort.png", PictureSource::Splash, 1280, 775, 800, 1255},
        {u"Screenshot1.png", nullptr, PictureSource::Screenshot1, 480, 320, 320, 480},
        {u"Screenshot2.png", nullptr, PictureSource::Screenshot2, 480, 320, 320, 480},
    };
    return table;
}

const std::vector<AppPicture>& ApplePictures() {
    static const std::vector<AppPicture> table = {
        {u"IconVHiRes.png", nullptr, PictureSource::Icon, 1024, 1024, 1024, 1024},
        {u"IconIosLa.png", nullptr, PictureSource::Icon, 72, 72, 72, 72},
        {u"IconIosSm.png", nullptr, PictureSource::Icon, 57, 57, 57, 57},
        {u"SplashIosSm.png", u"SplashIosSmPort.png", PictureSource::Splash, 480, 300, 320, 460},
        {u"SplashIosLa.png", u"SplashIosLaPort.png", PictureSource::Splash, 1024, 748, 768, 1004},
        {u"iPadScreenshot1.png", u"iPadScreenshot1p.png", PictureSource::Screenshot1, 1024, 768, 768, 1024},
        {u"iPhone5Screenshot1.png", u"iPhone5Screenshot1p.png", PictureSource::Screenshot1, 1136, 640, 640,
         1136},
        {u"iPhone4Screenshot1.png", u"iPhone4Screenshot1p.png", PictureSource::Screenshot1, 960, 640, 640,
         960},
        {u"iPadScreenshot2.png", u"iPadScreenshot2p.png", PictureSource::Screenshot2, 1024, 768, 768, 1024},
        {u"iPhone5Screenshot2.png", u"iPhone5Screenshot2p.png", PictureSource::Screenshot2, 1136, 640, 640,
         1136},
        {u"iPhone4Screenshot2.png", u"iPhone4Screenshot2p.png", PictureSource::Screenshot2, 960, 640, 640,
         960},
    };
    return table;
}

BOOL ResizeImageToPng(const CString& source, const CString& target, int width, int height) {
    CxImage image;
    if (!image.Load(source, static_cast<DWORD>(GetImageFileType(source))) || !image.IsValid()) {
        return FALSE;
    }
    if (!image.Resample2(width, height, IM_BICUBIC, OM_REPEAT)) {
        return FALSE;
    }
    return image.Save(target, CXIMAGE_FORMAT_PNG) ? TRUE : FALSE;
}

namespace {
const CMetaMPage* ScreenAt(const CKestrovaDoc& doc, int index) {
    POSITION pos = doc.Screens.GetHeadPosition();
    for (int i = 0; pos != nullptr; ++i) {
        const CMetaMPage* screen = doc.Screens.GetNext(pos);
        if (i == index) {
            return screen;
        }
    }
    return nullptr;
}

// The source of a screenshot: the setting's picture, else a picture of the course's screen
// (number n, 1 or 2) saved in the run's own temporary folder; empty when there is none.
CString ScreenshotSource(const CKestrovaDoc& doc, const CString& setting, int n, CString& temporaryFolder) {
    if (!setting.IsEmpty()) {
        return setting;
    }
    const CMetaMPage* screen = ScreenAt(doc, n - 1);
    if (screen == nullptr) {
        return {};
    }
    if (temporaryFolder.IsEmpty()) {
        temporaryFolder = CreateTempFolder(GetTempFolder(), u"kv-screens-");
        if (temporaryFolder.IsEmpty()) {
            return {};
        }
    }
    CString path = temporaryFolder + CString::Formatted(u"/screen%d.jpg", n);
    if (!SavePageScreenshot(screen, path, n)) {
        return {};
    }
    return path;
}
} // namespace

void CreateIconSplash(const CKestrovaDoc& doc, const CString& outputFolder, std::vector<CString>& failures) {
    const bool portrait = IsPortraitCourse(doc);
    const CString icon = !doc.AppIconFile.IsEmpty()
                             ? doc.AppIconFile
                             : InstalledFile(u"source/publishAsp/content/IconSplash/icon.png");
    const CString splash =
        !doc.AppSplashFile.IsEmpty()
            ? doc.AppSplashFile
            : InstalledFile(portrait ? u"source/publishAsp/content/IconSplash/splashport.png"
                                     : u"source/publishAsp/content/IconSplash/splash.png");
    CString temporary;
    const CString shot1 = ScreenshotSource(doc, doc.AppScreenshot1, 1, temporary);
    const CString shot2 = ScreenshotSource(doc, doc.AppScreenshot2, 2, temporary);
    auto make = [&](const std::vector<AppPicture>& table, const CString& folder) {
        for (const AppPicture& p : table) {
            const CString* source = &icon;
            switch (p.source) {
            case PictureSource::Icon:
                source = &icon;
                break;
            case PictureSource::Splash:
                source = &splash;
                break;
            case PictureSource::Screenshot1:
                source = &shot1;
                break;
            case PictureSource::Screenshot2:
                source = &shot2;
                break;
            }
            if (source->IsEmpty()) {
                continue;
            }
            const CString name =
                portrait && p.portraitName != nullptr ? CString(p.portraitName) : CString(p.name);
            const CString target = outputFolder + u"/IconSplash/" + folder + u"/" + name;
            if (!ResizeImageToPng(*source, target, portrait ? p.portraitWidth : p.width,
                                  portrait ? p.portraitHeight : p.height)) {
                failures.push_back(
                    CString::Formatted(u"The picture %s could not be made from %s.", name, *source));
            }
        }
    };
    if (doc.AppAndroid) {
        make(AndroidPictures(), u"Android");
    }
    if (doc.AppIOS) {
        make(ApplePictures(), u"Apple");
    }
    if (!temporary.IsEmpty()) {
        RemoveFolderTree(temporary);
    }
}
} // namespace kv::targets
