// The themes installed under data/Themes load through the readers at every size.
#include "settings/themes/ButtonsXMLHandler.h"
#include "settings/themes/ThemeButtonSets.h"
#include "settings/themes/ThemeFolders.h"
#include "settings/themes/ThemeStyleSheet.h"

#include <gtest/gtest.h>

namespace {
CString Installed() { return CString(KV_DATA_DIR) + "/Themes"; }
} // namespace

TEST(InstalledThemes, EveryThemeLoadsAtEverySizeWithAllFourteenButtons) {
    std::vector<CString> themes = kv::SortThemeNames(kv::EnumerateThemes(Installed()));
    ASSERT_GE(themes.size(), 2u);
    EXPECT_NE(std::find(themes.begin(), themes.end(), CString("Classical")), themes.end());
    for (const CString& theme : themes) {
        for (int size = 0; size < 3; ++size) {
            kv::ThemeButtonSettings s;
            s.NavButtonSize = s.SundryButtonSize = size;
            kv::ThemeButtonSetsReport r = kv::LoadThemeButtonSets(Installed(), theme, s);
            EXPECT_TRUE(r.messages.empty()) << theme.ToUtf8();
            EXPECT_FALSE(r.usedFallback) << theme.ToUtf8() << " " << size;
            ASSERT_TRUE(s.NavButtonSet) << theme.ToUtf8() << " " << size;
            for (int kind = 0; kind < kButtonUnknown; ++kind) {
                ButtonFromXML* b = s.NavButtonSet->FindButton(kind);
                ASSERT_TRUE(b) << theme.ToUtf8() << " size " << size << " kind " << kind;
                EXPECT_GT(b->m_nWidth, 0);
                EXPECT_GT(b->m_nHeight, 0);
            }
            EXPECT_FALSE(s.NavButtonSet->GetFontFamily(0).IsEmpty());
            EXPECT_FALSE(s.NavButtonSet->GetFontFamily(1).IsEmpty());
        }
        kv::ThemeFontSettings fonts;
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
    for (int type = kControlProgressBar; type <= kControlTopBar; ++type) {
        const SundryControlFromXML* c = controls->FindControl(type);
        ASSERT_TRUE(c) << type;
        for (int size = 0; size < 3; ++size) {
            for (int orientation = 0; orientation < 2; ++orientation) {
                for (int layout = 0; layout < 2; ++layout) {
                    EXPECT_GT(c->Get(size, orientation, kFieldWidth, layout), 0) << type << size << orientation;
                    EXPECT_GT(c->Get(size, orientation, kFieldHeight, layout), 0) << type << size << orientation;
                }
            }
        }
    }
    EXPECT_GT(controls->FindControl(kControlTimer)->Get(2, 0, kFieldFontHeight, 0), 0);
}
