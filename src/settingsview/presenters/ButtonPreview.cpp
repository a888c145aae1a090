#include "settingsview/presenters/ButtonPreview.h"

#include "document/KestrovaDoc.h"
#include "objects/pictures/ButtonCaption.h"
#include "platform/base/Path.h"
#include "platform/image/CxImage.h"
#include "settings/themes/ButtonsFromXML.h"
#include "settings/themes/ThemeFolders.h"
#include "settings/themes/ThemeTextFile.h"

#include <algorithm>

namespace kv::settings {
namespace {
constexpr const char* kPreviewImageNames[kv::kNavButtonCount] = {
    "next", "back", "quit", "menu", "glossary", "outline", "help",
    "shrink", "grow", "done", "play", "stop", "print", "search"};

bool IsSundryButton(int button) { return button >= kv::kBtnDone && button <= kv::kBtnPrint; }

PreviewResult CustomPreview(const NavButton& record, CxImage& picture) {
    if (record.Image.IsEmpty()) {
        return PreviewResult::Unchanged;
    }
    if (!record.Use) {
        return PreviewResult::Empty;
    }
    CxImage loaded;
    if (!kv::CanOpenForReading(record.Image) || !loaded.Load(record.Image) || !loaded.IsValid()) {
        return PreviewResult::Empty;
    }
    const long w = static_cast<long>(loaded.GetWidth());
    const long h = static_cast<long>(loaded.GetHeight());
    if (w > kPreviewWidth || h > kPreviewHeight) {
        const double scale = std::min(static_cast<double>(kPreviewWidth) / w, static_cast<double>(kPreviewHeight) / h);
        const long nw = std::max(1L, static_cast<long>(w * scale));
        const long nh = std::max(1L, static_cast<long>(h * scale));
        loaded.Resample2(nw, nh, IM_LANCZOS);
    }
    picture = loaded;
    return PreviewResult::Picture;
}
} // namespace

CString ThemeButtonImagePath(const CKestrovaDoc& doc, const CString& themesFolder, int button) {
    const CString theme = doc.ButtonTheme.IsEmpty() ? doc.Theme : doc.ButtonTheme;
    if (theme.IsEmpty() || button < 0 || button >= kv::kNavButtonCount) {
        return CString();
    }
    const bool sundry = IsSundryButton(button);
    const int size = sundry ? doc.SundryButtonSize : doc.NavButtonSize;
    const char* sizeName = kv::kButtonSizeNames[size >= 0 && size <= 2 ? size : 2];
    const CString file =
        CString(u"buttons/") + CString(sizeName) + u"/" + (sundry ? u"btn_" : u"nav_") +
                         CString(kPreviewImageNames[button]) + u".png";
    return kv::GetThemeFilePath(themesFolder, theme, file);
}

PreviewResult UpdatePreview(const CKestrovaDoc& doc, const CString& themesFolder, int button, CxImage& picture) {
    if (button < 0 || button >= kv::kNavButtonCount) {
        return PreviewResult::Unchanged;
    }
    const NavButton& record = doc.Buttons[static_cast<size_t>(button)];
    if (!record.UseThemeImage) {
        return CustomPreview(record, picture);
    }
    if (!record.Use) {
        return PreviewResult::Empty;
    }
    const CString path = ThemeButtonImagePath(doc, themesFolder, button);
    if (path.IsEmpty()) {
        return PreviewResult::Unchanged;
    }
    const CString found = kv::ResolveExistingPath(path);
    CxImage loaded;
    if (!kv::CanOpenForReading(found) || !loaded.Load(found) || !loaded.IsValid()) {
        return PreviewResult::Empty;
    }
    const long w = static_cast<long>(loaded.GetWidth());
    const long third = std::max(1L, static_cast<long>(loaded.GetHeight()) / 3);
    CxImage normal;
    loaded.Crop(0, 0, w, third, &normal);
    if (!record.Label.IsEmpty()) {
        const ButtonsFromXML* set = nullptr;
        int font = ButtonsFromXML::kNavFont;
        if (!doc.NavButtonSet) {
            set = doc.SundryButtonSet.get();
            font = ButtonsFromXML::kSundryFont;
        } else if (IsSundryButton(button)) {
            set = doc.SundryButtonSet.get();
            font = ButtonsFromXML::kSundryFont;
        } else {
            set = doc.NavButtonSet.get();
        }
        kv::DrawButtonCaption(normal, record.Label, set, font, button);
    }
    picture = normal;
    return PreviewResult::Picture;
}
} // namespace kv::settings
