// The question-panel layout sheet of the Questions page: the Q bar and the top and bottom
// panels of every question screen, each with a background from a theme, a colour or a picture,
// and for the panels a border.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"
#include "settingsview/presenters/PagePresenter.h"

#include <vector>

namespace kv::settings {
// "Default", then the themes of the folder in its listing order.
std::vector<CString> QuestionThemeList(const CString& themesFolder);
// The row a stored theme name selects: the entry equal to it (without regard to case), else the
// first that begins with it; "Default" for an empty name; -1 for none.
int ThemeRow(const std::vector<CString>& themes, const CString& stored);

// What the Q bar and the panel pages share: the three background choices, the theme list, the
// colour, "Transparent" and the picture path.
class BackgroundPresenter : public PagePresenter {
public:
    enum Control {
        kTheme,
        kColour,
        kImage,
        kThemeList,
        kColourButton,
        kTransparent,
        kPath,
        kBrowse,
        kTiled,
        kBorder,
        kBorderTheme,
        kBorderColour,
        kBorderThemeList,
        kBorderColourButton,
        kDisplay,
        kControlCount
    };

    BackgroundPresenter(CKestrovaDoc& doc, std::vector<CString> themes)
        : PagePresenter(doc, kControlCount), m_themes(std::move(themes)) {}
    const std::vector<CString>& Themes() const { return m_themes; }

    void Click(int control, bool checked) override;
    // A row chosen in kThemeList or kBorderThemeList; "Default" stores the course's theme.
    void ChooseTheme(int list, int row);
    // A colour chosen with kColourButton or kBorderColourButton.
    void ChooseColour(int button, COLORREF colour);
    COLORREF Colour(int button) const { return button == kBorderColourButton ? m_borderColour : m_colour; }
    // The path field typed into, and a file chosen with "Browse ...".
    void TypePath(const CString& text);
    void Browsed(const CString& path);

protected:
    // The settings behind the controls; the Q bar has no tiling or border.
    struct Fields {
        BOOL* useTheme;
        BOOL* useImage;
        COLORREF* colour;
        int* transparent;
        CString* image;
        CString* theme;
        BOOL* tiled = nullptr;
        BOOL* border = nullptr;
        int* themeBorder = nullptr;
        int* borderColour = nullptr;
        CString* borderTheme = nullptr;
    };
    virtual Fields Settings() = 0;
    virtual void ApplyEnablingRule() = 0;
    void LoadBackground();
    void SelectTheme(int list, const CString& stored);

    COLORREF m_colour = 0;
    COLORREF m_borderColour = 0;

private:
    std::vector<CString> m_themes;
};

class QBarPresenter : public BackgroundPresenter {
public:
    using BackgroundPresenter::BackgroundPresenter;
    void LoadFromDocument() override;
    // "Display the Q bar" also brings every question screen of the main list in line.
    void Click(int control, bool checked) override;

protected:
    Fields Settings() override;
    void ApplyEnablingRule() override;
};

class PanelLayoutPresenter : public BackgroundPresenter {
public:
    PanelLayoutPresenter(CKestrovaDoc& doc, std::vector<CString> themes, bool bottom)
        : BackgroundPresenter(doc, std::move(themes)), m_bottom(bottom) {}
    bool IsBottom() const { return m_bottom; }
    void LoadFromDocument() override;

protected:
    Fields Settings() override;
    void ApplyEnablingRule() override;

private:
    bool m_bottom;
};
} // namespace kv::settings
