/*
 * Writes the markup of the simpler page objects: links, shapes, buttons, audio, embedded players,
 * comments, HTML5 packages and media snippets. Some writers build their script literal directly;
 * others fill a template through FillTemplate and write nothing for it when it cannot be read.
 * PageState carries the audio number and the start-up scripts from one call to the next, so the
 * order in which audio objects are written matters. Files needed beside the page are copied along
 * the way where a writer knows of them.
 */
#include "publish/pages/ObjectWriters.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/ComponentTypes.h"
#include "objects/SnippetTemplate.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentFlashVideo.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentShape.h"
#include "objects/simple/ComponentYouTube.h"
#include "objects/simple/SnippetText.h"
#include "objects/text/ComponentTopicLabel.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "publish/engine/PublishedName.h"
#include "publish/engine/TextEscaping.h"
#include "settings/themes/ButtonsFromXML.h"
#include "shell/ProfileText.h"

namespace kv {
namespace {
CString Num(int v) {
    return CString::Formatted(u"%d", v);
}

// Fills a template read from source/PlaceHolderText; values are markup-ready text, escaped for a
// literal when the template is one.
bool FillTemplate(const CString& name, const char* className,
                  const std::vector<std::pair<CString, CString>>& values, CString& out) {
    CString text;
    if (!ReadSnippetTemplate(SnippetTemplatePath(name), className, text)) {
        return false;
    }
    CString trimmed = text;
    trimmed.Trim();
    // A template that begins with a quote is already script, so values must be string-escaped
    // before they go in. Otherwise they are inserted as they are. Keys are replaced one after
    // another over the whole text, so a later key is also replaced where an earlier value brought
    // it in.
    const bool literal = trimmed.Left(1) == u"\"";
    for (const auto& [key, value] : values) {
        text.Replace(key, literal ? JsStringEscape(value) : value);
    }
    out = SnippetLiterals(text);
    return true;
}

// Copies a media file into the media folder of the content under its published name. An existing
// copy is overwritten, and an empty name does nothing.
void CopyMedia(const CString& file, const PageContext& c) {
    if (file.IsEmpty()) {
        return;
    }
    const CString target = c.ContentPath(PathJoin(u"media", PublishedName(file)));
    ::CopyFile(ResolveExistingPath(file), target, FALSE); // a failed copy is not reported
}

// Applies a button record from the theme to an object's box: the record's size replaces the box's
// own, and its offset is added only when move is set. A box at 100,50 with a record offset of 5,3
// and a size of 80 by 20 becomes 105,53 to 185,73. Without a record the box comes back unchanged.
CRect ButtonBox(const CRect& box, const ButtonFromXML* record, bool move) {
    if (record == nullptr) {
        return box;
    }
    CRect r = box;
    if (move) {
        r.OffsetRect(record->m_nLeft, record->m_nTop);
    }
    r.right = r.left + record->m_nWidth;
    r.bottom = r.top + record->m_nHeight;
    return r;
}

// The caption is empty without a document or when the button is not in use. The index is not
// checked, so callers must pass one that lies within Buttons.
CString Caption(const CKestrovaDoc* doc, int index) {
    if (doc == nullptr) {
        return CString();
    }
    const NavButton& b = doc->Buttons[static_cast<size_t>(index)];
    return b.Use ? b.Label : CString();
}
} // namespace

void WriteLinkHtml(TextOutput& out, CComponentLink& link) {
    const CRect& r = link.GetRect();
    CString target = link.GetLinkTarget();
    // A link that names a target takes the publish id of the screen it resolves to. If that screen
    // is null or of another class, the id is empty, but the link is still written.
    if (!link.GetTargetName().IsEmpty()) {
        const auto* screen = dynamic_cast<const CMetaMPage*>(link.GetTargetScreen());
        target = screen != nullptr ? screen->GetPublishId() : CString();
    }
    out.WriteString(
        u"\"" +
        CString::Formatted(u"<div style='position:absolute; left:%dpx; top:%dpx; width:%dpx; height:%dpx;'>",
                           r.left, r.top, r.Width(), r.Height()));
    // The target is escaped for the onclick string, the attribute and the page's literal in turn,
    // whereas the link text is plain content and needs only the last two layers, with text
    // escaping.
    out.WriteString(u"<a href='#' onclick='ksv.gotoNewPage(\\\"" +
                    JsStringEscape(HtmlEscapeAttribute(JsStringEscape(target))) + u"\\\");return false'>" +
                    JsStringEscape(XmlEscapeText(link.GetText())) + u"</a>");
    out.WriteString(u"</div>\"");
}

void WriteRectangleHtml(TextOutput& out, CComponentRectangle& shape) {
    const CRect& r = shape.GetRect();
    // The shared box style ends without a semicolon, so each optional part starts with one. That
    // way the parts can be left out in any combination.
    const CString a =
        shape.IsFilled() ? u"; background-color:" + HtmlColour(shape.GetFillColour()) : CString();
    CString b, c;
    // An outline of width 0 counts as no outline.
    if (shape.IsOutlined() && shape.GetLineWidth() != 0) {
        b = u"; border:solid " + HtmlColour(shape.GetLineColour());
        c = CString::Formatted(u"; border-width:%dpx", shape.GetLineWidth());
    }
    const CString box =
        CString::Formatted(u"<div style='position:absolute; left:%dpx; top:%dpx; width:%dpx; height:%dpx; "
                           u"overflow:auto ",
                           r.left, r.top, r.Width(), r.Height());
    // Two divs of the same box are written, one on top of the other: the first carries the fill
    // and the border, the second the border alone.
    out.WriteString(u"\"" + box + a + b + c + u"'></div>\" + \n");
    out.WriteString(u"\"" + box + b + c + u"'></div>\"");
}

void WritePrintButtonHtml(TextOutput& out, CComponentButton& button, PageState& page) {
    const PageContext& c = page.context;
    CRect box = button.GetRect();
    CxImage picture;
    // The button takes its size from the picture, with a third of the picture's height: 80 by 60
    // gives a button of 80 by 20. If the picture cannot be loaded, the object's own box stays.
    if (picture.Load(c.ContentPath(u"scripts/pics/btn_print.png"))) {
        box.right = box.left + static_cast<int>(picture.GetWidth());
        box.bottom = box.top + static_cast<int>(picture.GetHeight()) / 3;
    }
    // A theme record overrides the size found above, so this has to come second. The position
    // stays that of the object, since move is false.
    if (c.doc != nullptr && c.doc->SundryButtonSet) {
        box = ButtonBox(box, c.doc->SundryButtonSet->FindButton(kButtonPrint), false);
    }
    const CString label = Caption(c.doc, kBtnPrint);
    const CString action =
        c.doc != nullptr && c.doc->PrinterFriendly ? u"ksv.certificate()" : u"window.print()";
    CString html;
    if (FillTemplate(u"print_button.txt", "CComponentButton",
                     {{u"<~jscode~>", action},
                      {u"<~left_done~>", Num(box.left)},
                      {u"<~top_done~>", Num(box.top)},
                      {u"<~width_done~>", Num(box.Width())},
                      {u"<~height_done~>", Num(box.Height())},
                      {u"<~printbtnlabel~>", XmlEscapeText(label)}},
                     html)) {
        out.WriteString(html);
    }
}

// An audio object without a partner writes its player and uses up a number. With a partner, the
// play object writes button and player under the current number and leaves it standing, and the
// stop object reuses that number and then moves on. With the number at 2, play and stop both get 2
// and the next audio gets 3. The play object must therefore be written before its stop object.
void WriteAudioHtml(TextOutput& out, CComponentAudio& audio, PageState& page) {
    const PageContext& c = page.context;
    CComponentBase* partner = audio.FindPartnerButton();
    if (partner == nullptr) {
        CString player;
        audio.GenerateHTML(page.audioNumber, player);
        if (!player.IsEmpty()) {
            out.WriteString(SnippetLiterals(player));
        }
        ++page.audioNumber;
        return;
    }
    const bool play = audio.IsPlayButton() != 0;
    const ButtonFromXML* record = nullptr;
    if (c.doc != nullptr && c.doc->SundryButtonSet) {
        record = c.doc->SundryButtonSet->FindButton(play ? kButtonPlay : kButtonStop);
    }
    const CRect box = ButtonBox(audio.GetRect(), record, true);
    // The position and size keys in the stop template end in 2, as in left2, so the suffix is
    // worked into the key names.
    const CString suffix = play ? u"" : u"2";
    CString buttonHtml;
    const bool filled = FillTemplate(
        play ? u"Media/audio_button_play.txt" : u"Media/audio_button_stop.txt", "CComponentButton",
        {{u"<~num~>", Num(page.audioNumber)},
         {u"<~left" + suffix + u"~>", Num(box.left)},
         {u"<~top" + suffix + u"~>", Num(box.top)},
         {u"<~width" + suffix + u"~>", Num(box.Width())},
         {u"<~height" + suffix + u"~>", Num(box.Height())},
         {play ? u"<~playbtnlabel~>" : u"<~stopbtnlabel~>",
          XmlEscapeText(Caption(c.doc, play ? kBtnPlay : kBtnStop))},
         {u"<~title~>",
          HtmlEscapeAttribute(GetProfileText(u"ksvPrefs.str", play ? u"playbtntitle" : u"stopbtntitle"))}},
        buttonHtml);
    if (filled) {
        out.WriteString(buttonHtml);
    }
    if (play) {
        CString player;
        audio.GenerateHTML(page.audioNumber, player);
        if (!player.IsEmpty()) {
            // The joining plus is written only when a button came before it; without one, the
            // player's literal stands alone.
            out.WriteString((filled ? u" + \n" : u"") + SnippetLiterals(player));
        }
    } else {
        ++page.audioNumber;
    }
}

// Sets the width and height in an iframe embed code to those of the object. The code comes back
// unchanged if there is no iframe or if either attribute lacks a value in double quotes directly
// after the equals sign.
CString FitEmbedSize(const CString& code, int width, int height) {
    if (code.Find(u"<iframe") < 0) {
        return code;
    }
    const auto valueRange = [&](const char16_t* attribute, int& a, int& b) {
        const int at = code.Find(attribute);
        if (at < 0) {
            return false;
        }
        const int eq = code.Find(u'=', at);
        if (eq < 0 || code.Mid(eq + 1, 1) != u"\"") {
            return false;
        }
        // The range a to b covers the value without its quotes: for width="560" it is exactly the
        // three digits.
        a = eq + 2;
        b = code.Find(u'"', a);
        return b >= 0;
    };
    int wa = 0, wb = 0, ha = 0, hb = 0;
    if (!valueRange(u"width", wa, wb) || !valueRange(u"height", ha, hb)) {
        return code;
    }
    CString out = code;
    // The attribute further back is replaced first. A new value can differ in length, as when 560
    // becomes 1000, and would shift the positions already found behind it.
    if (wa < ha) {
        out = out.Left(ha) + Num(height) + out.Mid(hb);
        out = out.Left(wa) + Num(width) + out.Mid(wb);
    } else {
        out = out.Left(wa) + Num(width) + out.Mid(wb);
        out = out.Left(ha) + Num(height) + out.Mid(hb);
    }
    return out;
}

void WriteYouTubeHtml(TextOutput& out, CComponentYouTube& player) {
    const CRect& r = player.GetRect();
    // This must run before the quotes are changed, because it recognises only double-quoted
    // values. The search for src below relies in turn on the single quotes.
    CString code = FitEmbedSize(player.m_strEmbedCode, r.Width(), r.Height());
    code.Replace(u"\"", u"'");
    const int src = code.Find(u"src='");
    // An address without a scheme takes the scheme of the page, which would be file: for a page
    // opened from disk, so https: is put in front. The offset 5 is the length of src and its
    // equals sign and quote.
    if (src >= 0 && code.Mid(src + 5, 2) == u"//") {
        code.Insert(src + 5, u"https:");
    }
    code.Remove(u'\n');
    code.Remove(u'\r');
    out.WriteString(Literal(CString::Formatted(
        u"<div style='position:absolute; left:%dpx; top:%dpx;'>%s</div>", r.left, r.top, code)));
}

void WriteCommentsHtml(TextOutput& out, CComponentFacebookComments& box) {
    const CRect& r = box.GetRect();
    CString html;
    if (FillTemplate(u"fb_comments.txt", "CComponentFacebookComments",
                     {{u"<~bgcolour~>", SnippetColour(box.m_crBackground)},
                      {u"<~left~>", Num(r.left)},
                      {u"<~top~>", Num(r.top)},
                      {u"<~width~>", Num(r.Width())},
                      {u"<~height~>", Num(r.Height())},
                      {u"<~href~>", EscapeUrlAttribute(box.m_strURL)},
                      {u"<~num~>", Num(box.m_nPosts)},
                      {u"<~widthminustwenty~>", Num(r.Width() - 20)}},
                     html)) {
        out.WriteString(html);
    }
}

// The page's markup is inserted by script, so the Facebook library has to be told to look for its
// tags once they are there. Without a comments box nothing is added.
void AddCommentsScript(PageState& page, CComponentFacebookComments* box) {
    if (box != nullptr) {
        page.AddScript(u"\"FB.XFBML.parse()\"");
    }
}

void WriteHtml5ActivityHtml(TextOutput& out, CComponentHTML5& activity) {
    const CRect& r = activity.GetRect();
    // The package folder is copied with its own spelling.
    CString file = activity.GetSourceFile();
    file.Replace(u'\\', u'/');
    // Only the last part of the source path is kept and placed under the activity's folder:
    // C:\pkg\index.html with folder quiz gives quiz/index.html. Backslashes are turned first so
    // that the last separator is found; a bare file name gives -1 + 1 = 0 and is kept whole.
    CString src = activity.GetFolder() + u"/" + file.Mid(file.ReverseFind(u'/') + 1);
    src.Replace(u'\\', u'/');
    CString html;
    // Width and height come from the activity itself, not from its rectangle, which supplies only
    // the position.
    if (FillTemplate(u"Media/html5activity.txt", "CComponentHTML5",
                     {{u"<~width~>", Num(activity.GetWidth())},
                      {u"<~height~>", Num(activity.GetHeight())},
                      {u"<~top~>", Num(r.top)},
                      {u"<~left~>", Num(r.left)},
                      {u"<~src~>", HtmlEscapeAttribute(src)}},
                     html)) {
        out.WriteString(html);
    }
}

// The first class that matches decides, so a class derived from another one in this chain has to
// be tested before its base. An object that matches none, or whose snippet is empty, writes
// nothing. The copies are made even when the snippet turns out empty.
void WriteSnippetHtml(TextOutput& out, CComponentBase& object, PageState& page) {
    CString html;
    if (auto* flash = dynamic_cast<CComponentFlashVideo*>(&object)) {
        flash->GenerateHTML(html);
        CopyMedia(flash->GetFileName(), page.context);
        CopyMedia(flash->GetPoster(), page.context);
    } else if (auto* video = dynamic_cast<CComponentVideo*>(&object)) {
        video->GenerateHTML(html);
    } else if (auto* silverlight = dynamic_cast<CComponentSilverlight*>(&object)) {
        silverlight->GenerateHTML(html);
        CopyMedia(silverlight->GetSource(), page.context);
    } else if (auto* label = dynamic_cast<CComponentTopicLabel*>(&object)) {
        label->GenerateHTML(html);
    } else if (auto* status = dynamic_cast<CComponentTopicTCImage*>(&object)) {
        status->GenerateHTML(html);
    } else if (auto* topic = dynamic_cast<CComponentTopicImage*>(&object)) {
        topic->GenerateHTML(html);
    } else if (auto* slideshow = dynamic_cast<CComponentSlideshow*>(&object)) {
        slideshow->GenerateHTML(html);
    }
    if (!html.IsEmpty()) {
        out.WriteString(SnippetLiterals(html));
    }
}

// Lists the publish ids of the screens of type 6 as quoted strings with commas but no brackets,
// for example "a1","b2". The order is that of the document, and the result is empty when there is
// no such screen.
CString GetAssessmentScreenIds(const CKestrovaDoc& doc) {
    CString ids;
    // GetNext moves the position on as it returns the screen, so the loop header has no step of
    // its own.
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        const CMetaMPage* screen = doc.Screens.GetNext(pos);
        if (screen != nullptr && screen->GetType() == 6) {
            if (!ids.IsEmpty()) {
                ids += u",";
            }
            ids += u"\"" + JsStringEscape(screen->GetPublishId()) + u"\"";
        }
    }
    return ids;
}
} // namespace kv
