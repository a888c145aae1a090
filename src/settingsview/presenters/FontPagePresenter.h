// One page of the Fonts sheet: the typeface, size, colour, fall-back families and weight of one
// kind of course text (0 main body, 1 course name, 3 glossary, 4 banner, 5 footer).
#pragma once

#include "platform/gfx/GdiTypes.h"
#include "settingsview/presenters/PagePresenter.h"

#include <functional>
#include <vector>

namespace kv::settings {
enum FontPageType {
    kFontMainBody = 0,
    kFontCourseName = 1,
    kFontOutline = 2,
    kFontGlossary = 3,
    kFontBanner = 4,
    kFontFooter = 5
};

// "7" to "100".
const std::vector<CString>& FontSizeRows();
const std::vector<CString>& FontFamilyRows();
// "lighter", "normal", "bold", "bolder".
const std::vector<CString>& FontWeightRows();
// "lighter" 100, "normal" 400, "bold" 700, "bolder" 900 (without regard to case); 400 otherwise.
int FontWeightValue(const CString& weight);
// The tab label of a kind's page.
CString FontTabLabel(int kind);

class FontPagePresenter : public PagePresenter {
public:
    enum Control {
        kFace,
        kSizeLabel,
        kSize,
        kSample,
        kColourLabel,
        kColour,
        kFamilyHint,
        kFamily,
        kWeightLabel,
        kWeight,
        kImport,
        kNote,
        kControlCount
    };

    // faces: the typefaces offered, sorted.
    FontPagePresenter(CKestrovaDoc& doc, std::vector<CString> faces);

    // The main window's font toolbar (main-body page only).
    std::function<void(const CString& face, int points)> setFontToolbar;
    std::function<void(const CString&)> showMessage;
    // The installed face that stands in for a face name the list lacks (Arial, Verdana ...).
    std::function<CString(const CString&)> resolveFace;

    // False, with a message naming the page's class, for a kind outside 0 to 5 (the page keeps
    // its previous kind).
    bool SetPageType(int kind);
    int Kind() const { return m_kind; }
    // Whether the page shows that control at all.
    bool Shows(int control) const;

    void LoadFromDocument() override;
    // The page defaults of its kind, then a reload; the course is not marked modified.
    void SetDefaults() override;
    void Click(int control, bool checked) override;
    void ChooseFace(int row);
    void ChooseSize(int row);
    void ChooseColour(COLORREF colour);
    void ChooseFamily(int row);
    // Text typed into the family box; stored when the box loses the focus.
    void TypeFamily(const CString& text);
    bool Leave(int control) override;
    void ChooseWeight(int row);

    const std::vector<CString>& Faces() const { return m_faces; }
    COLORREF Colour() const { return m_colour; }
    // The sample's font: face (at most 31 characters), height in pixels (negative) at the
    // screen's dpi, weight.
    CString SampleFace() const;
    int SampleHeight(int dpi) const;
    int SampleWeight() const;

private:
    void UpdateToolbar();
    std::vector<CString> m_faces;
    int m_kind = kFontMainBody;
    COLORREF m_colour = 0;
};
} // namespace kv::settings
