/*
 * Rebuilds the course's background screen from its theme and interface settings.
 * BuildBackgroundScreen takes the old objects off the screen but keeps them alive, because the
 * layout is given them when each new part asks for its rectangle. PartMaker then creates the parts
 * one by one, each only if its setting is on and any picture it needs is found. Last come copies
 * of the author's objects, the deletion of the old ones, and the renewed display of the current
 * screen. The order of the calls is the order in which objects enter the screen's list.
 */
#include "editor/screens/BackgroundScreen.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/screens/ElementLayout.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "settings/themes/ThemeFolders.h"
#include "shell/CoursePage.h"
#include "shell/ImageFiles.h"
#include "shell/ThemePaths.h"

#include <algorithm>
#include <vector>

namespace kv::editor {
namespace {
// code names the part to the layout and to the component, while index picks the record in
// doc.Buttons. They are separate numberings and cannot stand in for each other.
struct ButtonPart {
    int code;
    int index; // in the course's button table
    const char16_t* file;
    const char16_t* name;
};

constexpr ButtonPart kFirstButtons[] = {
    {CComponentBackgroundImage::kNext, kBtnNext, u"nav_next.png", u"'Next'"},
    {CComponentBackgroundImage::kBack, kBtnBack, u"nav_back.png", u"'Back'"},
    {CComponentBackgroundImage::kQuit, kBtnQuit, u"nav_quit.png", u"'Quit'"},
    {CComponentBackgroundImage::kMenu, kBtnMenu, u"nav_menu.png", u"'Menu'"},
};
// Kept apart from the first group because the logo, progress bar and timer are added between the
// two.
constexpr ButtonPart kLaterButtons[] = {
    {CComponentBackgroundImage::kGlossary, kBtnGlossary, u"nav_glossary.png", u"'Glossary'"},
    {CComponentBackgroundImage::kHelp, kBtnHelp, u"nav_help.png", u"'Help'"},
    {CComponentBackgroundImage::kOutline, kBtnOutline, u"nav_outline.png", u"'Outline'"},
    {CComponentBackgroundImage::kShrink, kBtnShrink, u"nav_shrink.png", u"'Shrink'"},
    {CComponentBackgroundImage::kGrow, kBtnGrow, u"nav_grow.png", u"'Grow'"},
    {CComponentBackgroundImage::kSearch, kBtnSearch, u"nav_search.png", u"'Search'"},
};

// The existing file of a theme, or "".
CString ThemeFile(const CString& theme, const CString& file) {
    if (theme.IsEmpty()) {
        return CString();
    }
    const CString path = kv::ResolveExistingPath(kv::InstalledThemeFile(theme, file));
    return kv::IsExistingFile(path) ? path : CString();
}

CString ExistingFile(const CString& path) {
    if (path.IsEmpty()) {
        return CString();
    }
    const CString resolved = kv::ResolveExistingPath(path);
    return kv::IsExistingFile(resolved) ? resolved : CString();
}

bool HasGlossaryFolder(const CKestrovaDoc& doc) {
    // The stored pointer is the quick answer; without it, a glossary folder in the main screen
    // list counts too.
    if (doc.GlossaryFolderScreen != nullptr) {
        return true;
    }
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        if (doc.Screens.GetNext(pos)->GetType() == kv::pt_glossary) {
            return true;
        }
    }
    return false;
}

kv::PictureDisplayModes Stretched() {
    kv::PictureDisplayModes modes;
    modes.Stretch = 1;
    return modes;
}

class PartMaker {
public:
    // m_screen is bound to *doc.BackgroundScreen here, so that screen must exist before a
    // PartMaker is made. The old list is held by reference, and its objects must stay alive as
    // long as parts are being made.
    PartMaker(CKestrovaDoc& doc, ElementLayout& layout, const std::vector<CComponentBase*>& old,
              CScrollViewEx* canvas)
        : m_doc(doc), m_layout(layout), m_old(old), m_canvas(canvas), m_screen(*doc.BackgroundScreen) {}

    // A new part at its layout place; the caller gives it its picture.
    CComponentBackgroundImage* Make(int code, BOOL fromTheme, const CString& theme) {
        auto* part = new CComponentBackgroundImage(m_canvas);
        part->SetPart(code);
        part->m_bFromTheme = fromTheme;
        part->m_strThemeFile = theme;
        part->SetPosition(m_layout.GetElementRect(m_old, code), TRUE);
        // A refused part has not passed to the screen, so it is deleted here and callers have to
        // expect null.
        if (!m_screen.AddComponent(part)) {
            delete part;
            return nullptr;
        }
        return part;
    }

    // A part showing a theme picture stretched over it.
    CComponentBackgroundImage* ThemePart(int code, const CString& theme, const CString& file) {
        // The file is looked up before the part is made, so a theme without this picture leaves no
        // empty part behind.
        const CString path = ThemeFile(theme, file);
        if (path.IsEmpty()) {
            return nullptr;
        }
        CComponentBackgroundImage* part = Make(code, TRUE, theme);
        if (part != nullptr) {
            part->SetDisplayModes(Stretched());
            part->SetImageFile(path);
        }
        return part;
    }

    void Button(const ButtonPart& b, const CString& theme) {
        const NavButton& record = m_doc.Buttons[static_cast<size_t>(b.index)];
        if (!record.Use) {
            return;
        }
        // Sizes 0 to 2 are valid indexes into the size names; anything else, such as -1 or 5,
        // becomes 2.
        const int size = m_doc.NavButtonSize >= 0 && m_doc.NavButtonSize <= 2 ? m_doc.NavButtonSize : 2;
        CString path;
        // The button's own picture is used only when the theme image is off and a path is set;
        // with an empty path the theme's picture serves instead. An own picture whose file is
        // missing does not fall back to the theme: it ends in the message below.
        if (!record.UseThemeImage && !record.Image.IsEmpty()) {
            path = ExistingFile(record.Image);
        } else if (theme.IsEmpty()) {
            return; // no theme chosen yet: nothing is damaged
        } else {
            // For the 'Next' button this gives "buttons/", the size name, then "/nav_next.png"
            // within the theme.
            path =
                ThemeFile(theme, CString(u"buttons/") + CString(kv::kButtonSizeNames[size]) + u"/" + b.file);
        }
        if (path.IsEmpty()) {
            AfxMessageBox(CString::Formatted(CString(kMissingButtonImageMessage), CString(b.name)));
            return;
        }
        if (CComponentBackgroundImage* part = Make(b.code, record.UseThemeImage, theme)) {
            part->SetImageFile(path);
        }
    }

    void CustomBackground() {
        const CString path = ExistingFile(m_doc.BgImage);
        if (path.IsEmpty()) {
            return;
        }
        CComponentBackgroundImage* part = Make(CComponentBackgroundImage::kBackground, FALSE, CString());
        if (part == nullptr) {
            return;
        }
        kv::PictureDisplayModes modes;
        modes.Stretch = m_doc.BgImageResize != 0 ? 1 : 0;
        modes.Centre = m_doc.BgImageCenter != 0 ? 1 : 0;
        modes.Tile = m_doc.UseBgImgTile != 0 ? 1 : 0;
        part->SetDisplayModes(modes);
        part->SetImageFile(path);
        // Resized and tiled pictures cover the part's whole rectangle.
        if (m_doc.BgImageResize || (m_doc.UseBgImgTile && !m_doc.BgImageCenter)) {
            return;
        }
        const CSize size = kv::GetImageFileSize(path);
        // When the picture's size cannot be read, the part keeps the rectangle it got from the
        // layout.
        if (size.cx <= 0 || size.cy <= 0) {
            return;
        }
        CRect r = part->GetRect();
        int pw = size.cx;
        int ph = size.cy;
        // Each side is limited separately, so proportions may change: 1600 by 500 on a page and
        // part of 1000 by 700 becomes 1000 by 500.
        if (pw > r.Width() || ph > r.Height()) {
            pw = std::min(pw, kv::GetCoursePageWidth());
            ph = std::min(ph, kv::GetCoursePageHeight());
        }
        if (m_doc.BgImageCenter) {
            // With a part of 1000 by 700 and a picture of 400 by 300, left is 500 - 200 = 300 and
            // top is 350 - 150 = 200.
            const int left = r.Width() / 2 - pw / 2;
            const int top = r.Height() / 2 - ph / 2;
            r = CRect(left, top, left + pw, top + ph);
        } else {
            r = CRect(0, 0, pw, ph);
        }
        part->SetPosition(r, TRUE);
    }

private:
    CKestrovaDoc& m_doc;
    ElementLayout& m_layout;
    const std::vector<CComponentBase*>& m_old;
    CScrollViewEx* m_canvas;
    CMetaMPage& m_screen;
};
} // namespace

void BuildBackgroundScreen(CKestrovaDoc& doc, TextMeasurer& measurer, BackgroundLayoutState& state,
                           CScrollViewEx* canvas, CMetaMPage* current) {
    std::vector<CComponentBase*> old;
    if (doc.BackgroundScreen != nullptr) {
        doc.BackgroundScreen->HideComponents();
        for (POSITION pos = doc.BackgroundScreen->Components.GetHeadPosition(); pos != nullptr;) {
            old.push_back(doc.BackgroundScreen->Components.GetNext(pos));
        }
        // This only unlinks the objects; from here on the pointers in old are what keeps them
        // reachable until the delete loop near the end.
        doc.BackgroundScreen->Components.RemoveAll();
    } else {
        doc.CreateDefaultBackgroundScreen();
    }
    ElementLayout layout(doc, measurer, state);
    // Runs once the background screen exists and before the first part asks for its rectangle.
    layout.LayoutNavButtons();
    PartMaker make(doc, layout, old, canvas);
    const bool mix = doc.UseElementThemes != 0;
    // An element's own theme counts only while element themes are on and it is not empty; in every
    // other case the course theme applies.
    auto themeOf = [&](const CString& own) { return mix && !own.IsEmpty() ? own : doc.Theme; };
    const CString backgroundTheme = themeOf(doc.BackgroundTheme);
    const CString buttonsTheme = themeOf(doc.ButtonTheme);
    const bool menuBased = doc.MultipleTopicCourse == 1;

    if (!doc.UseCustomBackground) {
        const CString bg = ThemeFile(backgroundTheme, u"bg.jpg");
        doc.NoThemeBackground = bg.IsEmpty();
        if (!bg.IsEmpty()) {
            make.ThemePart(CComponentBackgroundImage::kBackground, backgroundTheme, u"bg.jpg");
        }
    } else if (!doc.BgImage.IsEmpty()) {
        make.CustomBackground();
    }
    if (!doc.HideTopBar) {
        make.ThemePart(CComponentBackgroundImage::kTopBar, themeOf(doc.TopBarTheme), u"top.png");
    }
    if (!doc.HideNavigationBar) {
        make.ThemePart(CComponentBackgroundImage::kNavigationBar, themeOf(doc.NavigationBarTheme),
                       u"nav.png");
    }
    for (const ButtonPart& b : kFirstButtons) {
        // The 'Menu' button belongs to menu-based courses only; the other three depend just on
        // their own records.
        if (b.code != CComponentBackgroundImage::kMenu || menuBased) {
            make.Button(b, buttonsTheme);
        }
    }
    // The logo is left out together with a hidden top bar, even when its file exists.
    if (doc.Logo && !doc.LogoImage.IsEmpty() && !doc.HideTopBar) {
        const CString logo = ExistingFile(doc.LogoImage);
        if (!logo.IsEmpty()) {
            if (CComponentBackgroundImage* part =
                    make.Make(CComponentBackgroundImage::kLogo, FALSE, CString())) {
                part->SetImageFile(logo);
            }
        }
    }
    if (doc.UseProgressBar) {
        if (CComponentBackgroundImage* part =
                make.Make(CComponentBackgroundImage::kProgressBar, FALSE, CString())) {
            part->CreateFilledImage(RGB(255, 255, 255), TRUE, CString(), FALSE);
        }
    }
    if (doc.SetTimeLimitPerQuestion && doc.ShowTimer) {
        // The timer takes the course theme directly, without an element theme. Its rectangle is
        // stored in the course only when the part was made; otherwise the earlier value stays.
        if (CComponentBackgroundImage* part =
                make.ThemePart(CComponentBackgroundImage::kTimer, doc.Theme, u"timer.png")) {
            doc.QuestionTimerRect = part->GetRect();
        }
    }
    for (const ButtonPart& b : kLaterButtons) {
        if (b.code == CComponentBackgroundImage::kGlossary && !HasGlossaryFolder(doc)) {
            continue;
        }
        if (b.code == CComponentBackgroundImage::kHelp && doc.UseHelp == 0) {
            continue;
        }
        make.Button(b, buttonsTheme);
    }
    if (doc.ShowCourseNameOnTopBar && !doc.CourseName.IsEmpty()) {
        make.Make(CComponentBackgroundImage::kCourseName, FALSE, CString());
    }
    if (doc.ShowBannerNames && menuBased) {
        if (CComponentBackgroundImage* part =
                make.Make(CComponentBackgroundImage::kBanner, FALSE, CString())) {
            part->CreateFilledImage(RGB(255, 255, 255), FALSE, u"Banner name", TRUE);
        }
    }
    // The author's objects, above every part.
    for (CComponentBase* c : old) {
        // Old interface parts are skipped because the steps above have already replaced them;
        // copying them would show them twice.
        if (c->GetType() == kv::kBackgroundImage) {
            continue;
        }
        if (CComponentBase* copy = c->Clone(TRUE)) {
            if (!doc.BackgroundScreen->AddComponent(copy)) {
                delete copy;
            }
        }
    }
    // The originals can go only now, after the last layout request and the last Clone. PartMaker
    // still refers to this list, so no part may be made after this loop.
    for (CComponentBase* c : old) {
        delete c;
    }
    // Hiding the background screen emptied the canvas's list of shown objects, whichever screen
    // is current: the current screen is shown again.
    if (current != nullptr) {
        current->ShowComponents();
    }
    // Records the page size this build was made for and marks the requested reset as done.
    state.width = kv::GetCoursePageWidth();
    state.height = kv::GetCoursePageHeight();
    state.reset = FALSE;
}
} // namespace kv::editor
