// Writers of the style-sheet declarations: fonts, page background, question panels, progress bar
// and button texts.
#include "document/KestrovaDoc.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/PublishedName.h"
#include "publish/engine/SettingsMap.h"
#include "publish/engine/TokenHelpers.h"
#include "publish/engine/TokenWriters.h"
#include "settings/themes/ButtonsFromXML.h"
#include "shell/AppState.h"
#include "shell/Scaling.h"

#include <cmath>

using kv::TextOutput;

namespace {
// Font groups: body 0, title 1, course name 1, banner 4, footer 5.
void WriteFamily(const CKestrovaDoc& d, int entry, TextOutput& out) {
    // The font's name is put in front of its family list unless the list already contains it. With
    // the name Verdana, the list "Arial, sans-serif" becomes "Verdana, Arial, sans-serif", while
    // "Verdana, sans-serif" is written unchanged.
    const CString& name = d.FontName[entry];
    const CString& family = d.FontFamily[entry];
    const CString value = family.Find(name) >= 0 ? family : name + u", " + family;
    out.WriteString(u"\tfont-family: " + value + u";\n");
}
// No hash sign is added here, so HexColour has to deliver the complete colour value.
void WriteColour(const CKestrovaDoc& d, int entry, TextOutput& out) {
    out.WriteString(u"\tcolor: " + kv::HexColour(d.FontColor[entry]) + u";\n");
}
// The stored size is written as it stands, with the unit the group asks for and no conversion: a
// stored 12 gives 12pt for the body but 12px for a title.
void WriteSize(const CKestrovaDoc& d, int entry, const char16_t* unit, TextOutput& out) {
    out.WriteString(u"\tfont-size: " + d.FontSizePoints[entry] + unit + u";\n");
}
void WriteWeight(const CKestrovaDoc& d, int entry, TextOutput& out) {
    out.WriteString(u"\tfont-weight: " + d.FontWeight[entry] + u";\n");
}

// The panel's own colour is used only when neither the theme nor a picture supplies the
// background. A panel with a picture therefore still gets the theme's colour, which shows wherever
// the picture does not cover it.
void WriteBgColour(const CKestrovaDoc& d, const kv::PanelStyle& p, const char* token, const CString& def,
                   TextOutput& out) {
    if (!p.backgroundFromTheme && !p.backgroundImage) {
        out.WriteString(u"\tbackground-color: " + kv::HexColour(p.backgroundColour) + u";\n");
    } else {
        out.WriteString(u"\tbackground-color: " + kv::ThemeColourValue(d, p.backgroundTheme, token, def) +
                        u";\n");
    }
}
// A panel's own picture is written under the fixed name the caller passes, and imageFile only
// tells whether there is one. With the picture option on but no file, nothing is written, not even
// the theme's default. A panel with a plain colour of its own gets no declaration either.
void WriteBgImage(const kv::PanelStyle& p, const char16_t* picture, const CString& def, TextOutput& out) {
    if (p.backgroundImage) {
        if (!p.imageFile.IsEmpty()) {
            out.WriteString(CString(u"\tbackground-image: url(pics/") + picture + u");\n");
        }
    } else if (p.backgroundFromTheme && def != "none") {
        out.WriteString(u"\tbackground-image: " + def + u";\n");
    }
}
// Without a picture of its own the panel gets no repeat declaration. With one, the token's default
// applies if the picture is tiled, otherwise no-repeat.
void WriteBgRepeat(const kv::PanelStyle& p, const CString& def, TextOutput& out) {
    if (p.backgroundImage) {
        out.WriteString(u"\tbackground-repeat: " + (p.imageTiled ? def : CString(u"no-repeat")) + u";\n");
    }
}
// Nothing is written for a panel without a border; WriteBorderWidth sets its width to zero, so a
// colour would have no effect.
void WriteBorderColour(const CKestrovaDoc& d, const kv::PanelStyle& p, const char* token, const CString& def,
                       TextOutput& out) {
    if (!p.border) {
        return;
    }
    if (!p.borderColourFromTheme) {
        out.WriteString(u"\tborder-color: " + kv::HexColour(p.borderColour) + u";\n");
    } else {
        out.WriteString(u"\tborder-color: " + kv::ThemeColourValue(d, p.borderTheme, token, def) + u";\n");
    }
}
// Unlike the colour, the width is written in both cases, because the explicit 0px is what removes
// the border when the option is off.
void WriteBorderWidth(const kv::PanelStyle& p, const CString& def, TextOutput& out) {
    out.WriteString(u"\tborder-width: " + (p.border ? def : CString(u"0px")) + u";\n");
}

// The bar counts as present when the background has a part for it, so a course without that part
// gets none of the progress declarations.
bool HasProgressBar(const CKestrovaDoc& d) {
    return kv::FindBackgroundPart(d, kv::kPartProgressBar) != nullptr;
}
// The text is written whole or not at all, so callers pass a complete declaration with its line
// break.
void WriteProgress(const CKestrovaDoc& d, int orientation, const char16_t* text, TextOutput& out) {
    // orientation: 1 horizontal only, 2 vertical only, 3 both
    if (!HasProgressBar(d)) {
        return;
    }
    const bool horizontal = kv::ProgressBarHorizontal(d);
    // With the horizontal option on, a call with 1 or 3 writes its text and a call with 2 writes
    // nothing; with the option off, 2 and 3 write and 1 does not.
    if ((orientation == 1 && !horizontal) || (orientation == 2 && horizontal)) {
        return;
    }
    out.WriteString(text);
}

// Button texts: the navigation set (record 0) or the sundry set (record 1).
const ButtonsFromXML* NavSet(const CKestrovaDoc& d) {
    // The document keeps ownership of the set. The pointer may be null, which WriteButtonText
    // answers with the token's default.
    return d.NavButtonSet.get();
}
const ButtonsFromXML* SundrySet(const CKestrovaDoc& d) {
    return d.SundryButtonSet.get();
}

// Colour and Hover both end up as a color declaration; they differ in the button font's colour
// they read.
enum class TextProp { Left, Top, Colour, Hover, Family, Size, Weight, Variant, Align };

// Values come from the font record of the button set, or from the token's default when there is no
// set or no such record. The two sources differ in form: a default for a position or size must
// bring its own unit, whereas the record holds bare figures that get px here.
void WriteButtonText(const ButtonsFromXML* set, int record, TextProp prop, const CString& def,
                     TextOutput& out) {
    const ButtonFontFromXML* font = set != nullptr ? set->GetFont(record) : nullptr;
    if (font == nullptr) {
        switch (prop) {
        case TextProp::Left:
            out.WriteString(u"\tleft: " + def + u";\n");
            break;
        case TextProp::Top:
            out.WriteString(u"\ttop: " + def + u";\n");
            break;
        // A default colour is expected without its hash sign, so FFFFFF is written as #FFFFFF.
        // Both cases share the line because each token passes its own default.
        case TextProp::Colour:
        case TextProp::Hover:
            out.WriteString(u"\tcolor: #" + def + u";\n");
            break;
        case TextProp::Family:
            out.WriteString(u"\tfont-family: " + def + u";\n");
            break;
        case TextProp::Size:
            out.WriteString(u"\tfont-size: " + def + u";\n");
            break;
        case TextProp::Weight:
            out.WriteString(u"\tfont-weight: " + def + u";\n");
            break;
        case TextProp::Variant:
            out.WriteString(u"\tfont-variant: " + def + u";\n");
            break;
        case TextProp::Align:
            out.WriteString(u"\ttext-align: " + def + u";\n");
            break;
        }
        return;
    }
    // From here on both set and font are non-null, since a null set leaves font null and has
    // already returned.
    switch (prop) {
    case TextProp::Left:
        out.WriteString(CString::Formatted(u"\tleft: %dpx;\n", font->m_nXOffset));
        break;
    case TextProp::Top:
        out.WriteString(CString::Formatted(u"\ttop: %dpx;\n", font->m_nYOffset));
        break;
    // HexColour is written without an added hash sign here, in contrast to the default above.
    case TextProp::Colour:
        out.WriteString(u"\tcolor: " + kv::HexColour(font->m_crNormal) + u";\n");
        break;
    case TextProp::Hover:
        out.WriteString(u"\tcolor: " + kv::HexColour(font->m_crOver) + u";\n");
        break;
    case TextProp::Family:
        // The two parts are joined without a separator, so the fallback has to begin with its own
        // comma to form a valid list.
        out.WriteString(u"\tfont-family: " + set->GetFontFamily(record) + set->GetFontFallback(record) +
                        u";\n");
        break;
    case TextProp::Size:
        out.WriteString(u"\tfont-size: " + set->GetFontSize(record) + u"px;\n");
        break;
    case TextProp::Weight:
        out.WriteString(u"\tfont-weight: " + set->GetFontWeight(record) + u";\n");
        break;
    case TextProp::Variant:
        // The record stores a yes or no answer that is translated into the CSS keyword; anything
        // but yes gives normal. The default above is not translated and must already be a keyword.
        out.WriteString(CString(u"\tfont-variant: ") +
                        (set->GetFontVariant(record) == "yes" ? u"small-caps" : u"normal") + u";\n");
        break;
    case TextProp::Align:
        out.WriteString(u"\ttext-align: " + set->GetTextAlign(record) + u";\n");
        break;
    }
}
} // namespace

// One use defines the Write methods of four token classes by pasting the group into their names:
// body gives Generate_bodyfontfamily, Generate_bodyfontcolor, Generate_bodyfontsize and
// Generate_bodyfontweight. A new group needs all four classes declared first. The token's default
// is ignored, as the document's fonts always apply.
#define KV_FONT_TOKENS(group, entry, unit)                                                                   \
    void Generate_##group##fontfamily::Write(TextOutput& out, const CString&, int, const CString&) {         \
        WriteFamily(*m_pDoc, entry, out);                                                                    \
    }                                                                                                        \
    void Generate_##group##fontcolor::Write(TextOutput& out, const CString&, int, const CString&) {          \
        WriteColour(*m_pDoc, entry, out);                                                                    \
    }                                                                                                        \
    void Generate_##group##fontsize::Write(TextOutput& out, const CString&, int, const CString&) {           \
        WriteSize(*m_pDoc, entry, unit, out);                                                                \
    }                                                                                                        \
    void Generate_##group##fontweight::Write(TextOutput& out, const CString&, int, const CString&) {         \
        WriteWeight(*m_pDoc, entry, out);                                                                    \
    }

// The second argument is the index into the document's font arrays. Title and course name share
// entry 1, so a change to that entry alters both.
KV_FONT_TOKENS(body, 0, u"pt")
KV_FONT_TOKENS(title, 1, u"px")
KV_FONT_TOKENS(coursename, 1, u"px")
KV_FONT_TOKENS(banner, 4, u"px")
KV_FONT_TOKENS(footer, 5, u"pt")
#undef KV_FONT_TOKENS

// Page style.

void Generate_bodybackground::Write(TextOutput& out, const CString&, int, const CString& def) {
    // A custom background replaces the theme's colour entirely; otherwise the token's default is
    // used.
    const CString value = m_pDoc->UseCustomBackground ? kv::HexColour(m_pDoc->BgColor) : def;
    out.WriteString(u"\tbackground-color: " + value + u";\n");
}

// Left-to-right courses get no declaration, which leaves the browser's own direction in force.
void Generate_directionrtl::Write(TextOutput& out, const CString&, int, const CString&) {
    if (m_pDoc->RightToLeft == 1) {
        out.WriteString(u"\tdirection:rtl;\n\tunicode-bidi:embed;\n");
    }
}

// A custom background without a picture empties the value, so the theme's picture is dropped
// instead of showing through over the chosen colour.
void Generate_backgroundimage::Write(TextOutput& out, const CString&, int, const CString& def) {
    CString value = def;
    if (m_pDoc->UseCustomBackground) {
        value =
            m_pDoc->BgImage.IsEmpty() ? CString() : u"url(pics/" + kv::PublishedName(m_pDoc->BgImage) + u")";
    }
    if (!value.IsEmpty()) {
        out.WriteString(u"\tbackground-image: " + value + u";\n");
    }
}

void Generate_backgroundrepeat::Write(TextOutput& out, const CString&, int, const CString& def) {
    // Nothing needs to be written for a tiled custom picture, because repeating in both directions
    // is what CSS does by default. In the other cases the token's default decides, if it has one.
    if (m_pDoc->UseCustomBackground && m_pDoc->UseBgImgTile == 1) {
        return;
    }
    if (!def.IsEmpty()) {
        out.WriteString(u"\tbackground-repeat: " + def + u";\n");
    }
}

// The default is the theme's position at normal size, scaled by the page scale and cut to whole
// pixels: 33 at a scale of 1.5 is 49.5 and is written as 49px.
void Generate_footerleft::Write(TextOutput& out, const CString&, int, const CString& def) {
    const float scale = kv::GetAppState().m_fPageScale;
    out.WriteString(
        CString::Formatted(u"\tleft: %dpx;\n", static_cast<int>(std::trunc(kv::LeadingInt(def) * scale))));
}

// The vertical position uses the height scale instead of the page scale, so the two offsets of the
// footer can change by different factors.
void Generate_footertop::Write(TextOutput& out, const CString&, int, const CString& def) {
    const float scale = kv::GetHeightScale();
    out.WriteString(
        CString::Formatted(u"\ttop: %dpx;\n", static_cast<int>(std::trunc(kv::LeadingInt(def) * scale))));
}

// Question panels.

void Generate_toppanelbgcolor::Write(TextOutput& out, const CString&, int, const CString& def) {
    // The token's name is passed along with the default because ThemeColourValue needs it to look
    // up the theme's colour.
    WriteBgColour(*m_pDoc, kv::TopPanelStyle(*m_pDoc), "toppanelbgcolor", def, out);
}
void Generate_bottompanelbgcolor::Write(TextOutput& out, const CString&, int, const CString& def) {
    WriteBgColour(*m_pDoc, kv::BottomPanelStyle(*m_pDoc), "bottompanelbgcolor", def, out);
}
void Generate_qbarbgcolor::Write(TextOutput& out, const CString&, int, const CString& def) {
    // The question bar's style leaves the border fields at false, and only the two panels have
    // border tokens.
    WriteBgColour(*m_pDoc, kv::QBarStyleOf(*m_pDoc), "qbarbgcolor", def, out);
}
// Each panel has its own fixed picture name: line2 for the top panel, line3 for the bottom panel
// and line1 for the question bar. The copied picture must carry that name for the address to work.
void Generate_toppanelbgimage::Write(TextOutput& out, const CString&, int, const CString& def) {
    WriteBgImage(kv::TopPanelStyle(*m_pDoc), u"qpan_line2.png", def, out);
}
void Generate_bottompanelbgimage::Write(TextOutput& out, const CString&, int, const CString& def) {
    WriteBgImage(kv::BottomPanelStyle(*m_pDoc), u"qpan_line3.png", def, out);
}
void Generate_qbarbgimage::Write(TextOutput& out, const CString&, int, const CString& def) {
    WriteBgImage(kv::QBarStyleOf(*m_pDoc), u"qpan_line1.png", def, out);
}
void Generate_toppanelbgrepeat::Write(TextOutput& out, const CString&, int, const CString& def) {
    WriteBgRepeat(kv::TopPanelStyle(*m_pDoc), def, out);
}
void Generate_bottompanelbgrepeat::Write(TextOutput& out, const CString&, int, const CString& def) {
    WriteBgRepeat(kv::BottomPanelStyle(*m_pDoc), def, out);
}
void Generate_toppanelbordercolor::Write(TextOutput& out, const CString&, int, const CString& def) {
    WriteBorderColour(*m_pDoc, kv::TopPanelStyle(*m_pDoc), "toppanelbordercolor", def, out);
}
void Generate_bottompanelbordercolor::Write(TextOutput& out, const CString&, int, const CString& def) {
    WriteBorderColour(*m_pDoc, kv::BottomPanelStyle(*m_pDoc), "bottompanelbordercolor", def, out);
}
void Generate_toppanelborderwidth::Write(TextOutput& out, const CString&, int, const CString& def) {
    WriteBorderWidth(kv::TopPanelStyle(*m_pDoc), def, out);
}
void Generate_bottompanelborderwidth::Write(TextOutput& out, const CString&, int, const CString& def) {
    WriteBorderWidth(kv::BottomPanelStyle(*m_pDoc), def, out);
}
// The height always comes from the document, and the token's default is ignored.
void Generate_qbarheight::Write(TextOutput& out, const CString&, int, const CString&) {
    out.WriteString(CString::Formatted(u"\theight: %dpx;\n", m_pDoc->QBarHeight));
}

// Progress bar.

void Generate_progbartop::Write(TextOutput& out, const CString&, int, const CString&) {
    // A horizontal bar is fixed to the top and starts with no width; a vertical one is fixed to
    // the bottom and starts with no height. The orientation number makes sure that only one of the
    // two pairs reaches the style sheet.
    WriteProgress(*m_pDoc, 1, u" top:0px;\n", out);
}
void Generate_progbarwidth::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteProgress(*m_pDoc, 1, u" width:0px;\n", out);
}
void Generate_progbarbottom::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteProgress(*m_pDoc, 2, u" bottom: 0px;\n", out);
}
void Generate_progbarheight::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteProgress(*m_pDoc, 2, u" height:0%;\n", out);
}
void Generate_progbarbordertop::Write(TextOutput& out, const CString&, int, const CString&) {
    // The border lines follow the long sides of the bar: top and bottom when it is horizontal,
    // left and right when it is vertical.
    WriteProgress(*m_pDoc, 1, u" border-top: 1px solid #4D4CE7;\n", out);
}
void Generate_progbarborderbottom::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteProgress(*m_pDoc, 1, u" border-bottom: 1px solid #4D4CE7;\n", out);
}
void Generate_progbarborderleft::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteProgress(*m_pDoc, 2, u" border-left: 1px solid #4D4CE7;\n", out);
}
void Generate_progbarborderright::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteProgress(*m_pDoc, 2, u" border-right: 1px solid #4D4CE7;\n", out);
}
void Generate_progbarshadowleft::Write(TextOutput& out, const CString&, int, const CString&) {
    // The offset of the shadow is the same for both orientations, hence 3; it still needs the bar
    // to be present.
    WriteProgress(*m_pDoc, 3, u"left: 2px;\n", out);
}
void Generate_progbarshadowtop::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteProgress(*m_pDoc, 3, u"top: 2px;\n", out);
}

// Button texts.

#define KV_TEXT_TOKEN(token, set, record, prop)                                                              \
    void Generate_##token::Write(TextOutput& out, const CString&, int, const CString& def) {                 \
        WriteButtonText(set(*m_pDoc), record, TextProp::prop, def, out);                                     \
    }

// The record number has to match the set: 0 goes with the navigation set and 1 with the sundry
// set. A wrong pairing would still compile and at run time give the default or another record's
// font. Only the sundry group has a hover colour here.
KV_TEXT_TOKEN(navspanleft, NavSet, 0, Left)
KV_TEXT_TOKEN(navspantop, NavSet, 0, Top)
KV_TEXT_TOKEN(navspanfontcolor, NavSet, 0, Colour)
KV_TEXT_TOKEN(navspanfont, NavSet, 0, Family)
KV_TEXT_TOKEN(navspanfontsize, NavSet, 0, Size)
KV_TEXT_TOKEN(navspanfontweight, NavSet, 0, Weight)
KV_TEXT_TOKEN(navspanfontvariant, NavSet, 0, Variant)
KV_TEXT_TOKEN(navspantextalign, NavSet, 0, Align)
KV_TEXT_TOKEN(sundryspanleft, SundrySet, 1, Left)
KV_TEXT_TOKEN(sundryspantop, SundrySet, 1, Top)
KV_TEXT_TOKEN(sundryspanfontcolor, SundrySet, 1, Colour)
KV_TEXT_TOKEN(sundryspanhoverfontcolor, SundrySet, 1, Hover)
KV_TEXT_TOKEN(sundryspanfont, SundrySet, 1, Family)
KV_TEXT_TOKEN(sundryspanfontsize, SundrySet, 1, Size)
KV_TEXT_TOKEN(sundryspanfontweight, SundrySet, 1, Weight)
KV_TEXT_TOKEN(sundryspanfontvariant, SundrySet, 1, Variant)
KV_TEXT_TOKEN(sundryspantextalign, SundrySet, 1, Align)
#undef KV_TEXT_TOKEN
