/*
 * Supplies the built-in values of a course's settings and the comparisons and resets that work on
 * them. The in-class initialisers call functions here for the button records, the installed paths
 * and the e-mail text, and the constructor adds the graphics categories. Both resets build a
 * default object and move it in, so they follow a change to the initialisers by themselves.
 */
#include "document/CourseSettings.h"

#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "shell/ProgramInfo.h"

bool NavButton::operator==(const NavButton& o) const {
    // A plain RECT has no equality operator, so both sides are wrapped in CRect.
    return Use == o.Use && Label == o.Label && UseThemeImage == o.UseThemeImage && Image == o.Image &&
           ImageOver == o.ImageOver && ImageInactive == o.ImageInactive && ImageMode == o.ImageMode &&
           CRect(Rect) == CRect(o.Rect) && Option == o.Option;
}

namespace kv {
bool SettingsStringList::operator==(const SettingsStringList& o) const {
    // Equal counts let the loop test only a: b cannot run out before it.
    if (GetCount() != o.GetCount()) {
        return false;
    }
    POSITION a = GetHeadPosition();
    POSITION b = o.GetHeadPosition();
    while (a != nullptr) {
        if (GetNext(a) != o.GetNext(b)) {
            return false;
        }
    }
    return true;
}

CString BuiltInButtonCaption(int index) {
    // The order has to match NavButtonIndex, since the index picks the caption: 9 (kBtnDone) gives
    // "Done", while -1 or 14 gives an empty string.
    static const char16_t* const kCaptions[kNavButtonCount] = {
        u"Next",   u"Back", u"Quit", u"Menu", u"Glossary", u"Outline", u"Help",
        u"Shrink", u"Grow", u"Done", u"Play", u"Stop",     u"Print",   u"Search",
    };
    return index >= 0 && index < kNavButtonCount ? CString(kCaptions[index]) : CString();
}

std::array<NavButton, kNavButtonCount> BuiltInButtonTable() {
    std::array<NavButton, kNavButtonCount> table;
    for (int i = 0; i < kNavButtonCount; ++i) {
        NavButton& b = table[static_cast<size_t>(i)];
        b.Label = BuiltInButtonCaption(i);
        b.Use = !(i == kBtnOutline || i == kBtnHelp || i == kBtnShrink || i == kBtnGrow || i == kBtnSearch);
        // kBtnDone is 9, so indexes 0 to 8 get 1 and indexes 9 to 13 get 0.
        b.ImageMode = i >= kBtnDone ? 0 : 1;
    }
    return table;
}

CString DefaultSoundFolder() {
    return ResolveExistingPath(PathJoin(GetAppFolder(), u"source/publish/content/media/default_audio"));
}

CString DefaultSoundPath(const CString& name) {
    return PathJoin(DefaultSoundFolder(), name);
}

CString DefaultProfileFilename() {
    return PathJoin(GetAppFolder(), u"kv_profile.kvp");
}

CString BuiltInPurchaseEmail() {
    return u"Dear {name}\r\n\r\nThank you for your purchase of the {course name} course.  You may access the "
           u"course using the following information:\r\n\r\nURL: {url}\r\nName: {username}\r\nPassword {pwd}"
           u"\r\n\r\nYours faithfully\r\nThe Course Administrator\r\n";
}

const std::vector<CString>& BuiltInGraphicsCategories() {
    // Built on the first call and shared afterwards, so callers can hold the reference without
    // copying the list.
    static const std::vector<CString> categories = {
        u"Abstracts & Backgrounds",
        u"Agriculture & Industry",
        u"Architecture",
        u"Business, Commerce & Trade",
        u"Education",
        u"Food & Beverages",
        u"Health & Safety",
        u"Holiday & Special Occasions",
        u"House & Home",
        u"Lifestyles & Cultures",
        u"Nature",
        u"People",
        u"Religion, Myth & Fantasy",
        u"Science & Technology",
        u"Signs & Symbols",
        u"Social Issues & Government",
        u"Sports & Leisure",
        u"Transportation",
        u"Travel & Tourism",
        u"Wildlife & Animals",
    };
    return categories;
}
} // namespace kv

CourseSettings::CourseSettings() {
    // The list has no initialiser in the class, so it is filled here. Copies and moves do not run
    // this constructor and bring their categories with them.
    for (const CString& c : kv::BuiltInGraphicsCategories()) {
        GraphicsCategories.AddTail(c);
    }
}

void CourseSettings::ApplyBuiltInValues() {
    *this = CourseSettings();
}

void CourseSettings::ResetStoredMembers() {
    // The copy has to come before the reset, or there would be nothing to put back. A new member
    // that the course file does not store needs its own line below, otherwise it falls back to its
    // built-in value.
    const CourseSettings keep = *this;
    *this = CourseSettings();
    // The program's preferences (ksv.ini) and the values of the theme and the layout.
    FastPowerpointImport = keep.FastPowerpointImport;
    ImportPowerpointAsImages = keep.ImportPowerpointAsImages;
    InternationalProfileFilename = keep.InternationalProfileFilename;
    PreviewUsingHTM = keep.PreviewUsingHTM;
    PublishImagesAtStandardResolution = keep.PublishImagesAtStandardResolution;
    SearchLabel = keep.SearchLabel;
    PopupBgColor = keep.PopupBgColor;
    NavBarOffset = keep.NavBarOffset;
    NavBarRect = keep.NavBarRect;
    TopBarHeight = keep.TopBarHeight;
    HelpScreenId = keep.HelpScreenId;
    HideGlossaryInAssessment = keep.HideGlossaryInAssessment;
    HideHelpInAssessment = keep.HideHelpInAssessment;
    NoThemeBackground = keep.NoThemeBackground;
    // A built-in array cannot be assigned whole, so the three bytes are copied one by one.
    for (int i = 0; i < 3; ++i) {
        ThemeBackgroundRGB[i] = keep.ThemeBackgroundRGB[i];
    }
    QuestionTimerRect = keep.QuestionTimerRect;
}
