/*
 * Holds one media file with its playback options, stores it in a project archive and fills a text
 * template to publish it. Storing copies the medium into the Movies folder and records just the
 * copy's name; loading joins that name to the media root again. GenerateHTML chooses a template by
 * extension and replaces its markers from the same fields that SerializeComponent reads and
 * writes. The edit window is optional: the fields are the master copy, and UpdateData(FALSE) makes
 * a window follow them.
 */
#include "objects/media/ComponentVideo.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/SnippetTemplate.h"
#include "objects/media/FlashHeaderReader.h"
#include "objects/media/MediaFiles.h"
#include "objects/media/PreviewThumbnail.h"
#include "objects/media/SnippetText.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "shell/FileNames.h"

#include <cmath>

using kv::FileNameOf;
using kv::PathExtension;
using kv::PathJoin;
using kv::StripSpecialChars;

IMPLEMENT_DYNAMIC(CComponentVideo, CComponentBase)

namespace {
// Pixels a placeholder needs beyond its preview, this one in width and the next in height.
// UpdatePreview subtracts both before asking for a thumbnail and adds them back to the size it
// receives.
constexpr int kPlaceholderBorder = 2;
constexpr int kPlaceholderCaption = 30;

struct TemplateByExtension {
    const char16_t* extension;
    const char16_t* file;
};
// Searched with the result of LowerExtension, so a key has to be lower case and without a dot. An
// extension that is absent here cannot be published: GenerateHTML reports it and gives up.
constexpr TemplateByExtension kTemplates[] = {
    {u"avi", u"video_avi.txt"},       {u"mpeg", u"video_mpeg.txt"},     {u"mpg", u"video_mpeg.txt"},
    {u"mov", u"video_mov.txt"},       {u"mp4", u"video_mp4.txt"},       {u"wmv", u"video_wvx.txt"},
    {u"rv", u"video_realplayer.txt"}, {u"rm", u"video_realplayer.txt"}, {u"pdf", u"pdf.txt"},
    {u"gif", u"animgif.txt"},         {u"swf", u"flash.txt"},           {u"webm", u"video_webm.txt"},
};
} // namespace

CComponentVideo::CComponentVideo() : CComponentBase(kv::kVideo) {
    m_rect = CRect(10, 70, 400, 400);
}

CComponentVideo::CComponentVideo(CScrollViewEx* view) : CComponentVideo() {
    m_pParentView = view;
    m_strWindowMode = u"window";
    m_editWindow.Make(this, view);
}

CComponentVideo::CComponentVideo(CScrollViewEx* view, int typeCode) : CComponentVideo() {
    m_pParentView = view;
    // The type code has to be set before Make, which picks the window by the owner's GetType().
    SetTypeCode(typeCode);
    m_editWindow.Make(this, view);
}

void CComponentVideo::SetPosition(const RECT& rect, BOOL repaint) {
    m_rect = rect;
    // Without repaint just the stored rectangle changes, and an existing window stays where it is
    // until a later UpdateData(FALSE).
    if (repaint) {
        m_editWindow.Move(m_rect);
    }
}

void CComponentVideo::Show() {
    m_editWindow.Show(TRUE);
}
void CComponentVideo::Hide() {
    m_editWindow.Show(FALSE);
}
CWnd* CComponentVideo::GetWnd() {
    // Asking for the window creates it when it is missing, so this getter can call back into
    // UpdateData(FALSE).
    return m_editWindow.Ensure();
}
void CComponentVideo::ShowProperties() {
    m_editWindow.Properties();
}

void CComponentVideo::UpdateData(BOOL fromWindow) {
    // The window paints from the object's own values: it is moved and painted again.
    if (!fromWindow) {
        // MediaEditWindow::Ensure calls UpdateData right after creating the window. Move and
        // Invalidate act on an existing window and never create one, so that callback cannot start
        // a second creation.
        m_editWindow.Move(m_rect);
        m_editWindow.Invalidate();
    }
}

void CComponentVideo::UpdatePreview(const CString& path, BOOL resize) {
    m_strFileName = path;
    m_editWindow.Invalidate();
    // An existing window keeps the rectangle the user sees; the sizing below is for objects that
    // have no window yet.
    if (m_editWindow.Get() != nullptr || !resize) {
        return;
    }
    const CString exactExt = PathExtension(path);
    // Only an exactly square rectangle is narrowed: 400 x 400 becomes 280 x 400, while the
    // constructor's 390 x 330 is left as it is.
    if (exactExt == u".pdf" && m_rect.Width() == m_rect.Height()) {
        m_rect.right = m_rect.left + 280;
    } else if (exactExt == u".swf") {
        const FlashHeaderReader header(path);
        // The neutral value for a header that gave no size: 1.0 fails the first test below, passes
        // the second and multiplies the height by one, so the rectangle is unchanged.
        double ratio = 1.0;
        if (header.Width != 0 && header.Height != 0) {
            ratio = static_cast<double>(header.Height) / header.Width;
        }
        const int height = m_rect.Height();
        if (ratio > 1.0) {
            m_rect.bottom = m_rect.top + static_cast<int>(height / ratio);
        } else if (ratio > 0.5) {
            m_rect.bottom = m_rect.top + static_cast<int>(height * ratio);
        }
    }
    CSize preview;
    // The thumbnail has to fit the space inside border and caption, and the rectangle then closes
    // around it. A 390 x 330 rectangle offers 388 x 300; a preview of 388 x 291 gives 390 x 321.
    // When no thumbnail can be made, the rectangle stays as the steps above left it.
    if (kv::media::MakePreviewThumbnail(path, m_rect.Width() - kPlaceholderBorder,
                                        m_rect.Height() - kPlaceholderCaption, preview)) {
        m_rect.right = m_rect.left + preview.cx + kPlaceholderBorder;
        m_rect.bottom = m_rect.top + preview.cy + kPlaceholderCaption;
    }
}

void CComponentVideo::CopyVideoFields(CComponentVideo* copy) const {
    copy->m_strFileName = m_strFileName;
    copy->m_bAutostart = m_bAutostart;
    copy->m_bLoop = m_bLoop;
    copy->m_bController = m_bController;
}

CComponentBase* CComponentVideo::Clone(BOOL samePosition) {
    // Passing the type code on lets the copy obtain the same kind of edit window. The caller
    // receives a raw pointer to a new object.
    auto* copy = new CComponentVideo(m_pParentView, GetType());
    PlaceCopy(copy, samePosition);
    CopyVideoFields(copy);
    copy->UpdateData(FALSE);
    return copy;
}

CString CComponentVideo::StoreMediaFile(CArchive& ar, bool playlist) {
    if (m_strFileName.IsEmpty()) {
        return CString();
    }
    const CString movies = PathJoin(GetMediaRoot(ar), u"Movies");
    const kv::media::MediaCopy copy = kv::media::CopyMediaInto(m_strFileName, movies);
    // Taken from the target, not the source, because CopyMediaInto strips and lower-cases it:
    // "Clip.WMV" is recorded as "clip.wmv", with "clip.wvx" as its playlist.
    const CString name = FileNameOf(copy.target);
    if (playlist && kv::media::LowerExtension(name) == u"wmv") {
        kv::media::WriteMediaPlaylist(movies, kv::media::PlaylistName(name, u"wvx"), name);
    }
    // The copied flag is also true when the source already was the target, so storing again leaves
    // the path at the project's copy.
    if (copy.copied && !m_bKeepPaths) {
        m_strFileName = copy.target;
    }
    return name;
}

CString CComponentVideo::LoadedMediaPath(CArchive& ar, const CString& name) const {
    return kv::media::StoredMediaPath(GetMediaRoot(ar), u"Movies", name);
}

// Both branches must handle the fields in the same order, as the archive carries no field names.
// Storing writes every group; loading reads a group only if the record's version has it, and
// otherwise the member keeps its value. A new field therefore needs its own version test, at the
// same position in both branches.
void CComponentVideo::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << static_cast<unsigned>(m_bAutostart) << static_cast<unsigned>(m_bController)
           << static_cast<unsigned>(m_bLoop);
        ar << m_strWindowMode << m_strFlashVars << static_cast<unsigned>(m_bgColour) << m_nFlashVersion;
        ar << static_cast<unsigned>(m_bToolbar) << static_cast<unsigned>(m_bScrollbar)
           << static_cast<unsigned>(m_bNavPanes);
        ar << m_strTitle;
        // Writing the name also copies the file and may change m_strFileName, so storing is not
        // free of side effects on the object.
        ar << StoreMediaFile(ar, true);
        return;
    }
    LoadRect(ar, true);
    // BOOL flags are stored as unsigned, so they are read through a variable of that type to
    // consume the same bytes.
    auto readFlag = [&ar](BOOL& flag) {
        unsigned v = 0;
        ar >> v;
        flag = v;
    };
    // The thresholds rise from group to group. A record of version 1000008 yields the playback
    // flags and the window mode, then goes straight to the file name; one of version 10000021
    // lacks just the title.
    if (m_nVersionRead >= 1000006) {
        readFlag(m_bAutostart);
        readFlag(m_bController);
        readFlag(m_bLoop);
    }
    if (m_nVersionRead >= 1000008) {
        ar >> m_strWindowMode;
    }
    if (m_nVersionRead >= 10000019) {
        unsigned colour = 0;
        ar >> m_strFlashVars >> colour >> m_nFlashVersion;
        m_bgColour = colour;
    }
    if (m_nVersionRead >= 10000021) {
        readFlag(m_bToolbar);
        readFlag(m_bScrollbar);
        readFlag(m_bNavPanes);
    }
    if (m_nVersionRead >= 10000062) {
        ar >> m_strTitle;
    }
    CString name;
    ar >> name;
    // FALSE keeps the rectangle that was read from the record instead of fitting it to the medium
    // again.
    UpdatePreview(LoadedMediaPath(ar, name), FALSE);
    UpdateData(FALSE);
}

void CComponentVideo::DumpFields(kv::FieldDump& out) {
    out.Flag("autostart", m_bAutostart);
    out.Flag("controller", m_bController);
    out.Flag("loop", m_bLoop);
    out.Field("window mode", m_strWindowMode);
    out.Field("flash variables", m_strFlashVars);
    out.Colour("background colour", m_bgColour);
    out.Field("flash version", m_nFlashVersion);
    out.Flag("toolbar", m_bToolbar);
    out.Flag("scroll bar", m_bScrollbar);
    out.Flag("navigation panes", m_bNavPanes);
    out.Field("title", m_strTitle);
    // Only the bare name is dumped, so the output does not depend on the folder the project lies
    // in.
    out.Field("media file", FileNameOf(m_strFileName));
}

void CComponentVideo::GenerateHTML(CString& out) {
    const CString ext = kv::media::LowerExtension(m_strFileName);
    const char16_t* templateFile = nullptr;
    for (const auto& t : kTemplates) {
        if (ext == t.extension) {
            templateFile = t.file;
        }
    }
    if (templateFile == nullptr) {
        AfxMessageBox(CString::Formatted(
            u"FATAL Error:\nCComponentMedia don't know how to generate file type\n%s", m_strFileName));
        return;
    }
    CString text;
    if (!kv::media::ReadMediaTemplate(kv::media::MediaTemplatePath(CString(u"Media/") + templateFile),
                                      u"FATAL Error:\nCComponentMedia: Could not open file\n%s", text)) {
        return;
    }
    const bool wmv = ext == u"wmv";
    const bool real = ext == u"rv" || ext == u"rm";
    const CString name = FileNameOf(m_strFileName);
    // For WMV the page refers to the playlist StoreMediaFile wrote, not to the movie itself:
    // "clip.wmv" becomes "clip.wvx".
    CString src = wmv ? kv::media::PlaylistName(name, u"wvx") : name;
    // With keep-paths set or after a failed copy, m_strFileName still holds the author's name, so
    // it is stripped here as CopyMediaInto strips the stored one.
    StripSpecialChars(src);
    const bool autostart = m_bAutostart == 1;
    const bool loop = m_bLoop == 1;
    const bool controller = m_bController == 1;

    if (wmv) {
        text.Replace(u"<~uimode~>", controller ? u"full" : u"none");
    }
    kv::ReplaceRectPlaceholders(text, m_rect);
    text.Replace(u"<~src~>", kv::XmlEscapeAttribute(src));
    text.Replace(u"<~autostart~>", kv::media::TrueFalse(autostart));
    text.Replace(u"<~mp4autoplay~>", autostart ? u"autoplay" : u"");
    // WMV templates take a repeat count, 10000 or 1, where the others take true or false.
    text.Replace(u"<~loop~>", wmv ? (loop ? u"10000" : u"1") : kv::media::TrueFalse(loop));
    text.Replace(u"<~mp4loop~>", m_bLoop != 0 ? u"loop" : u"");
    text.Replace(u"<~bgColour~>", kv::media::HexColour(m_bgColour));
    text.Replace(u"<~ver~>", CString::Formatted(u"%u", m_nFlashVersion));
    text.Replace(u"<~vars~>", kv::XmlEscapeAttribute(m_strFlashVars));
    if (real) {
        text.Replace(u"<~controller~>", controller ? u"imageWindow,ControlPanel,StatusBar" : u"imageWindow");
    } else {
        text.Replace(u"<~controller~>", kv::media::TrueFalse(controller));
    }
    text.Replace(u"<~mp4controller~>", controller ? u"controls" : u"");
    // These second markers give plain true or false for every kind. A looping WMV has "10000" in
    // the loop marker above, but true in loop2.
    text.Replace(u"<~autostart2~>", kv::media::TrueFalse(autostart));
    text.Replace(u"<~loop2~>", kv::media::TrueFalse(loop));
    text.Replace(u"<~controller2~>", kv::media::TrueFalse(controller));
    text.Replace(u"<~wmode~>", kv::XmlEscapeAttribute(m_strWindowMode));
    text.Replace(u"<~toolbar~>", kv::media::OneZero(m_bToolbar == 1));
    text.Replace(u"<~scrollbar~>", kv::media::OneZero(m_bScrollbar == 1));
    text.Replace(u"<~navpanes~>", kv::media::OneZero(m_bNavPanes == 1));
    text.Replace(u"<~title~>", kv::XmlEscapeAttribute(m_strTitle));
    out = text;
}

void CComponentVideo::MoveProjectFolder(kv::ProjectFolderMove& move) {
    // With keep-paths set the path is the author's own and was never pointed at the project's
    // copy, so a moved project folder does not affect it.
    if (!m_bKeepPaths) {
        move.Media(m_strFileName);
    }
}
