/*
 * Builds the preview picture of one course button. UpdatePreview chooses between the author's own
 * image, which CustomPreview loads and shrinks to fit, and the theme's image, which is cropped to
 * its top third and given the label as a caption. Captions go to the shared DrawButtonCaption,
 * except when the button set's font variant is "yes"; DrawSmallCapsCaption then lays out the text
 * itself. The caller's picture is assigned just before Picture is returned, so with the other two
 * results it still holds what it held before.
 */
#include "settingsview/presenters/ButtonPreview.h"

#include "document/KestrovaDoc.h"
#include "objects/pictures/ButtonCaption.h"
#include "objects/pictures/PictureDisplay.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/TextNumbers.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/image/CxImage.h"
#include "settings/themes/ButtonsFromXML.h"
#include "settings/themes/ThemeFolders.h"
#include "settings/themes/ThemeTextFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <vector>

namespace kv::settings {
namespace {
// Indexed by button number, so the order has to match the button ids. A name missing at the end
// would leave a null pointer for ThemeButtonImagePath to build a path from.
constexpr const char* kPreviewImageNames[kv::kNavButtonCount] = {
    "next",   "back", "quit", "menu", "glossary", "outline", "help",
    "shrink", "grow", "done", "play", "stop",     "print",   "search"};

// Both ends count, and the test relies on the sundry ids being consecutive.
bool IsSundryButton(int button) {
    return button >= kv::kBtnDone && button <= kv::kBtnPrint;
}

// The caption in small capitals: the set's face at the enlarged size (size x 1.1) for capitals,
// lower-case letters as capitals at four fifths of it, the runs placed one after another as the
// alignment places the whole caption.
void DrawSmallCapsCaption(CxImage& picture, const CString& caption, const ButtonsFromXML& set, int fontIndex,
                          int button) {
    // These values stay in force where the set has no font entry: centred, no indent, 46 pixels
    // down, black.
    long align = DT_CENTER;
    int indent = 0;
    int top = 46;
    COLORREF colour = 0;
    if (set.FindButton(button) != nullptr) {
        const CString a = set.GetTextAlign(fontIndex);
        // Any text other than left or right, empty included, centres the caption.
        align = a.CompareNoCase(u"left") == 0    ? DT_LEFT
                : a.CompareNoCase(u"right") == 0 ? DT_RIGHT
                                                 : DT_CENTER;
        if (const ButtonFontFromXML* font = set.GetFont(fontIndex)) {
            indent = font->m_nXOffset;
            top = font->m_nYOffset;
            colour = font->m_crNormal;
        }
    }
    const int size = kv::LeadingInt(set.GetFontSize(fontIndex));
    // The cast cuts off the fraction: size 12 gives 13.2, so 13.
    const int enlarged = static_cast<int>(size * 1.1);
    const CString face = set.GetFontFamily(fontIndex);
    const int weight = set.GetFontWeight(fontIndex).CompareNoCase(u"bold") == 0 ? 700 : 400;
    // Smoothing is on unless the set says "no", so a missing value smooths.
    const bool smooth = set.GetFontAntialias(fontIndex).CompareNoCase(u"no") != 0;
    // A negative height asks GDI for the height of the characters without the internal leading. At
    // 96 pixels per inch an enlarged size of 13 gives -13 for capitals and, from 10.4 rounded, -10
    // for the small ones.
    const int capital = -(enlarged * kv::kScreenPixelsPerInch / 96);
    const int small = -static_cast<int>(std::lround(enlarged * 0.8 * kv::kScreenPixelsPerInch / 96));
    struct Run {
        CString text;
        int height;
        long width = 0;
    };
    std::vector<Run> runs;
    for (int i = 0; i < caption.GetLength(); ++i) {
        const char16_t c = caption[i];
        // Digits, spaces and punctuation are not lower case, so they are drawn at the full capital
        // height.
        const bool lower = std::iswlower(static_cast<wint_t>(c)) != 0;
        const int height = lower ? small : capital;
        // A new run starts just where the height changes. "Next Page" becomes four runs: "N",
        // "EXT", " P" and "AGE".
        if (runs.empty() || runs.back().height != height) {
            runs.push_back({CString(), height});
        }
        runs.back().text += lower ? static_cast<char16_t>(std::towupper(static_cast<wint_t>(c))) : c;
    }
    long total = 0;
    {
        // The runs are measured before anything is drawn, since right and centre alignment need
        // the total width first.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        for (Run& run : runs) {
            const CXTEXTINFO info = kv::CaptionText(run.text, face, run.height, weight, kv::CaptionCharset(1),
                                                    DT_LEFT, smooth, colour);
            CFont font;
            font.CreateFontIndirect(&info.lfont);
            CFont* old = dc.SelectObject(&font);
            run.width = dc.GetTextExtent(run.text).cx;
            // The earlier font goes back into the DC before this one is destroyed at the end of
            // the loop body; GDI does not delete a font that is still selected.
            dc.SelectObject(old);
            total += run.width;
        }
    }
    const long w = static_cast<long>(picture.GetWidth());
    // With a picture 100 wide, indent 10 and total 40, x starts at 10 for left, 50 for right and
    // 35 for centre, which is the middle of the space after the indent.
    long x = align == DT_LEFT    ? indent
             : align == DT_RIGHT ? w - indent - total
                                 : (w - indent) / 2 + indent - total / 2;
    // One y serves all the runs, so capitals and small capitals share a line. Top 46, size 12 and
    // enlarged 13 at 96 pixels per inch give 46 + 13 + 1 = 60.
    const long y = top + std::abs(capital) + (enlarged - size);
    for (const Run& run : runs) {
        picture.DrawStringEx(x, y,
                             kv::CaptionText(run.text, face, run.height, weight, kv::CaptionCharset(1),
                                             DT_LEFT, smooth, colour));
        x += run.width;
    }
}

// The missing image is tested before Use, so a button that has neither gives Unchanged, not Empty.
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
    // Larger images are shrunk by one factor for both sides, which keeps their proportions;
    // smaller ones keep their size. 150 by 53 has factors 0.5 and 1, takes 0.5 and becomes 75 by
    // 26.
    if (w > kPreviewWidth || h > kPreviewHeight) {
        const double scale =
            std::min(static_cast<double>(kPreviewWidth) / w, static_cast<double>(kPreviewHeight) / h);
        // Keeps a very flat or narrow image from being cut to zero pixels: 1000 by 5 would get a
        // height of 0.375, which becomes 1.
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
    // A size outside 0 to 2 is treated as 2, so the table is not read out of bounds.
    const char* sizeName = kv::kButtonSizeNames[size >= 0 && size <= 2 ? size : 2];
    const CString file = CString(u"buttons/") + CString(sizeName) + u"/" + (sundry ? u"btn_" : u"nav_") +
                         CString(kPreviewImageNames[button]) + u".png";
    return kv::GetThemeFilePath(themesFolder, theme, file);
}

PreviewResult UpdatePreview(const CKestrovaDoc& doc, const CString& themesFolder, int button,
                            CxImage& picture) {
    if (button < 0 || button >= kv::kNavButtonCount) {
        return PreviewResult::Unchanged;
    }
    const NavButton& record = doc.Buttons[static_cast<size_t>(button)];
    if (!record.UseThemeImage) {
        return CustomPreview(record, picture);
    }
    // Tested before the path is built, so a button that is switched off shows nothing even when
    // the course has no theme.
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
    // An image 90 pixels high gives 30. The lower limit of 1 covers images less than three pixels
    // high.
    const long third = std::max(1L, static_cast<long>(loaded.GetHeight()) / 3);
    CxImage normal;
    loaded.Crop(0, 0, w, third, &normal);
    if (!record.Label.IsEmpty()) {
        const ButtonsFromXML* set = nullptr;
        int font = ButtonsFromXML::kNavFont;
        // Without a navigation set, all buttons take their caption style from the sundry set, and
        // the font index changes with it.
        if (!doc.NavButtonSet) {
            set = doc.SundryButtonSet.get();
            font = ButtonsFromXML::kSundryFont;
        } else if (IsSundryButton(button)) {
            set = doc.SundryButtonSet.get();
            font = ButtonsFromXML::kSundryFont;
        } else {
            set = doc.NavButtonSet.get();
        }
        // The set may still be null here. DrawSmallCapsCaption takes it by reference and needs a
        // real one, while DrawButtonCaption is handed the pointer as it is.
        if (set != nullptr && set->FindButton(button) != nullptr && set->GetFontVariant(font) == u"yes") {
            DrawSmallCapsCaption(normal, record.Label, *set, font, button);
        } else {
            kv::DrawButtonCaption(normal, record.Label, set, font, button);
        }
    }
    picture = normal;
    return PreviewResult::Picture;
}
} // namespace kv::settings
