// The themes installed under data/Themes load through the readers at every size.
#include "settings/themes/ButtonsXMLHandler.h"
#include "settings/themes/ThemeButtonSets.h"
#include "settings/themes/ThemeFolders.h"
#include "settings/themes/ThemeStyleSheet.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
CString Installed() {
    return CString(KV_DATA_DIR) + "/Themes";
}
} // namespace

TEST(InstalledThemes, EveryThemeLoadsAtEverySizeWithAllFourteenButtons) {
    // The names are sorted before the check, so this also shows that sorting does not lose
    // Classical. At least two themes are required, since the loops below would pass without
    // checking anything on an empty list.
    std::vector<CString> themes = kv::SortThemeNames(kv::EnumerateThemes(Installed()));
    ASSERT_GE(themes.size(), 2u);
    EXPECT_NE(std::find(themes.begin(), themes.end(), CString("Classical")), themes.end());
    for (const CString& theme : themes) {
        for (int size = 0; size < 3; ++size) {
            kv::ThemeButtonSettings s;
            // Both sizes are set before loading, because the load reads them from the same
            // settings object that it fills with the sets.
            s.NavButtonSize = s.SundryButtonSize = size;
            kv::ThemeButtonSetsReport r = kv::LoadThemeButtonSets(Installed(), theme, s);
            EXPECT_TRUE(r.messages.empty()) << theme.ToUtf8();
            // A set alone is not enough: the theme has to supply this size itself, so a load that
            // had to fall back counts as a failure.
            EXPECT_FALSE(r.usedFallback) << theme.ToUtf8() << " " << size;
            ASSERT_TRUE(s.NavButtonSet) << theme.ToUtf8() << " " << size;
            // Kinds run from 0 up to but not including unknown, which makes fourteen. The
            // navigation set must hold the sundry kinds too, such as done and print. A width or
            // height of 0 would leave a button that can't be seen.
            for (int kind = 0; kind < kButtonUnknown; ++kind) {
                ButtonFromXML* b = s.NavButtonSet->FindButton(kind);
                ASSERT_TRUE(b) << theme.ToUtf8() << " size " << size << " kind " << kind;
                EXPECT_GT(b->m_nWidth, 0);
                EXPECT_GT(b->m_nHeight, 0);
            }
            EXPECT_FALSE(s.NavButtonSet->GetFontFamily(0).IsEmpty());
            EXPECT_FALSE(s.NavButtonSet->GetFontFamily(1).IsEmpty());
            // The alignment goes into the published style sheet as it is: it must be CSS.
            for (int font : {ButtonsFromXML::kNavFont, ButtonsFromXML::kSundryFont}) {
                const CString align = s.NavButtonSet->GetTextAlign(font);
                EXPECT_TRUE(align == "left" || align == "right" || align == "center" || align == "justify")
                    << theme.ToUtf8() << " size " << size << ": " << align.ToUtf8();
            }
        }
        kv::ThemeFontSettings fonts;
        // The style sheet is read once per theme, outside the size loop, as its path does not
        // depend on the button size. Only the first font entry is checked, for a name and a size.
        ASSERT_TRUE(kv::ApplyThemeDefaults(kv::GetThemeStyleSheetPath(Installed(), theme), 1.0, fonts));
        EXPECT_FALSE(fonts.FontName[0].IsEmpty()) << theme.ToUtf8();
        EXPECT_FALSE(fonts.FontSizePoints[0].IsEmpty()) << theme.ToUtf8();
    }
}

TEST(InstalledThemes, SundryControlsHoldAllFourControlsForEverySize) {
    std::unique_ptr<SundryControlsFromXML> controls;
    CString message;
    ASSERT_EQ(kv::LoadSundryControls(Installed(), controls, message), kv::SundryControlsLoad::Loaded);
    ASSERT_TRUE(controls);
    // Relies on the control constants being consecutive from progress bar to top bar. Each type is
    // tried with 3 sizes, 2 orientations and 2 layouts, so 12 rectangles per control must have a
    // real width and height. Get answers 0 for a place it doesn't have, so a gap in the file shows
    // up here as well.
    for (int type = kControlProgressBar; type <= kControlTopBar; ++type) {
        const SundryControlFromXML* c = controls->FindControl(type);
        ASSERT_TRUE(c) << type;
        for (int size = 0; size < 3; ++size) {
            for (int orientation = 0; orientation < 2; ++orientation) {
                for (int layout = 0; layout < 2; ++layout) {
                    EXPECT_GT(c->Get(size, orientation, kFieldWidth, layout), 0)
                        << type << size << orientation;
                    EXPECT_GT(c->Get(size, orientation, kFieldHeight, layout), 0)
                        << type << size << orientation;
                }
            }
        }
    }
    // The font height is checked for the timer alone, at regular size in the first orientation and
    // layout.
    EXPECT_GT(controls->FindControl(kControlTimer)->Get(2, 0, kFieldFontHeight, 0), 0);
}

TEST(InstalledThemes, EveryThemeHoldsThePicturesItsUsersOpen) {
    // Paths are relative to the theme's folder. The list is built once, from these eleven files
    // plus the buttons of every size, and then applied unchanged to each theme.
    std::vector<std::string> files = {
        "description.txt", "screendump.jpg", "top.png",       "nav.png",
        "bg.jpg",          "timer.png",      "kv_text.png",   "topic_complete.jpg",
        "qpan_line1.png",  "qpan_line2.png", "qpan_line3.png"};
    const char* nav[] = {"next",    "back", "quit",   "menu", "glossary",
                         "outline", "help", "shrink", "grow", "search"};
    const char* sundry[] = {"done", "play", "stop", "print"};
    const char* labelled[] = {
        "nav_next",   "nav_next01", "nav_next02", "nav_next03", "nav_next04", "nav_back",   "nav_back01",
        "nav_back02", "nav_back03", "nav_back04", "nav_menu",   "nav_menu01", "nav_menu02", "nav_quit",
        "nav_quit01", "nav_quit02", "nav_quit03", "nav_quit04", "btn_done",   "btn_done01", "btn_done02",
        "btn_done03", "btn_done04", "btn_done05", "btn_play",   "btn_play01", "btn_play02", "btn_stop",
        "btn_stop01", "btn_stop02", "btn_popup"};
    // Each size name adds 45 paths: 10 navigation and 4 sundry pictures under buttons, and 31
    // under mc/Buttons. The capital B in the second folder matters where file names are
    // case-sensitive.
    for (const char* size : kv::kButtonSizeNames) {
        for (const char* b : nav) {
            files.push_back(std::string("buttons/") + size + "/nav_" + b + ".png");
        }
        for (const char* b : sundry) {
            files.push_back(std::string("buttons/") + size + "/btn_" + b + ".png");
        }
        for (const char* b : labelled) {
            files.push_back(std::string("mc/Buttons/") + size + "/" + b + ".png");
        }
    }
    for (const CString& theme : kv::EnumerateThemes(Installed())) {
        for (const std::string& f : files) {
            std::filesystem::path p = std::filesystem::path(Installed().ToUtf8()) / theme.ToUtf8() / f;
            // Does not stop at the first missing file, so one run names every picture that a theme
            // lacks.
            EXPECT_TRUE(std::filesystem::is_regular_file(p)) << p;
        }
    }
}
