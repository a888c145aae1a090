// Writers of the page tokens: the head, the body and the navigation buttons.
#include "document/KestrovaDoc.h"
#include "document/builders/PublishPictures.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/PublishServices.h"
#include "publish/engine/PublishedName.h"
#include "publish/engine/SettingsMap.h"
#include "publish/engine/TextEscaping.h"
#include "publish/engine/TokenHelpers.h"
#include "publish/engine/TokenWriters.h"
#include "settings/themes/SundryControlsFromXML.h"
#include "shell/ButtonStates.h"
#include "shell/CoursePage.h"

using kv::TextOutput;

namespace {
// The path is relative to the page, so this line and the LAN one suit pages that lie beside the
// scripts folder, not an index page one level above it.
const char16_t* const kAjaxScript =
    u"<script type=\"text/javascript\" src=\"scripts/ksv_ajax.js\"></script>\n";
const char16_t* const kLanScript = u"<script type=\"text/javascript\" src=\"scripts/ksv_loc.js\"></script>\n";

// A course that signs in or records loads the sign-in script and its transport.
bool UsesCredentials(const CKestrovaDoc& doc) {
    return doc.SignIn == 1 || doc.RecordData == 1;
}

// Searches the course screens, then the popups, then the glossary, and returns the first App ID
// that is not empty. A page can carry only this one, so comment boxes with other IDs have no
// effect on the result. Empty when no box has one.
CString FacebookAppId(const CKestrovaDoc& doc) {
    for (const CScreenList* list : {&doc.Screens, &doc.PopupScreens, &doc.GlossaryScreens}) {
        // GetNext returns the current screen and moves pos on, so it may be called only once per
        // turn.
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            for (CComponentBase* c : list->GetNext(pos)->ComponentsOfType(kv::kFacebookComments)) {
                // The cast checks the class behind the type number, so a component of another
                // class is passed over instead of being misread.
                if (auto* box = dynamic_cast<CComponentFacebookComments*>(c);
                    box != nullptr && !box->m_strAppId.IsEmpty()) {
                    return box->m_strAppId;
                }
            }
        }
    }
    return CString();
}

// True as soon as the background screen holds one component whose type is not kBackgroundImage;
// false without a background screen or with an empty one.
bool HasNonPartObject(const CKestrovaDoc& doc) {
    if (doc.BackgroundScreen == nullptr) {
        return false;
    }
    for (POSITION pos = doc.BackgroundScreen->Components.GetHeadPosition(); pos != nullptr;) {
        if (doc.BackgroundScreen->Components.GetNext(pos)->GetType() != kv::kBackgroundImage) {
            return true;
        }
    }
    return false;
}

// The three starting values serve a course whose background has no banner part. With a part, its
// rectangle replaces all of them.
void WriteBanner(const CKestrovaDoc& doc, TextOutput& out) {
    int right = 8;
    int top = 40;
    int width = 200;
    if (CComponentBase* part = kv::FindBackgroundPart(doc, kv::kPartBanner)) {
        const CRect& r = part->GetRect();
        // CSS right counts from the page's right edge, not from the left: on a page 1000 wide, a
        // part that ends at 980 gives right:20px.
        right = kv::GetCoursePageWidth() - r.right;
        top = r.top;
        width = r.right - r.left;
    }
    out.WriteString(CString::Formatted(
        u"<p id='banner' style='right:%dpx; top:%dpx; width:%dpx;'>&nbsp;</p>\n", right, top, width));
}

// One navigation anchor: the button record decides whether it is written.
void WriteNavButton(const CKestrovaDoc& doc, TextOutput& out, const char* id, int record, int part,
                    const char* picture) {
    const NavButton& button = doc.Buttons[record];
    if (!button.Use) {
        return;
    }
    CRect r;
    if (CComponentBase* c = kv::FindBackgroundPart(doc, part)) {
        // The box is worked out from both the part's rectangle and the size of the published
        // picture, so the anchor's size and position follow the picture, not the drawn rectangle
        // alone.
        r = kv::OneStateBox(c->GetRect(), kv::PublishedButtonPictureSize(doc, record));
    }
    // The opening tag stays unfinished until the picture is appended: the style attribute opened
    // in the next step is closed together with the tag after the url.
    CString line = CString::Formatted(u"<a id=\"%s\" href=\"#\" class=\"nav\"", id);
    line.AppendFormat(u" style=\"width:%dpx;height:%dpx; left:%dpx; top:%dpx;", r.right - r.left,
                      r.bottom - r.top, r.left, r.top);
    line.AppendFormat(u" background-image:url(scripts/pics/%s);\">", picture);
    if (kv::ButtonLabelShown(button)) {
        // The label is free text, so it is escaped; a name such as "Q&A" would otherwise break the
        // markup. The span and the anchor are closed in both branches.
        line += u"<span>" + kv::XmlEscapeText(button.Label) + u"</span></a>\n";
    } else {
        line += u"</a>\n";
    }
    out.WriteString(line);
}

// Decides between the paired "under" and "over" tokens below. Each pair tests this with opposite
// sense, so a template can carry both tokens and only one of them writes.
bool AlwaysOnTop(const CKestrovaDoc& doc) {
    return kv::NavAlwaysOnTop(doc);
}
} // namespace

// Head tokens.

void Generate_charset::Write(TextOutput& out, const CString&, int, const CString&) {
    // Every page the engine writes is UTF-8, whatever the course's character-set setting says.
    out.WriteString(u"<meta http-equiv=\"Content-Type\" content=\"text/html;charset=");
    out.WriteString(u"utf-8");
    out.WriteString(u"\">\n");
}

void Generate_title::Write(TextOutput& out, const CString&, int, const CString&) {
    // The course name is escaped because a '<' or '&' in it would be read as markup.
    out.WriteString(u"<title>" + kv::XmlEscapeText(m_pDoc->CourseName) + u"</title>\n");
}

void Generate_css::Write(TextOutput& out, const CString& prefix, int, const CString&) {
    // The prefix names the course's own style sheet: "abc" gives scripts/abc.css.
    out.WriteString(
        CString::Formatted(u"<link type=\"text/css\" rel=\"stylesheet\" href=\"scripts/%s.css\">\n", prefix));
}

void Generate_indexcss::Write(TextOutput& out, const CString& prefix, int, const CString&) {
    // Same style sheet as the css token, but reached from a page one level above the content
    // folder.
    out.WriteString(CString::Formatted(
        u"<link type=\"text/css\" rel=\"stylesheet\" href=\"content/scripts/%s.css\">\n", prefix));
}

// These tags have neither async nor defer, so browsers run them in the order written: preferences
// first, then the internationalisation texts, then the pages. A script may rely on those before
// it, so the order must stay. Mode 3 adds the SCORM script last.
void Generate_scripts::Write(TextOutput& out, const CString& prefix, int mode, const CString&) {
    out.WriteString(CString::Formatted(
        u"<script type=\"text/javascript\" src=\"scripts/%s_prefs.js\"></script>\n", prefix));
    out.WriteString(u"<script type=\"text/javascript\" src=\"scripts/internationalisation.js\"></script>\n");
    out.WriteString(CString::Formatted(
        u"<script type=\"text/javascript\" src=\"scripts/%s_pages.js\"></script>\n", prefix));
    if (mode == 3) {
        out.WriteString(u"<script type=\"text/javascript\" src=\"scripts/ksv_scorm.js\"></script>\n");
    }
}

void Generate_prefsscript::Write(TextOutput& out, const CString& prefix, int, const CString&) {
    // For a page above the content folder; the scripts token loads the same preferences file from
    // inside it.
    out.WriteString(CString::Formatted(
        u"<script type=\"text/javascript\" src=\"content/scripts/%s_prefs.js\"></script>\n", prefix));
}

void Generate_keywords::Write(TextOutput& out, const CString& prefix, int, const CString&) {
    out.WriteString(CString::Formatted(
        u"<script type=\"text/javascript\" src=\"scripts/%s_keys.js\"></script>\n", prefix));
}

void Generate_emulation::Write(TextOutput& out, const CString&, int, const CString&) {
    // This tag concerns Internet Explorer only, which then renders the page as version 7 would;
    // other browsers ignore it.
    if (m_pDoc->EmulationMode) {
        out.WriteString(u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=EmulateIE7\">\n");
    }
}

// The transport of sign-in and records: the server's (ajaxjs) or the LAN's local one (lanjs). The
// sign-in pages always load one; the player page loads it with the sign-in script (credentialsjs).
// The clear LAN script in every case: no browser runs an encoded one.
void Generate_ajaxjs::Write(TextOutput& out, const CString&, int mode, const CString&) {
    // The exact opposite of the test in lanjs, so a template with both tokens loads one transport
    // in each mode.
    if (mode != 1) {
        out.WriteString(kAjaxScript);
    }
}

void Generate_lanjs::Write(TextOutput& out, const CString&, int mode, const CString&) {
    if (mode == 1) {
        out.WriteString(kLanScript);
    }
}

// The learner's sign-in, records and e-mailed answers, after their transport: only in a course that
// signs in, records, or e-mails from its PHP server (mode 2).
void Generate_credentialsjs::Write(TextOutput& out, const CString&, int mode, const CString&) {
    // E-mail alone is enough to need the script, but only in mode 2 without ASP. With sign-in and
    // recording off, UseSendEmail at 1 writes the script in mode 2 and nothing in mode 1.
    const bool mails = mode == 2 && !m_pDoc->UseASP && m_pDoc->UseSendEmail == 1;
    if (!UsesCredentials(*m_pDoc) && !mails) {
        return;
    }
    // The transport comes first because the sign-in script runs after it and uses it. This token
    // brings its own transport, so a page that has it does not need ajaxjs or lanjs as well.
    out.WriteString(mode == 1 ? kLanScript : kAjaxScript);
    out.WriteString(u"<script type=\"text/javascript\" src=\"scripts/ksv_credentials.js\"></script>\n");
}

// The results for the LMS or the course's server: only where one of them takes them.
void Generate_trackingjs::Write(TextOutput& out, const CString&, int mode, const CString&) {
    // Mode 3 loads it even when the course neither signs in nor records. A course that only
    // e-mails gets the sign-in script but not this one.
    if (mode == 3 || UsesCredentials(*m_pDoc)) {
        out.WriteString(u"<script type=\"text/javascript\" src=\"scripts/ksv_tracking.js\"></script>\n");
    }
}

void Generate_viewport::Write(TextOutput& out, const CString&, int, const CString&) {
    const CString& preset = m_pDoc->DeviceName;
    // Only presets that begin with iPad or iPhone get a viewport; for other device names the token
    // writes nothing.
    if (preset.Left(4) != "iPad" && preset.Left(6) != "iPhone") {
        return;
    }
    // Safari on these devices reports device-width as the portrait width even when they are
    // turned, so a landscape preset takes device-height, the longer side. The search starts at 4
    // because the first four letters belong to the device name.
    if (preset.Find(u"landscape", 4) >= 0) {
        out.WriteString(u"<meta name=\"viewport\" content=\"width=device-height\">\n");
    } else {
        out.WriteString(u"<meta name=\"viewport\" content=\"width=device-width\">\n");
    }
}

void Generate_fb::Write(TextOutput& out, const CString&, int, const CString&) {
    // An empty host setting switches the script off, even for a course with comment boxes.
    const CString& host = kv::GetPublishHosts().socialScriptHost;
    if (host.IsEmpty() || !m_pDoc->HasFacebookComments()) {
        return;
    }
    // Only the path is appended here, so the setting has to bring the scheme or leading slashes; a
    // bare host name would be read as a relative path.
    out.WriteString(u"<script type=\"text/javascript\" src=\"" + kv::HtmlEscapeAttribute(host) +
                    u"/en_US/all.js#xfbml=1\"></script>\n");
}

void Generate_fbappid::Write(TextOutput& out, const CString&, int, const CString&) {
    const CString id = FacebookAppId(*m_pDoc);
    if (!id.IsEmpty()) {
        out.WriteString(u"<meta property=\"fb:app_id\" content=\"[" + kv::HtmlEscapeAttribute(id) +
                        u"]\">\n");
    }
}

void Generate_appsplashorient::Write(TextOutput& out, const CString&, int mode, const CString&) {
    const CString& host = kv::GetPublishHosts().appWrapperHost;
    // Written in mode 5 only, and not at all without a host, since the handler below needs the
    // library loaded from it.
    if (mode != 5 || host.IsEmpty()) {
        return;
    }
    out.WriteString(u"<script type=\"text/javascript\" charset=\"utf-8\" src=\"" +
                    kv::HtmlEscapeAttribute(host) + u"/_appMobi/appmobi.js\"></script>\n");
    out.WriteString(u"<script type=\"text/javascript\" language=\"javascript\">\n");
    out.WriteString(u"\t// This event handler is fired once the AppMobi libraries are ready\n");
    out.WriteString(u"\tfunction onDeviceReady() {\n");
    out.WriteString(u"\t\t//hide splash screen now that our app is ready to run\n");
    out.WriteString(u"\t\tAppMobi.device.hideSplashScreen();\n");
    // Only a greater height gives portrait: 768 wide by 1024 high is portrait, while a square
    // course counts as landscape.
    out.WriteString(
        CString::Formatted(u"\t\tAppMobi.device.setRotateOrientation(\"%s\");\n",
                           m_pDoc->CourseHeight > m_pDoc->CourseWidth ? u"portrait" : u"landscape"));
    out.WriteString(u"\t}\n");
    out.WriteString(u"\t///initial event handler to detect when appMobi is ready to roll\n");
    // The splash screen and the orientation are handled once the library reports ready; calling it
    // earlier, straight from the script, could find it not yet loaded.
    out.WriteString(u"\tdocument.addEventListener(\"appMobi.device.ready\",onDeviceReady,false);\n");
    out.WriteString(u"</script>\n");
}

void Generate_html::Write(TextOutput& out, const CString&, int, const CString& defaultValue) {
    if (m_pDoc->Accessibility) {
        out.WriteString(u"<html lang=\"" + kv::HtmlEscapeAttribute(m_pDoc->AccessibilityLanguage) + u"\">\n");
    } else {
        // The default goes out as it came, without an added line break, so the caller's text has
        // to carry its own.
        out.WriteString(defaultValue);
    }
}

void Generate_border::Write(TextOutput& out, const CString&, int, const CString&) {
    // This line and the scroll one are bare attributes without a tag, so the template must have a
    // tag open around them.
    out.WriteString(CString::Formatted(u"\tborder=\"%s\"\n", m_pDoc->Accessibility ? u"thick" : u"thin"));
}

void Generate_scroll::Write(TextOutput& out, const CString&, int, const CString&) {
    out.WriteString(CString::Formatted(u"\tscroll=\"%s\" \n", m_pDoc->Accessibility ? u"yes" : u"no"));
}

// Body tokens.

void Generate_logo::Write(TextOutput& out, const CString&, int, const CString&) {
    // Both the switch and a file name are needed; with the switch alone the page would show a
    // broken picture.
    if (!m_pDoc->Logo || m_pDoc->LogoImage.IsEmpty()) {
        return;
    }
    out.WriteString(
        u"\t\t<div id=\"logo\"><img title=\"logo\" alt=\"logo\" id=\"logoImg\" name=\"logoImg\" src=\"images/" +
        kv::HtmlEscapeAttribute(kv::PublishedName(m_pDoc->LogoImage)) + u"\"></div>\n");
}

void Generate_signin::Write(TextOutput& out, const CString&, int, const CString&) {
    // This is a PHP statement, not markup, so the token has to stand inside a PHP block of the
    // template. The words true and false are written without quotes and so become PHP booleans;
    // the text "false" in quotes would count as true.
    out.WriteString(
        CString::Formatted(u"  $_SESSION['signin'] = %s;\n", m_pDoc->SignIn == 1 ? u"true" : u"false"));
}

void Generate_coursename::Write(TextOutput& out, const CString&, int, const CString&) {
    // The placeholder for an empty name keeps the paragraph from collapsing. It bypasses the
    // escaping on purpose of its being markup: escaped, the page would show the characters &nbsp;
    // themselves.
    const CString name =
        m_pDoc->CourseName.IsEmpty() ? CString(u"&nbsp;") : kv::XmlEscapeText(m_pDoc->CourseName);
    out.WriteString(u"\t\t<p id=\"coursetitle\">" + name + u"</p>\n");
}

void Generate_bg_audio::Write(TextOutput& out, const CString&, int, const CString&) {
    // Needs both the switch and a file, so that no player is written with an empty source.
    if (!m_pDoc->BackgroundAudio || m_pDoc->BackgroundAudioFile.IsEmpty()) {
        return;
    }
    out.WriteString(
        u"<div style='visibility:hidden; position:absolute; left:-10px; top:0; width:1px; height:1px; "
        u"overflow:hidden;'> \n");
    // The element has no controls attribute, so the learner sees no player; it starts by itself
    // and repeats only when looping is set.
    out.WriteString(u"<audio src='media/" +
                    kv::HtmlEscapeAttribute(kv::PublishedName(m_pDoc->BackgroundAudioFile)) + u"' autoplay" +
                    (m_pDoc->LoopBackgroundAudio ? u" loop" : u"") + u"></audio>\n");
    out.WriteString(u"</div>\n");
}

// Four tokens make up the skip link: two for the link to #skip and two for its target. Link and
// target of the same side share one condition, so the template has to carry both of a side or the
// link leads nowhere.
void Generate_skipunder::Write(TextOutput& out, const CString&, int, const CString&) {
    if (m_pDoc->Accessibility && AlwaysOnTop(*m_pDoc)) {
        out.WriteString(u"<p><a id=\"top\" href=\"#skip\" title=\"skip to navigation\"></a></p>\n");
    }
}

void Generate_skipover::Write(TextOutput& out, const CString&, int, const CString&) {
    if (m_pDoc->Accessibility && !AlwaysOnTop(*m_pDoc)) {
        out.WriteString(u"<p><a id=\"top\" href=\"#skip\" title=\"skip navigation\"></a></p>\n");
    }
}

void Generate_skipanchorunder::Write(TextOutput& out, const CString&, int, const CString&) {
    // Must keep the same test as skipunder, whose link jumps to this anchor.
    if (m_pDoc->Accessibility && AlwaysOnTop(*m_pDoc)) {
        out.WriteString(u"<p><a name=\"skip\"></a></p>\n");
    }
}

void Generate_skipanchorover::Write(TextOutput& out, const CString&, int, const CString&) {
    // Must keep the same test as skipover, whose link jumps to this anchor.
    if (m_pDoc->Accessibility && !AlwaysOnTop(*m_pDoc)) {
        out.WriteString(u"<p><a name=\"skip\"></a></p>\n");
    }
}

void Generate_mainunder::Write(TextOutput& out, const CString&, int, const CString&) {
    // Together with mainover this gives the page one element with the id main; if both wrote, the
    // id would be there twice.
    if (AlwaysOnTop(*m_pDoc)) {
        out.WriteString(u"<div id=\"main\">&nbsp;</div>\n");
    }
}

void Generate_mainover::Write(TextOutput& out, const CString&, int, const CString&) {
    if (!AlwaysOnTop(*m_pDoc)) {
        out.WriteString(u"<div id=\"main\">&nbsp;</div>\n");
    }
}

void Generate_progress::Write(TextOutput& out, const CString&, int, const CString&) {
    CComponentBase* part = kv::FindBackgroundPart(*m_pDoc, kv::kPartProgressBar);
    // Without a progress part on the background the bar is left out altogether, with no default
    // position as the banner has.
    if (part == nullptr) {
        return;
    }
    const CRect& r = part->GetRect();
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    out.WriteString(
        CString::Formatted(u"<div id=\"navProgressBar\" style=\"left:%dpx; top:%dpx;\">\n", r.left, r.top));
    if (kv::ProgressBarShadow(*m_pDoc)) {
        // The shadow is 2 pixels larger each way than the bezel: a part of 200 by 20 gets a shadow
        // of 202 by 22.
        out.WriteString(CString::Formatted(
            u"<div id=\"progShadow\" style=\"width:%dpx; height:%dpx;\"></div>\n", w + 2, h + 2));
    }
    out.WriteString(CString::Formatted(u"<div id=\"progBezel\" style=\"width:%dpx; height:%dpx;\">\n", w, h));
    // Only the fixed side is written, 2 pixels less than the bezel: a horizontal bar in a part 20
    // high is 18 high and its width stays open, while a vertical one fixes the width and leaves
    // the height open.
    if (kv::ProgressBarHorizontal(*m_pDoc)) {
        out.WriteString(CString::Formatted(u"<div id=\"progBar\" style=\"height:%dpx;\"></div>\n", h - 2));
    } else {
        out.WriteString(CString::Formatted(u"<div id=\"progBar\" style=\"width:%dpx;\"></div>\n", w - 2));
    }
    // Closes the bezel and then the outer box; the shadow and the bar have closed themselves
    // already.
    out.WriteString(u"</div>\n</div>\n");
}

void Generate_timer::Write(TextOutput& out, const CString&, int, const CString&) {
    CComponentBase* part = kv::FindBackgroundPart(*m_pDoc, kv::kPartTimer);
    if (part == nullptr) {
        return;
    }
    const CRect& r = part->GetRect();
    // The document may have no sundry controls loaded, so the pointer is tested before the lookup;
    // either kind of miss ends in the branch without a font size.
    const SundryControlFromXML* control =
        m_pDoc->SundryControls != nullptr ? m_pDoc->SundryControls->FindControl(1) : nullptr;
    if (control != nullptr) {
        const int size = control->Get(m_pDoc->SundryButtonSize, 0, 4, 0);
        out.WriteString(CString::Formatted(u"<p id=\"timer\" style=\"left:%dpx;top:%dpx;font-size:%dpx;\">\n",
                                           r.left, r.top, size));
    } else {
        // Without a control the font size is left to the style sheet, and only the position is
        // set.
        out.WriteString(
            CString::Formatted(u"<p id=\"timer\" style=\"left:%dpx;top:%dpx;\">\n", r.left, r.top));
    }
    // Two places on each side of the colon, each with an id of its own so that they can be filled
    // one by one. The spaces hold the width until then.
    out.WriteString(u"<span id=\"timer1\" class=\"timings\">&nbsp;</span>\n");
    out.WriteString(u"<span id=\"timer2\" class=\"timings\">&nbsp;</span>\n");
    out.WriteString(u"<span class=\"timingcolon\">:</span>\n");
    out.WriteString(u"<span id=\"timer3\" class=\"timings\">&nbsp;</span>\n");
    out.WriteString(u"<span id=\"timer4\" class=\"timings\">&nbsp;</span>\n");
    out.WriteString(u"</p>\n");
}

void Generate_bannernameover::Write(TextOutput& out, const CString&, int, const CString&) {
    // The swap flag chooses between this token and bannernameunder, so at most one of them writes
    // the banner. A course with a single topic, or with banner names off, gets neither.
    if (m_pDoc->MultipleTopicCourse == 1 && m_pDoc->SwapTopAndNavigationBars && m_pDoc->ShowBannerNames) {
        WriteBanner(*m_pDoc, out);
    }
}

void Generate_bannernameunder::Write(TextOutput& out, const CString&, int, const CString&) {
    if (m_pDoc->MultipleTopicCourse == 1 && !m_pDoc->SwapTopAndNavigationBars && m_pDoc->ShowBannerNames) {
        WriteBanner(*m_pDoc, out);
    }
}

void Generate_additionalbgcontent::Write(TextOutput& out, const CString&, int, const CString&) {
    // The layer covers the whole page, so it is written only when there is something besides
    // background images to put in it.
    if (HasNonPartObject(*m_pDoc)) {
        out.WriteString(u"<div id=\"bg_content\" style=\"position:absolute; left:0px; top:0px; width:100%; "
                        u"height:100%\">&nbsp;</div>\n");
    }
}

void Generate_bgimage::Write(TextOutput& out, const CString&, int, const CString&) {
    // Scales the picture to the course page, whatever its own size. The file name is fixed, so the
    // background has to be published as bg.jpg.
    out.WriteString(CString::Formatted(
        u"<img id=\"bg\" src=\"scripts/pics/bg.jpg\" alt=\"\" style=\"width:%dpx; height:%dpx;\">\n",
        kv::GetCoursePageWidth(), kv::GetCoursePageHeight()));
}

// Navigation buttons.

void Generate_navnext::Write(TextOutput& out, const CString&, int, const CString&) {
    // Like the back, quit, outline, shrink, grow and search buttons, this one depends only on the
    // Use flag of its record, tested in WriteNavButton.
    WriteNavButton(*m_pDoc, out, "navnext", kv::kBtnNext, kv::kPartNext, "nav_next.png");
}
void Generate_navback::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteNavButton(*m_pDoc, out, "navback", kv::kBtnBack, kv::kPartBack, "nav_back.png");
}
void Generate_navquit::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteNavButton(*m_pDoc, out, "navquit", kv::kBtnQuit, kv::kPartQuit, "nav_quit.png");
}
void Generate_navmenu::Write(TextOutput& out, const CString&, int, const CString&) {
    // A menu needs several topics, so in other courses the button stays out even when its record
    // is in use.
    if (m_pDoc->MultipleTopicCourse == 1) {
        WriteNavButton(*m_pDoc, out, "navmenu", kv::kBtnMenu, kv::kPartMenu, "nav_menu.png");
    }
}
void Generate_navglossary::Write(TextOutput& out, const CString&, int, const CString&) {
    // Without a glossary folder the button would have nothing to open. The id is navglos, shorter
    // than the token name, so scripts and styles must use that form.
    if (m_pDoc->GlossaryFolderScreen != nullptr) {
        WriteNavButton(*m_pDoc, out, "navglos", kv::kBtnGlossary, kv::kPartGlossary, "nav_glossary.png");
    }
}
void Generate_navoutline::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteNavButton(*m_pDoc, out, "navline", kv::kBtnOutline, kv::kPartOutline, "nav_outline.png");
}
void Generate_navhelp::Write(TextOutput& out, const CString&, int, const CString&) {
    // An id of 0 stands for no help screen, and the button is then left out whatever its record
    // says.
    if (m_pDoc->HelpScreenId != 0) {
        WriteNavButton(*m_pDoc, out, "navhelp", kv::kBtnHelp, kv::kPartHelp, "nav_help.png");
    }
}
void Generate_navshrink::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteNavButton(*m_pDoc, out, "navshrk", kv::kBtnShrink, kv::kPartShrink, "nav_shrink.png");
}
void Generate_navgrow::Write(TextOutput& out, const CString&, int, const CString&) {
    WriteNavButton(*m_pDoc, out, "navgrow", kv::kBtnGrow, kv::kPartGrow, "nav_grow.png");
}
void Generate_navsearch::Write(TextOutput& out, const CString&, int, const CString&) {
    // The id here is navfind, not the token's name; outline, shrink and grow likewise use navline,
    // navshrk and navgrow.
    WriteNavButton(*m_pDoc, out, "navfind", kv::kBtnSearch, kv::kPartSearch, "nav_search.png");
}
