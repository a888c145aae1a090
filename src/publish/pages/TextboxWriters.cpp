/*
 * Writes both text box kinds as nested divs inside script string literals, with their fade
 * commands and bubble descriptions. Each kind reduces its rectangle, border, corners and effects
 * to a shared Frame of finished style pieces, which one routine wraps around the content. The
 * content differs: one kind goes through RichHtml with a link source, the other through the rtf
 * HTML writer with its link codes rewritten as ksv calls. The number becomes the element id,
 * textbox05 for 5, and the fade and bubble functions refer to that id, so a box needs the same
 * number in each call.
 */
#include "publish/pages/TextboxWriters.h"

#include "document/MetaMPage.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/TextNumbers.h"
#include "platform/rtf/HtmlWriter.h"
#include "publish/engine/PublishedName.h"
#include "publish/engine/TextEscaping.h"
#include "shell/FolderHelpers.h"

#include <algorithm>

namespace kv {
namespace {
// The style pieces and geometry both kinds share.
struct Frame {
    // Each string is either empty or a complete piece with its own leading separator, so
    // WriteFrame can join them without testing which ones are set.
    CString fadeClass, radius, border, widths[4], background, opacity, padding, shadow;
    int left = 0, top = 0, width = 0, height = 0;
};

// Works out the style pieces from the stored settings. Border widths and margins are indexed left,
// right, top, bottom.
Frame MakeFrame(const CRect& rect, const TextboxFrame& f, const TextCorners& corners,
                const TextEffects& effects) {
    Frame fr;
    // The first fade in the list decides the class, even when a later effect fades the other way.
    for (const TextEffect& e : effects.records) {
        if (e.kind == 6 || e.kind == 7) {
            fr.fadeClass = e.kind == 6 ? u" class='fadein'" : u" class='fadeout'";
            break;
        }
    }
    // The radii are stored with bottom left before bottom right, but CSS counts clockwise from the
    // top left, so the last two change places in the format call.
    const int tl = corners.rounded ? corners.radii[1] : 0, tr = corners.rounded ? corners.radii[2] : 0;
    const int bl = corners.rounded ? corners.radii[3] : 0, br = corners.rounded ? corners.radii[4] : 0;
    fr.radius = CString::Formatted(u"; border-radius: %dpx %dpx %dpx %dpx", tl, tr, br, bl);
    CString style = f.borderStyle;
    style.MakeLower();
    if (style != u"none") {
        fr.border =
            CString::Formatted(u"; border:%s %s;", AttributeInLiteral(style), HtmlColour(f.borderColour));
        const char16_t* names[4] = {u"left", u"right", u"top", u"bottom"};
        for (int k = 0; k < 4; ++k) {
            if (f.border[k] != 0) {
                fr.widths[k] = CString::Formatted(u"; border-%s-width:%dpx", names[k], f.border[k]);
            }
        }
    }
    if (f.backgroundOn) {
        fr.background = u"; background-color:" + HtmlColour(f.backColour);
        if (f.transparency > 0) {
            // Transparency is turned into opacity: 30 gives 70, written as 0.70 for the standard
            // property and as 70 for the filter.
            const int o = 100 - f.transparency;
            fr.opacity = CString::Formatted(u"; opacity:%0.2f;filter:alpha(opacity=%d)", o / 100.0, o);
        }
    }
    // Each side is padded by its margin plus a third of the larger radius at its two ends, which
    // moves the text away from the rounding. A left margin of 5 with radii 12 and 30 on that side
    // gives 5 + 30 / 3 = 15.
    fr.padding =
        CString::Formatted(u"; padding-left:%dpx; padding-right:%dpx; padding-top:%dpx; padding-bottom:%dpx",
                           f.margin[0] + std::max(tl, bl) / 3, f.margin[1] + std::max(tr, br) / 3,
                           f.margin[2] + std::max(tl, tr) / 3, f.margin[3] + std::max(bl, br) / 3);
    fr.left = rect.left;
    fr.top = rect.top;
    fr.width = rect.Width();
    fr.height = rect.Height();
    return fr;
}

// Builds an outer div with the id and position, and in it two divs of equal size, one behind the
// other. The back one has the background and its opacity, the front one the text. CSS opacity
// applies to everything inside an element, so text placed in the back div would turn transparent
// too. The content must already be escaped for a double-quoted script string.
void WriteFrame(TextOutput& out, const Frame& fr, int number, bool textbox2, const CString& content) {
    out.WriteString(
        u"\"" +
        CString::Formatted(u"<div id='textbox%02d' %s style='position:absolute; left:%dpx; top:%dpx; "
                           u"overflow: visible; %s'>",
                           number, fr.fadeClass, fr.left, fr.top, CString()) +
        u"\" + \n");
    CString back =
        CString::Formatted(u"<div style='position:absolute; left:%dpx; top:%dpx; width:%dpx; height:%dpx; "
                           u"overflow:auto %s%s%s%s%s%s%s%s",
                           0, 0, fr.width, fr.height, fr.background, fr.opacity, fr.border, fr.widths[0],
                           fr.widths[1], fr.widths[2], fr.widths[3], CString());
    if (textbox2) {
        back += fr.shadow;
    }
    out.WriteString(u"\"" + back + fr.radius + u"'></div>\" + \n");
    // The border and radius are repeated on the front div so that its inner area matches that of
    // the back one.
    out.WriteString(u"\"" +
                    CString::Formatted(u"<div style='position:absolute; left:%dpx; top:%dpx; width:%dpx; "
                                       u"height:%dpx; overflow:auto %s%s%s%s%s%s%s'>",
                                       0, 0, fr.width, fr.height, fr.border, fr.widths[0], fr.widths[1],
                                       fr.widths[2], fr.widths[3], CString(), fr.radius) +
                    u"\" + \n");
    out.WriteString(u"\"" + CString::Formatted(u"<div style='%s'>", fr.padding));
    out.WriteString(content);
    out.WriteString(u"</div></div></div>\"");
}

// Answers RichHtml's link questions from the box's own link records. Box and context are held by
// reference and must outlive this object.
class TextboxLinks : public RichLinkSource {
public:
    TextboxLinks(const CComponentTextbox& box, const PageContext& c) : m_box(box), m_c(c) {}
    bool HasLinks() const override { return !m_box.GetLinks().empty(); }
    LinkParameters LinkFor(int n) const override {
        LinkParameters l;
        l.screenLink = m_box.IsLinkToScreen(n);
        l.scriptLink = m_box.HasLinkValue7(n);
        l.popup = m_box.GetLinkValue6(n);
        // The popup size is read only for popup links; for others the fields keep the defaults of
        // LinkParameters.
        if (l.popup) {
            l.popupHeight = m_box.GetLinkPopupHeight(n);
            l.popupWidth = m_box.GetLinkPopupWidth(n);
        }
        l.target = m_box.GetLinkTarget(n, [this](int id) { return m_c.PublishIdOf(id); });
        l.title = m_box.GetLinkTooltip(n);
        return l;
    }

private:
    const CComponentTextbox& m_box;
    const PageContext& m_c;
};

// Undoes the backslash and quote escaping the control's link code keeps the script in.
CString UnescapeLinkScript(const CString& code) {
    CString out;
    for (int i = 0; i < code.GetLength(); ++i) {
        // Only a backslash before another backslash or a quote is dropped. Other sequences such as
        // \n pass unchanged, as does a lone backslash at the end.
        if (code[i] == u'\\' && i + 1 < code.GetLength() && (code[i + 1] == u'\\' || code[i + 1] == u'"')) {
            ++i;
        }
        out += code[i];
    }
    return out;
}

// Code before "^T" and the title after it (to a further "^T" or the end).
void SplitTitle(const CString& rest, CString& code, CString& title) {
    // For "go();^TNext^Tmore" the code is "go();" and the title "Next". Without a marker the whole
    // text is code and the title is empty.
    const int t = rest.Find(u"^T");
    if (t < 0) {
        code = rest;
        title.Empty();
        return;
    }
    code = rest.Left(t);
    title = rest.Mid(t + 2);
    const int again = title.Find(u"^T");
    if (again >= 0) {
        title = title.Left(again);
    }
}

CString Attr(const CString& v) {
    return HtmlEscapeAttribute(v);
}
// The order matters: a browser first decodes the attribute and then runs the result as script, so
// the script escaping has to be the inner layer.
CString EventJs(const CString& v) {
    return HtmlEscapeAttribute(JsStringEscape(v));
}

// The replacement of one link attribute href="#<code>"; empty when it stays as it is.
CString RewriteLink(const CString& code, const PageContext& c, bool& glossary) {
    glossary = false;
    const CString kind = code.Left(2);
    const CString rest = code.Mid(2);
    if (kind == u"^J") {
        CString script, title;
        SplitTitle(rest, script, title);
        script = UnescapeLinkScript(script);
        if (script.Find(u';') < 0) {
            script += u";";
        }
        return u"title=\"" + Attr(title) + u"\" href=\"#\" onclick='" + Attr(script) + u" return false;'";
    }
    if (kind == u"^U") {
        CString address, title;
        SplitTitle(rest, address, title);
        return u"target=\"_blank\" title=\"" + Attr(title) + u"\" href=\"" + Attr(address) + u"\"";
    }
    if (kind != u"^X") {
        return CString();
    }
    // The four fields before the title are the popup flag, width, height and screen id, each ended
    // by a semicolon. "1;900;400;12;Map" on a page 800 wide asks for a popup of screen 12, 800 by
    // 400 if the page is at least 400 high. The title is all that follows, so it may contain
    // semicolons itself.
    std::vector<CString> parts;
    int start = 0;
    for (int k = 0; k < 4; ++k) {
        const int semi = rest.Find(u';', start);
        if (semi < 0) {
            return CString();
        }
        parts.push_back(rest.Mid(start, semi - start));
        start = semi + 1;
    }
    const CString title = rest.Mid(start);
    const bool popup = parts[0] == u"1";
    const int width = std::min(LeadingInt(parts[1]), c.rich.pageWidth);
    const int height = std::min(LeadingInt(parts[2]), c.rich.pageHeight);
    const CMetaMPage* screen = c.ScreenOf(LeadingInt(parts[3]));
    if (screen == nullptr) {
        return CString();
    }
    const CString id = screen->GetPublishId();
    // This test comes before the popup test, so a glossary screen opens by its name through
    // ksv.glossary even when the popup flag is set.
    if (id.Left(4) == u"9000") {
        glossary = true;
        return u"title=\"" + Attr(title) + u"\" href='#' class='glossaryLink' onclick='ksv.glossary(\"" +
               EventJs(screen->GetName()) + u"\");return false;'";
    }
    if (popup) {
        return u"title=\"" + Attr(title) + u"\" href=\"#\" onclick='ksv.popup(\"" + EventJs(id) +
               CString::Formatted(u"\",%d,%d);return false;'", width, height);
    }
    return u"title=\"" + Attr(title) + u"\" href=\"#\" onclick='ksv.gotoNewPage(\"" + EventJs(id) +
           u"\");return false;'";
}

CString PictureExtension(const rtf::Picture& p) {
    CString ext;
    const int dot = p.fileName.ReverseFind(u'.');
    const int slash = std::max(p.fileName.ReverseFind(u'/'), p.fileName.ReverseFind(u'\\'));
    // A full stop counts only after the last slash, so one in a folder name is not taken for an
    // extension. Without an extension the picture's data type is used, with jpeg shortened to jpg,
    // and an empty result becomes png.
    if (dot > slash) {
        ext = p.fileName.Mid(dot + 1);
    } else {
        ext = p.dataType == u"jpeg" ? CString(u"jpg") : p.dataType;
    }
    ext.MakeLower();
    return ext.IsEmpty() ? CString(u"png") : ext;
}

// Writes the pictures of the text into content/images and points the copy's references at them.
void ExportPictures(rtf::Story& story, const CString& stem, const PageContext& c) {
    std::vector<int> positions;
    for (const rtf::Anchor& a : story.Anchors()) {
        if (std::holds_alternative<rtf::Picture>(a.data)) {
            positions.push_back(a.pos);
        }
    }
    if (positions.empty()) {
        return;
    }
    const CString folder = c.ContentPath(u"images");
    CreateFolderPath(folder);
    for (int pos : positions) {
        auto& p = std::get<rtf::Picture>(story.AnchorAt(pos)->data);
        const CString name = PublishedName(CString::Formatted(u"%s_%d.%s", stem, p.id, PictureExtension(p)));
        const CString target = PathJoin(folder, name);
        bool written = false;
        // Picture data held in the text takes precedence over the file it names.
        if (!p.data.empty()) {
            written = WriteFileAtomic(target, p.data) != FALSE;
        } else if (!p.fileName.IsEmpty()) {
            written = ::CopyFile(ResolveExistingPath(p.fileName), target, FALSE) != FALSE;
        }
        // The reference moves only after a successful write; otherwise it keeps its previous file
        // name.
        if (written) {
            p.fileName = target;
        }
    }
}
} // namespace

// The object keeps no size of its own for the tail; the edit window draws it this long.
constexpr int kBubbleTailSize = 20;

void WriteTextboxHtml(TextOutput& out, CComponentTextbox& box, int number, PageContext& context) {
    box.UpdateData(TRUE);
    const Frame fr = MakeFrame(box.GetRect(), box.Frame(), box.Corners(), box.Effects());
    const rtf::Story& story = box.GetEdit().GetStory();
    const auto lines = VisualLines(story, box.GetEdit().GetMeasurer(), fr.width);
    TextboxLinks links(box, context);
    WriteFrame(out, fr, number, false, RichHtml(story, lines, RichHtmlForm::TextBox, context.rich, &links));
}

namespace {
// The surrounding quotes come from WriteFrame. Each line break in the HTML closes the literal and
// opens another, so the break shows in the script source but not in the resulting string.
CString Textbox2Literal(const CString& html) {
    // Each line its own literal.
    CString out;
    int start = 0;
    while (true) {
        const int crlf = html.Find(u"\r\n", start);
        out += JsStringEscape(crlf < 0 ? html.Mid(start) : html.Mid(start, crlf - start));
        if (crlf < 0) {
            break;
        }
        out += u"\" + \r\n\"";
        start = crlf + 2;
    }
    return out;
}

rtf::HtmlOptions Textbox2HtmlOptions(const PageContext& context) {
    rtf::HtmlOptions options;
    options.relativePictures = true;
    options.listsInTextColour = true;
    // The context is captured by reference, so the options must be used while it exists. The
    // glossary flag of RewriteLink is handed back through the writer's bool.
    options.linkAttributes = [&context](std::u16string_view code, bool& plain) {
        return RewriteLink(CString(std::u16string(code)), context, plain).ToUtf8();
    };
    return options;
}

} // namespace

CString Textbox2Markup(const rtf::Story& story, const PageContext& context) {
    return Textbox2Literal(CString::FromUtf8(rtf::WriteHtmlBody(story, Textbox2HtmlOptions(context))));
}

void WriteTextbox2Html(TextOutput& out, CComponentTextbox2& box, int number, PageContext& context) {
    box.UpdateData(TRUE);
    Frame fr = MakeFrame(box.GetRect(), box.Frame(), box.Corners(), box.Effects());
    // The tail's length is taken off the frame on the side given by the shape: bottom for 0 and 1,
    // right for 2 and 3, left for 4 and 5, top for 6 and 7. On the left and top the frame also
    // moves, so its opposite edge stays put: shape 4 at left 50 and width 200 becomes left 70 and
    // width 180.
    if (box.GetSpeechBubble()) {
        fr.shadow = u"; box-shadow:2px 2px 4px #888";
        const int size = kBubbleTailSize;
        switch (box.GetBubbleShape()) {
        case 0:
        case 1:
            fr.height -= size;
            break;
        case 2:
        case 3:
            fr.width -= size;
            break;
        case 4:
        case 5:
            fr.left += size;
            fr.width -= size;
            break;
        case 6:
        case 7:
            fr.top += size;
            fr.height -= size;
            break;
        default:
            break;
        }
    }
    rtf::Story story = box.GetControl().GetStory();
    // A preview exports no pictures here and leaves the references as they are. In a full run the
    // page's outline key and the box number go into the file stem.
    if (!context.preview) {
        const CString stem = box.GetPage() != nullptr ? box.GetPage()->GetOutlineKey() : CString(u"page");
        ExportPictures(story, CString::Formatted(u"tb%s_%d", stem, number), context);
    }
    WriteFrame(out, fr, number, true, Textbox2Markup(story, context));
}

// Adds one list entry per box: its fades are joined with + into a single string, while the comma
// separates it from the entries of other boxes.
void AppendTextboxFadeScript(CString& list, const TextEffects& effects, int number) {
    bool any = false;
    for (const TextEffect& e : effects.records) {
        // Checked in advance so that a box without fades does not leave a stray separator in the
        // list.
        any = any || e.kind == 6 || e.kind == 7;
    }
    if (!any) {
        return;
    }
    if (!list.IsEmpty()) {
        list += u", ";
    }
    const CString container = CString::Formatted(u"textbox%02d", number);
    double sum = 0;
    bool first = true;
    for (const TextEffect& e : effects.records) {
        // In sequence, an effect starts after the delays and durations of those before it,
        // including effects that are not fades. After one with delay 1 and 2 seconds, a fade with
        // delay 1 starts at 4; out of sequence it starts at 1.
        const double start = effects.playInSequence ? sum + e.delay : e.delay;
        sum += e.delay + e.seconds;
        if (e.kind != 6 && e.kind != 7) {
            continue;
        }
        if (!first) {
            list += u" +\n";
        }
        first = false;
        list += u"\"" +
                CString::Formatted(u"ksv.KB('fade', {'container':'%s','src':'%s','type':'%s', 'seconds':%g, "
                                   u"'accelType':%d, 'bounce':0, 'oe':null, 'click':%s,'delay':%g});",
                                   container, container, e.kind == 6 ? u"fade in" : u"fade out",
                                   static_cast<double>(e.seconds), static_cast<int>(e.acceleration),
                                   effects.clickStarts ? u"true" : u"false", start) +
                u"\"";
    }
}

CString GetSpeechBubbleDescription(CComponentTextbox2& box, int number) {
    box.UpdateData(TRUE);
    const int* s = box.GetBubbleSizes();
    const int shape = box.GetBubbleShape();
    static const char16_t* dirs[8] = {u"f", u"e", u"c", u"d", u"h", u"g", u"a", u"b"};
    const CString dir = shape >= 0 && shape < 8 ? dirs[shape] : u"";
    // Shapes 2 to 5, whose tail lies at the right or left, list the last two values of each group
    // in stored order, 4, 5 and 6, 7. The others reverse them to 5, 4 and 7, 6. A shape outside 0
    // to 7 gets an empty direction and the reversed order.
    const bool swapped = shape >= 2 && shape <= 5;
    return CString::Formatted(
        u"{\"elem\":\"textbox%02d\", \"dir\": \"%s\", \"sizes\":[[%d, %d, %d, %d],[%d, %d, %d, %d]]}", number,
        dir, s[0], s[1], swapped ? s[4] : s[5], swapped ? s[5] : s[4], s[2], s[3], swapped ? s[6] : s[7],
        swapped ? s[7] : s[6]);
}
} // namespace kv
