/*
 * Turns a picture object into markup held in JavaScript string literals, and into the start-up
 * calls that set it in motion. The markup function tries flip card, then magnifier, then Ken Burns
 * or plain, and the script function tests in the same order, so both settle on the same form. What
 * ties them together is the number in element ids such as kb3, kb3img and kb3txt, so one picture
 * must get the same number in both calls. Effect records first pass through Kind, which sorts out
 * unusable ones, and then through Derive, which turns the frame into sizes and offsets.
 */
#include "publish/pages/ImageWriter.h"

#include "document/MetaMPage.h"
#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "platform/base/strings/TextNumbers.h"
#include "publish/engine/PublishedName.h"
#include "publish/engine/TextEscaping.h"

#include <cmath>

namespace kv {
namespace {
// A Ken Burns record that decides how the picture is shown; kind None for one that cannot.
int Kind(const KenBurnsEffect& e) {
    // There are two ways to refuse a record. With -1 both writers pass over it and go on to the
    // next; with kKbNone the page settles for the plain picture and looks no further, while the
    // script makes no call for it.
    if (e.Effect < 0 || e.Effect > 7) {
        return -1;
    }
    // Zoom, pan, shrink and grow take their sizes from the frame width and the scale, so a zero in
    // either turns the record into a plain picture. Fades use neither and are let through.
    if (e.Effect != kKbNone && e.Effect != kKbFadeIn && e.Effect != kKbFadeOut) {
        const int fw = e.Frame.right - e.Frame.left;
        if (fw == 0 || e.Scale == 0.0f) {
            return kKbNone;
        }
    }
    // This comes after the frame test, so a pan with a zero-width frame has already become a plain
    // picture, whatever its PanKind.
    if (e.Effect == kKbPan && (e.PanKind < 0 || e.PanKind > 2)) {
        return -1;
    }
    return e.Effect;
}

// Geometry of one effect record: s is the record's scale, r the further enlargement that makes the
// scaled frame as wide as the box, fw, fh, cx and cy the frame's size and centre before scaling,
// and left0 and top0 the offset of the picture once enlarged by r.
struct Derived {
    float r = 1, s = 1;
    int fw = 0, fh = 0, cx = 0, cy = 0, left0 = 0, top0 = 0;
};

// Example: for a box 400 wide, a frame from 100 to 300 across and a scale of 1, fw is 200, cx is
// 200 and r is 400 / 200 = 2, so left0 is -|200 - 2 * 200| = -200. Only the width decides r; the
// frame's height plays no part in it.
Derived Derive(const KenBurnsEffect& e, int W, int H) {
    Derived d;
    d.s = e.Scale;
    d.fw = e.Frame.right - e.Frame.left;
    d.fh = e.Frame.bottom - e.Frame.top;
    d.cx = (e.Frame.left + e.Frame.right) / 2;
    d.cy = (e.Frame.top + e.Frame.bottom) / 2;
    const float denominator = static_cast<float>(d.fw) * d.s;
    // A fade or plain record can arrive here with an empty frame, since Kind does not check
    // theirs; r then stays 1 instead of dividing by zero.
    d.r = denominator != 0.0f ? static_cast<float>(W) / denominator : 1.0f;
    // Negating the absolute value keeps the offset at zero or below, so the enlarged picture never
    // starts to the right of the box's left edge. The top follows the same rule.
    d.left0 =
        static_cast<int>(-std::fabs(static_cast<float>(W / 2) - d.r * (static_cast<float>(d.cx) * d.s)));
    d.top0 = static_cast<int>(-std::fabs(static_cast<float>(H / 2) - d.r * (static_cast<float>(d.cy) * d.s)));
    return d;
}

// Drops the fraction toward zero: 3.7 becomes 3 and -3.7 becomes -3.
int T(float v) {
    return static_cast<int>(v);
}

// Makes text fit for a single-quoted attribute inside a double-quoted script literal: quotes and
// angle brackets become numeric entities first, then the string escape is laid on top. Ampersands
// pass unchanged, so an entity already present in the text stays an entity.
CString TitleText(const CString& text) {
    CString t = text;
    t.Replace(u"'", u"&#39;");
    t.Replace(u"\"", u"&#34;");
    t.Replace(u"<", u"&#60;");
    t.Replace(u">", u"&#62;");
    return JsStringEscape(t);
}

// Finds the lens for a picture by comparing keys on the picture's own screen; the first match
// wins. A picture without a screen or with an empty key has no lens, so two objects with unset
// keys are not paired. Callers must be ready for null.
CComponentMagnifier* MatchingMagnifier(const CComponentImage& image) {
    const ComponentScreen* screen = image.GetPage();
    const CString key = image.GetMagnifierKey();
    if (screen == nullptr || key.IsEmpty()) {
        return nullptr;
    }
    for (CComponentBase* c : screen->ComponentsOfType(kMagnifier)) {
        auto* m = dynamic_cast<CComponentMagnifier*>(c);
        if (m != nullptr && m->GetMagnifierKey() == key) {
            return m;
        }
    }
    return nullptr;
}

} // namespace

// The output is one JavaScript string expression. The flip card joins several complete literals
// with plus signs, while the other forms build a single literal over several writes. None of them
// ends with a plus, so whatever follows has to bring its own.
void WriteImageHtml(TextOutput& out, CComponentImage& image, int n, PageContext& context) {
    const CRect& rect = image.GetRect();
    const int W = rect.Width(), H = rect.Height();
    CString file = PublishedName(image.GetImageFile());
    // A picture object without a picture shows nothing (never an img of the images folder); a flip
    // card keeps its text side and a blank picture side.
    if (file.IsEmpty() && !image.GetFlipCard()) {
        return;
    }
    // The attribute escape is applied first and the string escape last, because the browser undoes
    // them the other way round: it reads the script literal, then the markup inside it.
    const CString address = JsStringEscape(HtmlEscapeAttribute(u"images/" + file));
    const CString alt = TitleText(image.GetAltText());
    // A linked picture takes its tooltip from the link. This holds for flip cards and magnifiers
    // too, although they return before the code that builds the anchor.
    const CString title = TitleText(image.HasLink() ? image.GetLink().Title : image.GetTitleText());
    const auto quoted = [](const CString& t) { return u"\"" + t + u"\""; };
    const auto joined = [&](const CString& t) { out.WriteString(quoted(t) + u" + \n"); };

    if (image.GetFlipCard()) {
        joined(CString::Formatted(
            u"<div id='kb%d' style='overflow:hidden; position:absolute; left:%dpx; top:%dpx; "
            u"width:%dpx; height:%dpx;'>",
            n, rect.left, rect.top, W, H));
        const CString back = HtmlColour(image.m_crFlipBackground);
        // The argument is extra style for the side that starts hidden. When there is no picture,
        // an empty div takes over the image's id, so the start-up call still finds its element.
        const auto pictureSide = [&](const char16_t* hidden) {
            if (file.IsEmpty()) {
                return CString::Formatted(
                    u"<div id='kb%dimg' style='position:absolute; left:0%%; top:0px; width:%dpx; "
                    u"height:%dpx;%s'></div>",
                    n, W, H, hidden);
            }
            return CString::Formatted(
                u"<img id='kb%dimg' src='%s' alt='%s' title='%s' style='position:absolute; "
                u"left:0%%; top:0px; width:%dpx; height:%dpx;%s'>",
                n, address, alt, title, W, H, hidden);
        };
        // The picture side is complete in itself, but the text div is left open: the border strips
        // and the table go inside it, and the two closing tags at the end finish it and the outer
        // box. The text side comes second in both branches and therefore lies over the picture, so
        // it has to be hidden when the picture is shown first.
        if (image.m_bFlipTextFirst) {
            joined(pictureSide(u" visibility:hidden;"));
            joined(CString::Formatted(
                u"<div id='kb%dtxt' style='position:absolute; left:0%%; top:0px; width:100%%; "
                u"height:100%%; background-color:%s;'>",
                n, back));
        } else {
            joined(pictureSide(u""));
            joined(CString::Formatted(
                u"<div id='kb%dtxt' style='position:absolute; left:0%%; top:0px; width:100%%; "
                u"height:100%%; background-color:%s; visibility:hidden;'>",
                n, back));
        }
        // This is the thickness of the border strips and also counts towards the cell padding,
        // with or without a border: a value of 4 gives 4 + 8 = 12 pixels.
        const int b = LeadingInt(image.GetFlipcardString1());
        if (image.m_bFlipBorder) {
            const CString colour = HtmlColour(image.m_crFlipBorder);
            joined(CString::Formatted(
                u"<div style='position:absolute; left:0px; top:0px; width:100%%; height:%dpx; "
                u"background:%s; overflow:hidden;'></div>",
                b, colour));
            joined(CString::Formatted(
                u"<div style='position:absolute; right:0px; top:0px; width:%dpx; height:100%%; "
                u"background:%s; overflow:hidden;'></div>",
                b, colour));
            joined(CString::Formatted(
                u"<div style='position:absolute; left:0px; bottom:0px; width:100%%; height:%dpx; "
                u"background:%s; overflow:hidden;'></div>",
                b, colour));
            joined(CString::Formatted(
                u"<div style='position:absolute; left:0px; top:0px; width:%dpx; height:100%%; "
                u"background:%s; overflow:hidden;'></div>",
                b, colour));
        }
        // This text does not go through Formatted, so its percent signs stand single; the
        // formatted pieces around it need them doubled.
        joined(u"<table style='width:100%; height:100%; border-collapse:collapse; overflow:hidden;'><tr>");
        // Escaping must come before the line breaks are turned into tags, or the tags would be
        // escaped as well. Removing the carriage returns first leaves one break for each CR LF
        // pair.
        CString text = XmlEscapeText(image.GetFlipcardString6());
        text.Remove(u'\r');
        text.Replace(u"\n", u"<br>");
        const auto attr = [](const CString& v) { return JsStringEscape(HtmlEscapeAttribute(v)); };
        joined(CString::Formatted(
            u"<td style='padding:%dpx; font-family:%s; font-size:%spt; color:%s; text-align:%s; "
            u"vertical-align:%s; overflow:hidden;'>%s</td>",
            b + 8, attr(image.GetFlipcardString4()), attr(image.GetFlipcardString5()),
            HtmlColour(image.m_crFlipText), attr(image.GetFlipcardString2()),
            attr(image.GetFlipcardString3()), JsStringEscape(text)));
        joined(u"</tr></table>");
        out.WriteString(quoted(u"</div></div>"));
        return;
    }
    if (image.GetMagnifier()) {
        // The lens position handed to the mouse handler is the top left corner of the matching
        // magnifier object, or 0,0 when none matches. The image itself comes from the
        // images/magnifier folder instead of images.
        int mx = 0, my = 0;
        if (const CComponentMagnifier* m = MatchingMagnifier(image)) {
            mx = m->GetRect().left;
            my = m->GetRect().top;
        }
        const CString lens = JsStringEscape(HtmlEscapeAttribute(u"images/magnifier/" + file));
        out.WriteString(u"\"" +
                        CString::Formatted(u"<div id='kb%d' style='position:absolute; left:%dpx; top:%dpx; "
                                           u"width:%dpx; height:%dpx;'>",
                                           n, rect.left, rect.top, W, H));
        out.WriteString(
            CString::Formatted(u"<img id='kb%dimg' src='%s' alt='%s' title='%s' "
                               u"onmousemove='ksvMagnify.magnify(this,event,%d,%d)' "
                               u"onmouseout='ksvMagnify.hide()' style='position:absolute; left:0px; top:0px; "
                               u"width:100%%; height:100%%; margin:0; cursor: pointer;'>",
                               n, lens, alt, title, mx, my));
        out.WriteString(u"</div>\"");
        return;
    }
    // Ken Burns or plain: the first record that can decide gives the box and the starting picture.
    const CString box = CString::Formatted(
        u"position:absolute; left:%dpx; top:%dpx; width:%dpx; height:%dpx;'>", rect.left, rect.top, W, H);
    CString tag;
    bool boxWritten = false;
    const auto placed = [&](int l, int t, int w, int h) {
        return CString::Formatted(
            u"<img id='kb%dimg' src='%s' alt='%s' title='%s' style='position:absolute; left:%dpx; "
            u"top:%dpx; width:%dpx; height:%dpx; margin:0;'>",
            n, address, alt, title, l, t, w, h);
    };
    // The first record that Kind does not refuse fixes the starting state, and later ones act only
    // through the script. If the records are an invalid one, a zoom in and a pan, the zoom in
    // decides the box and the pan leaves no trace in the markup.
    for (int k = 0; k < kKenBurnsRecords && !boxWritten; ++k) {
        const KenBurnsEffect& e = image.GetKenBurns(k);
        const int kind = Kind(e);
        if (kind < 0) {
            continue;
        }
        const Derived d = Derive(e, W, H);
        // Effects can make the picture larger than its box, so the excess is cut off by default. A
        // plain picture fills the box exactly and drops the setting.
        CString overflow = u"overflow:hidden; ";
        switch (kind) {
        case kKbNone:
            overflow.Empty();
            tag = CString::Formatted(
                u"<img id='kb%dimg' src='%s' alt='%s' title='%s' style='position:absolute; left:0px; "
                u"top:0px; width:100%%; height:100%%; margin:0;'>",
                n, address, alt, title);
            break;
        case kKbZoomIn:
            tag = placed(0, 0, W, H);
            break;
        // The picture starts enlarged and the script brings it down to the box: with r = 2, a box
        // of 400 by 300 starts with a picture of 800 by 600. Zoom in above starts at box size and
        // goes the other way.
        case kKbZoomOut:
            tag = placed(d.left0, d.top0, T(W * d.r), T(H * d.r));
            break;
        case kKbPan:
            // This kind is moved by the reader with scroll bars, so the excess must stay reachable
            // instead of being cut off.
            if (e.PanKind == 1) {
                overflow = u"overflow:auto; ";
            }
            // Only kind 2 starts at the derived offset. Kinds 0 and 1 start at the corner and get
            // their first position as x and y in the start-up call.
            tag = e.PanKind == 2 ? placed(d.left0, d.top0, T(W * d.r), T(H * d.r))
                                 : placed(0, 0, T(W * d.r), T(H * d.r));
            break;
        case kKbShrink:
            tag = CString::Formatted(
                u"<img id='kb%dimg' src='%s' alt='%s' title='%s' style='position:absolute; left:0px; "
                u"top:0px; width:%dpx; height:%dpx; margin:0;'>",
                n, address, alt, title, W, H);
            break;
        // Grow begins at the frame's place and size, scaled by s alone, and ends at the full box;
        // shrink runs the opposite way. A frame at left 50, 200 wide, with a scale of 0.5 starts
        // at left 25 and is 100 wide.
        case kKbGrow:
            tag = placed(T(e.Frame.left * d.s), T(e.Frame.top * d.s), T(d.fw * d.s), T(d.fh * d.s));
            break;
        // The two fades share this branch; they differ here only in the class name.
        default:
            tag = CString::Formatted(
                u"<img id='kb%dimg' class='%s' src='%s' alt='%s' title='%s' style='position:absolute; "
                u"left:0px; top:0px; width:%dpx; height:%dpx;'>",
                n, kind == kKbFadeIn ? u"fadein" : u"fadeout", address, alt, title, W, H);
            break;
        }
        out.WriteString(u"\"" + CString::Formatted(u"<div id='kb%d' style='%s", n, overflow) + box);
        boxWritten = true;
    }
    if (!boxWritten) {
        out.WriteString(u"\"");
    }
    CString anchor;
    if (image.HasLink()) {
        const PictureLink& link = image.GetLink();
        // A target without a publish id leaves the anchor empty, and the picture is then shown
        // without a link.
        if (link.Kind == 1) {
            const CString id = context.PublishIdOf(link.Target);
            if (!id.IsEmpty()) {
                // The id sits three layers deep, so it is escaped three times: as a string inside
                // the onclick code, as an attribute value, and as part of the page's own script
                // literal.
                const CString js = JsStringEscape(HtmlEscapeAttribute(JsStringEscape(id)));
                // A popup is limited to the page size: a link width of 1200 on a page 1000 wide
                // opens at 1000. The handlers return false so that the click does not also follow
                // the # address.
                anchor = link.Value6 ? CString::Formatted(
                                           u"<a href='#' onclick='parent.ksv.popup(\\\"%s\\\",%d,%d);return "
                                           u"false;'>",
                                           js, std::min(link.GetWidth(), context.rich.pageWidth),
                                           std::min(link.GetHeight(), context.rich.pageHeight))
                                     : CString::Formatted(
                                           u"<a href='#' onclick='parent.ksv.gotoNewPage(\\\"%s\\\");return "
                                           u"false;'>",
                                           js);
            }
        } else if (link.Value7) {
            CString code = link.Address;
            if (code.Find(u';') < 0) {
                code += u";";
            }
            anchor = CString::Formatted(u"<a href='#' onclick='%s return false;'>",
                                        JsStringEscape(HtmlEscapeAttribute(code)));
        } else {
            anchor = CString::Formatted(u"<a href='%s' target='_blank'>",
                                        JsStringEscape(HtmlEscapeAttribute(link.Address)));
        }
    }
    out.WriteString(anchor + tag + (anchor.IsEmpty() ? u"" : u"</a>") + u"</div>\"");
}

// Appends this picture's start-up calls to a comma-separated list of quoted strings. The list may
// already hold entries of other objects, and a picture with nothing to start leaves it untouched.
void WriteImageScript(CString& list, CComponentImage& image, int n) {
    // As the page: without a picture only a flip card is written.
    if (PublishedName(image.GetImageFile()).IsEmpty() && !image.GetFlipCard()) {
        return;
    }
    bool any = image.GetFlipCard() || image.GetMagnifier();
    for (int k = 0; k < kKenBurnsRecords && !any; ++k) {
        // This looks at the raw effect and not at Kind, so a picture can pass here and still
        // produce no call, for instance when its only zoom has an empty frame.
        any = image.GetKenBurns(k).Effect != kKbNone;
    }
    if (!any) {
        return;
    }
    // These two forms are certain to add an entry, so the separator can go in now. The Ken Burns
    // path adds its own at the end, once it is known that there is a call.
    if (image.GetFlipCard() || image.GetMagnifier()) {
        if (!list.IsEmpty()) {
            list += u", ";
        }
    }
    if (image.GetFlipCard()) {
        // The call names the side that is visible at the start: for picture 3 that is kb3txt when
        // the text comes first, otherwise kb3img.
        list += CString::Formatted(u"\"ksv.transform.flip('kb%d%s');\"", n,
                                   image.m_bFlipTextFirst ? u"txt" : u"img");
        return;
    }
    if (image.GetMagnifier()) {
        // Colour and size are two separate list entries, which is why the first literal brings its
        // own comma. Without a matching magnifier, a fixed red and a size of 0 by 0 are sent.
        const CComponentMagnifier* m = MatchingMagnifier(image);
        const COLORREF colour = m != nullptr ? m->GetBorderColour() : RGB(0xDD, 0, 0);
        list += u"\"ksvMagnify.setColor('" + HtmlColour(colour) + u"');\",";
        list += CString::Formatted(u"\"ksvMagnify.setSize(%d,%d);\"", m != nullptr ? m->GetRect().Width() : 0,
                                   m != nullptr ? m->GetRect().Height() : 0);
        return;
    }
    const CRect& rect = image.GetRect();
    const int W = rect.Width(), H = rect.Height();
    const CString container = CString::Formatted(u"kb%d", n), src = CString::Formatted(u"kb%dimg", n);
    const CString click = image.m_bStartOnClick ? u"true" : u"false";
    double waits = 0, seconds = 0;
    bool first = true;
    CString calls;
    for (int k = 0; k < kKenBurnsRecords; ++k) {
        const KenBurnsEffect& e = image.GetKenBurns(k);
        // In sequence, an effect starts after the delays up to and including its own plus the
        // durations of the earlier ones. With delays 1 and 2 and durations 3 and 4, the first
        // starts at 1 and the second at 1 + 2 + 3 = 6. The duration must therefore be added after
        // the delay is worked out. Records skipped below still count towards both sums.
        waits += e.Delay;
        const double delay = image.m_bPlayInSequence ? waits + seconds : e.Delay;
        seconds += e.Duration;
        const int kind = Kind(e);
        if (kind <= kKbNone) {
            continue;
        }
        const Derived d = Derive(e, W, H);
        CString call;
        switch (kind) {
        case kKbZoomIn:
            // The target size uses r, but the centre is scaled by s alone. For a box 400 wide and
            // a frame 200 wide centred at 200 with s = 0.5, r is 4, so w is 1600 and cx is 100.
            call = CString::Formatted(
                u"ksv.KB('size', {'container':'%s','src':'%s','type':'zoom in','w':%d,'h':%d,'cx':%d, "
                u"'cy':%d,'seconds':%g, 'accelType':%d, 'bounce':0, 'oe':null, 'click':%s, 'delay':%g});",
                container, src, T(W * d.r), T(H * d.r), T(d.cx * d.s), T(d.cy * d.s),
                static_cast<double>(e.Duration), e.Acceleration, click, delay);
            break;
        case kKbZoomOut:
            call = CString::Formatted(
                u"ksv.KB('size', {'container':'%s','src':'%s', 'type':'zoom out','w':%d,'h':%d, "
                u"'seconds':%g, 'accelType':%d, 'bounce':0, 'oe':null, 'click':%s,'delay':%g});",
                container, src, W, H, static_cast<double>(e.Duration), e.Acceleration, click, delay);
            break;
        case kKbPan:
            // Pans moved by the reader need only a starting position, so duration, delay and click
            // are not passed on. A frame left of 100 with s = 1 and r = 2 gives x = 200.
            if (e.PanKind == 0 || e.PanKind == 1) {
                call =
                    CString::Formatted(u"ksv.KB('%s', {'container': '%s', 'src': '%s', 'x': %d, 'y': %d});",
                                       e.PanKind == 0 ? u"usermove" : u"scroll", container, src,
                                       T(d.r * (e.Frame.left * d.s)), T(d.r * (e.Frame.top * d.s)));
            } else {
                CString seq;
                // The stored count is held within the size of the marker array, since it sets the
                // bound for the index. A count of 0 gives an empty sequence.
                const int count = std::clamp(e.MarkerCount, 0, kKenBurnsMarkers);
                for (int m = 0; m < count; ++m) {
                    const RECT& mk = e.Markers[static_cast<size_t>(m)];
                    // The shift of 14 is added before scaling: a marker left of 86 with s = 1 and
                    // r = 2 gives x = (86 + 14) * 2 = 200.
                    const int x = T((mk.left + 14) * d.s * d.r), y = T((mk.top + 14) * d.s * d.r);
                    if (m > 0) {
                        seq += u",";
                    }
                    // A wait follows each point except the last, so the sequence alternates points
                    // and waits and ends on a point.
                    seq += m + 1 < count
                               ? CString::Formatted(u"[%d,%d,%g],%g", x, y, static_cast<double>(e.MarkerTime),
                                                    static_cast<double>(e.MarkerWait))
                               : CString::Formatted(u"[%d,%d,%g]", x, y, static_cast<double>(e.MarkerTime));
                }
                call = CString::Formatted(
                    u"ksv.KB('move', {'container':'%s','src':'%s','type':'pan', 'seq':[%s], "
                    u"'accelType':%d, 'bounce':0, 'oe':null, 'click':%s,'delay':%g});",
                    container, src, seq, e.Acceleration, click, delay);
            }
            break;
        case kKbShrink:
            call = CString::Formatted(
                u"ksv.KB('size', {'container':'%s','src':'%s','type':'shrink','w':%d,'h':%d, 'lt':%d, "
                u"'tp':%d,'seconds':%g, 'accelType':%d, 'bounce':0, 'oe':null, 'click':%s,'delay':%g});",
                container, src, T(d.fw * d.s), T(d.fh * d.s), T(e.Frame.left * d.s), T(e.Frame.top * d.s),
                static_cast<double>(e.Duration), e.Acceleration, click, delay);
            break;
        case kKbGrow:
            call = CString::Formatted(
                u"ksv.KB('size', {'container':'%s','src':'%s','type':'grow','w':%d,'h':%d, "
                u"'seconds':%g, 'accelType':%d, 'bounce':0, 'oe':null, 'click':%s,'delay':%g});",
                container, src, W, H, static_cast<double>(e.Duration), e.Acceleration, click, delay);
            break;
        default:
            call =
                CString::Formatted(u"ksv.KB('fade', {'container':'%s','src':'%s','type':'%s', 'seconds':%g, "
                                   u"'accelType':%d, 'bounce':0, 'oe':null, 'click':%s,'delay':%g});",
                                   container, src, kind == kKbFadeIn ? u"fade in" : u"fade out",
                                   static_cast<double>(e.Duration), e.Acceleration, click, delay);
            break;
        }
        // The calls are joined with plus signs, not commas, so all effects of one picture form a
        // single entry in the list.
        if (!first) {
            calls += u" +\n";
        }
        first = false;
        calls += u"\"" + call + u"\"";
    }
    if (!calls.IsEmpty()) {
        list += (list.IsEmpty() ? u"" : u", ") + calls;
    }
}
} // namespace kv
