/*
 * Fills the pictures folder of a published course in three independent steps: buttons,
 * question-panel lines and backgrounds. Each step reads its settings from the course document,
 * writes its files one by one and carries on after a failure, collecting the failed targets for
 * the caller. Buttons and panel lines choose between a picture of an installed theme and the
 * author's own files. The author's button states pass through ComposeThreeStatePicture, while
 * PublishedButtonPictureSize works out the size of the same result without drawing it, so those
 * two have to change together.
 */
#include "document/builders/PublishPictures.h"

#include <vector>

#include "document/CoursePictures.h"
#include "document/KestrovaDoc.h"
#include "document/builders/PanelPlaceholders.h"
#include "document/builders/ScreenLayoutService.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "settings/themes/ThemeFolders.h"
#include "shell/ImageFiles.h"
#include "shell/Scaling.h"
#include "shell/ThemePaths.h"
#include "shell/Vocabularies.h"

#include <algorithm>

namespace kv {
namespace {
CString PicturesFolder(const CString& folder) {
    return kv::PathWithSeparator(folder);
}

// A file of an installed theme; "" for a theme name that is not plain.
CString ThemeFile(const CString& theme, const CString& relative) {
    const CString path = kv::InstalledThemeFile(theme, relative);
    // A refused theme name stays an empty string instead of going through path resolution; both
    // writers below test for it before they touch the disk.
    return path.IsEmpty() ? CString() : kv::ResolveExistingPath(path);
}

// Sizes 0 to 2 pick their own folder name. Any other value, such as -1 or 3, falls back to entry
// 2, so the setting cannot index outside the table.
CString SizeFolder(int size) {
    return CString(kv::kButtonSizeNames[size >= 0 && size <= 2 ? size : 2]);
}

// An empty path counts as a failed load without reaching the decoder, which is how a button state
// left unset comes out as false.
bool LoadPicture(CxImage& picture, const CString& path, DWORD format) {
    return !path.IsEmpty() && picture.Load(kv::ResolveExistingPath(path), format);
}

// The theme comes from ButtonThemeOf, not straight from doc.Theme, so buttons can follow a
// different theme than the panel lines do.
CString ThemeButtonPicture(const CKestrovaDoc& doc, const CString& file, int sizeIndex) {
    return ThemeFile(ButtonThemeOf(doc), u"buttons/" + SizeFolder(sizeIndex) + u"/" + file);
}

// The button rule: the theme's picture copied, or the author's state pictures composed.
void WriteButtonPicture(const CKestrovaDoc& doc, const NavButton& record, const CString& prefix,
                        int sizeIndex, int buttonIndex, int mixOperation, const CString& target,
                        std::vector<CString>& missing) {
    const CString file = prefix + kv::GetNavButtonName(buttonIndex) + u".png";
    if (record.UseThemeImage) {
        const CString source = ThemeButtonPicture(doc, file, sizeIndex);
        // A theme without this file is passed over silently; only a copy that fails is reported.
        // FALSE lets the copy replace a file that already exists.
        if (!source.IsEmpty() && ::GetFileAttributes(source) != INVALID_FILE_ATTRIBUTES &&
            !::CopyFile(source, target, FALSE)) {
            missing.push_back(target);
        }
        return;
    }
    CxImage picture;
    if (!ComposeThreeStatePicture(record.Image, record.ImageOver, record.ImageInactive, mixOperation,
                                  picture) ||
        !picture.Save(target, CXIMAGE_FORMAT_PNG)) {
        missing.push_back(target);
    }
}

// One row of the panel-line table. The style and ownFile pointers refer to strings inside the
// document, so a row must not outlive it. When both picture flags are set, themePicture wins.
struct PanelLine {
    BOOL only;
    // Filled from the document's UseBgColor flags, which here select the theme's picture and not a
    // colour.
    BOOL themePicture;
    const CString* style;
    BOOL ownPicture;
    const CString* ownFile;
    const char16_t* name;
    bool resample;
};

void WritePanelLine(const CKestrovaDoc& doc, const PanelLine& line, const CString& folder,
                    std::vector<CString>& missing) {
    if (!line.only) {
        return;
    }
    const CString target = folder + line.name;
    if (line.themePicture) {
        // An empty style, or "default" in any letter case, means the course's own theme; any other
        // style is itself taken as the theme name.
        const CString theme =
            line.style->IsEmpty() || line.style->CompareNoCase(u"default") == 0 ? doc.Theme : *line.style;
        const CString source = ThemeFile(theme, line.name);
        // A theme that lacks the picture is no failure, so nothing is added to the missing list.
        if (source.IsEmpty() || ::GetFileAttributes(source) == INVALID_FILE_ATTRIBUTES) {
            ::DeleteFile(target);
            return;
        }
        CxImage picture;
        if (!picture.Load(source, CXIMAGE_FORMAT_PNG)) {
            missing.push_back(target);
            return;
        }
        // Only the question-bar row asks for scaling. The casts drop the fraction, so a width of
        // 101 at a factor of 1.5 becomes 151. OM_REPEAT gives the filter border pixels where it
        // reaches past the edge.
        if (line.resample) {
            const float k = kv::GetMaxScale();
            picture.Resample2(static_cast<long>(picture.GetWidth() * k),
                              static_cast<long>(picture.GetHeight() * k), IM_LANCZOS, OM_REPEAT);
        }
        if (!picture.Save(target, CXIMAGE_FORMAT_PNG)) {
            missing.push_back(target);
        }
        return;
    }
    if (line.ownPicture) {
        CxImage picture;
        // Unlike a picture the theme lacks, an author's file that is unset or does not load is
        // reported.
        if (!LoadPicture(picture, *line.ownFile, CXIMAGE_FORMAT_PNG) ||
            !picture.Save(target, CXIMAGE_FORMAT_PNG)) {
            missing.push_back(target);
        }
    }
}
} // namespace

bool ComposeThreeStatePicture(const CString& normal, const CString& over, const CString& inactive,
                              int mixOperation, CxImage& out) {
    // Cleared first, so that both failure returns leave the caller with an empty picture even if
    // it held one before.
    out.Destroy();
    CxImage a;
    if (!LoadPicture(a, normal, CXIMAGE_FORMAT_UNKNOWN)) {
        return false;
    }
    CxImage b;
    if (!LoadPicture(b, over, CXIMAGE_FORMAT_UNKNOWN)) {
        // Copied before the conversions below, so the borrowed state goes through them just as the
        // normal picture does.
        b = a;
    }
    CxImage c;
    if (!LoadPicture(c, inactive, CXIMAGE_FORMAT_UNKNOWN)) {
        c = a;
    }
    for (CxImage* p : {&a, &b, &c}) {
        if (p->GetBpp() == 8) {
            p->IncreaseBpp(24);
        }
    }
    // The cell takes the largest width and height separately. States of 40x20, 44x20 and 40x24
    // give a 44x24 cell and a sheet of 44x72.
    const long wd = static_cast<long>(std::max({a.GetWidth(), b.GetWidth(), c.GetWidth()}));
    const long ht = static_cast<long>(std::max({a.GetHeight(), b.GetHeight(), c.GetHeight()}));
    // Read before the alpha is stripped. It both fills the sheet and becomes its transparent
    // colour, so the margins around smaller states show through.
    const RGBQUAD key = a.GetTransColor();
    for (CxImage* p : {&a, &b, &c}) {
        p->AlphaStrip();
    }
    CxImage n;
    if (!n.Create(static_cast<DWORD>(wd), static_cast<DWORD>(3 * ht), 24, CXIMAGE_FORMAT_PNG)) {
        return false;
    }
    for (long y = 0; y < 3 * ht; ++y) {
        for (long x = 0; x < wd; ++x) {
            n.SetPixelColor(x, y, key);
        }
    }
    n.SetTransColor(key);
    n.SetTransIndex(0);
    // Any operation other than OpSrcBlend is treated as a plain copy.
    const auto op = mixOperation == OpSrcBlend ? OpSrcBlend : OpSrcCopy;
    // Mix counts rows from the bottom: C in the bottom cell, B in the middle one, A on top.
    const CxImage* cells[3] = {&c, &b, &a};
    for (int i = 0; i < 3; ++i) {
        const CxImage& p = *cells[i];
        const long left = (wd - static_cast<long>(p.GetWidth())) / 2;
        const long bottom = (ht - static_cast<long>(p.GetHeight())) / 2;
        // Mix adds the offsets to the sheet position to find the source pixel, hence the minus
        // signs. A 40x20 state in a 44x24 cell has left 2 and bottom 2, so with i = 1 it starts at
        // column 2, row 26.
        n.Mix(p, op, -left, -(bottom + i * ht));
    }
    out = n;
    return true;
}

CSize PublishedButtonPictureSize(const CKestrovaDoc& doc, int buttonIndex) {
    if (buttonIndex < 0 || buttonIndex > kv::kBtnSearch) {
        return CSize(0, 0);
    }
    const NavButton& record = doc.Buttons[static_cast<size_t>(buttonIndex)];
    // Prefix and size setting must follow the same split as SaveButtonsForPublish, or the size
    // returned would belong to another file.
    const bool sundry = buttonIndex >= kv::kBtnDone && buttonIndex <= kv::kBtnPrint;
    if (record.UseThemeImage) {
        const CString file =
            CString(sundry ? u"btn_" : u"nav_") + kv::GetNavButtonName(buttonIndex) + u".png";
        return kv::GetImageFileSize(
            ThemeButtonPicture(doc, file, sundry ? doc.SundryButtonSize : doc.NavButtonSize));
    }
    const CSize normal = kv::GetImageFileSize(record.Image);
    if (normal.cx <= 0 || normal.cy <= 0) {
        return CSize(0, 0);
    }
    CSize cell = normal;
    for (const CString* state : {&record.ImageOver, &record.ImageInactive}) {
        // An unset state counts as (0, 0) and leaves the cell alone, matching the composer, which
        // repeats the normal picture there. Normal 40x20, over 44x20 and no inactive picture give
        // (44, 60).
        const CSize s = state->IsEmpty() ? CSize(0, 0) : kv::GetImageFileSize(*state);
        cell.cx = std::max(cell.cx, s.cx);
        cell.cy = std::max(cell.cy, s.cy);
    }
    return CSize(cell.cx, 3 * cell.cy);
}

std::vector<CString> SaveButtonsForPublish(const CKestrovaDoc& doc, const CString& folder) {
    const CString pics = PicturesFolder(folder);
    std::vector<CString> missing;
    if (doc.BackgroundScreen != nullptr) {
        for (POSITION pos = doc.BackgroundScreen->Components.GetHeadPosition(); pos != nullptr;) {
            CComponentBase* c = doc.BackgroundScreen->Components.GetNext(pos);
            auto* part = dynamic_cast<kv::NumberedPartRole*>(c);
            if (c->GetType() != kv::kBackgroundImage || part == nullptr) {
                continue;
            }
            const int code = part->GetPartNumber();
            // The part code on the screen is not the record index; GetNavButtonIndex translates
            // it, and the index then selects the record, the file name and the theme picture.
            if (!((code >= 0 && code <= 8) || code == 32)) {
                continue;
            }
            const int i = kv::GetNavButtonIndex(code);
            if (i < 0 || i > kv::kBtnSearch) {
                continue;
            }
            WriteButtonPicture(doc, doc.Buttons[static_cast<size_t>(i)], u"nav_", doc.NavButtonSize, i,
                               OpSrcCopy, pics + u"nav_" + kv::GetNavButtonName(i) + u".png", missing);
        }
    }
    // This loop stands outside the test for a background screen, so these buttons are written even
    // when there is none. They are blended, where the navigation buttons are copied.
    for (int i = kv::kBtnDone; i <= kv::kBtnPrint; ++i) {
        WriteButtonPicture(doc, doc.Buttons[static_cast<size_t>(i)], u"btn_", doc.SundryButtonSize, i,
                           OpSrcBlend, pics + u"btn_" + kv::GetNavButtonName(i) + u".png", missing);
    }
    return missing;
}

std::vector<CString> SaveQuestionComposeComponentsForPublish(const CKestrovaDoc& doc, const CString& folder) {
    const CString pics = PicturesFolder(folder);
    std::vector<CString> missing;
    // Columns follow the field order of PanelLine. The theme names of the top and bottom panels
    // are held in TopPanelText1 and BottomPanelText1, whatever those names suggest.
    const PanelLine lines[] = {
        {doc.ShowQBar, doc.QBarUseBgColor, &doc.QBarStyle, doc.QBarUseBgImage, &doc.QBarBgImage,
         u"qpan_line1.png", true},
        {TRUE, doc.TopPanelUseBgColor, &doc.TopPanelText1, doc.TopPanelUseBgImage, &doc.TopPanelBgImage,
         u"qpan_line2.png", false},
        {TRUE, doc.BottomPanelUseBgColor, &doc.BottomPanelText1, doc.BottomPanelUseBgImage,
         &doc.BottomPanelBgImage, u"qpan_line3.png", false},
    };
    for (const PanelLine& line : lines) {
        WritePanelLine(doc, line, pics, missing);
    }
    return missing;
}

std::vector<CString> SaveBackgroundForPublish(CKestrovaDoc& doc, const CString& folder) {
    const CString pics = PicturesFolder(folder);
    // Held in a named variable so that it lasts through both renders; an unnamed temporary would
    // end on this very line.
    const CoursePictureScope course(doc);
    ScreenLayoutService& layout = GetScreenLayoutService();
    std::vector<CString> missing;
    for (const bool popup : {false, true}) {
        const CString target = pics + (popup ? u"bg_pop.jpg" : u"bg.jpg");
        CxImage picture;
        // A render that returns false is skipped without a report; only a failed save adds its
        // target.
        if (layout.RenderBackground(doc, popup, true, picture) && !picture.Save(target, CXIMAGE_FORMAT_JPG)) {
            missing.push_back(target);
        }
    }
    return missing;
}
} // namespace kv
