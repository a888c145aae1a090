/*
 * Handles a video object with a poster picture and player settings: it is stored, loaded, dumped
 * and written as HTML from flv.txt. Storing has side effects, as StorePosterImage writes the
 * poster to Images, adds copies at the object's size and may point m_strPoster at the stored
 * picture. The archive gets the poster's bare name, and loading builds a path from it again.
 * Colours, volume and the other settings pass through unchanged, without a range check.
 */
#include "objects/media/ComponentFlashVideo.h"
#include "objects/FailedCopies.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/SnippetTemplate.h"
#include "objects/media/ImageCopies.h"
#include "objects/media/MediaFiles.h"
#include "objects/media/SnippetText.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/image/CxImage.h"
#include "shell/FileNames.h"
#include "shell/ImageFiles.h"
using kv::FileNameOf;
using kv::PathFileTitle;
using kv::PathJoin;
using kv::StripSpecialChars;

CComponentFlashVideo::CComponentFlashVideo() : CComponentFlashVideo(nullptr) {}

CComponentFlashVideo::CComponentFlashVideo(CScrollViewEx* view) : CComponentVideo(view, kv::kFlashVideo) {}

CComponentBase* CComponentFlashVideo::Clone(BOOL samePosition) {
    auto* copy = new CComponentFlashVideo(m_pParentView);
    PlaceCopy(copy, samePosition);
    CopyVideoFields(copy);
    // This comes last, once the copied fields are in place, as it does after loading.
    copy->UpdateData(FALSE);
    return copy;
}

// Returns the name to put in the archive, empty when there is no poster. The name comes back even
// if the picture could not be saved, so the archive keeps its full set of fields.
CString CComponentFlashVideo::StorePosterImage(CArchive& ar) {
    if (m_strPoster.IsEmpty()) {
        return CString();
    }
    const bool jpeg = kv::GetImageFileType(m_strPoster) == 3;
    const DWORD format = jpeg ? CXIMAGE_FORMAT_JPG : CXIMAGE_FORMAT_PNG;
    // The extension follows the format chosen above, not the source file: a type other than 3 ends
    // in ".png". Special characters are stripped before the target path is built, so the stored
    // name and the file on disk agree.
    CString name = PathFileTitle(FileNameOf(m_strPoster)) + (jpeg ? u".jpg" : u".png");
    StripSpecialChars(name);
    const CString images = PathJoin(GetMediaRoot(ar), u"Images");
    const CString target = PathJoin(images, name);

    CxImage poster;
    const bool loaded = poster.Load(m_strPoster, format);
    bool saved = false;
    if (loaded) {
        // The poster already in Images is not encoded again: a re-store leaves it as it is.
        saved = kv::media::IsSameFile(m_strPoster, target) ||
                kv::media::SaveImageIfChanged(poster, target, format);
    }
    // A poster that could not be loaded counts as not saved too. The failure is reported, no
    // resized copies are made and m_strPoster keeps its old path.
    if (!saved) {
        kv::ReportFailedCopy(m_strPoster, target);
        return name;
    }
    // The copy takes the object's present width and height, so a store after resizing the object
    // produces a different picture under the same name.
    const CxImage fitted = kv::media::ResampledCopy(poster, m_rect.Width(), m_rect.Height());
    kv::media::SaveImageIfChanged(fitted, PathJoin(PathJoin(images, u"Resized"), name), format);
    // The KV folder gets a copy only for posters stored as PNG; a JPEG has just the one in
    // Resized.
    if (!jpeg) {
        kv::media::SaveImageIfChanged(fitted, PathJoin(PathJoin(images, u"KV"), name), format);
    }
    // Changed only after the picture is in Images. On the next store IsSameFile then finds source
    // and target equal and skips the encoding.
    if (!m_bKeepPaths) {
        m_strPoster = target;
    }
    return name;
}

void CComponentFlashVideo::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << static_cast<unsigned>(m_bAutostart);
        // StoreMediaFile and StorePosterImage work on files as well as returning names. Separate
        // statements keep their order plain: the media name precedes the poster name, as the load
        // branch expects.
        ar << StoreMediaFile(ar, false);
        ar << StorePosterImage(ar);
        ar << m_nVolume << static_cast<unsigned>(m_bSoundEffects) << static_cast<unsigned>(m_bMiddleButton)
           << static_cast<unsigned>(m_bAutoHide) << m_nFlashVersion << static_cast<unsigned>(m_bgColour)
           << static_cast<unsigned>(m_barColour) << static_cast<unsigned>(m_barShadowColour)
           << static_cast<unsigned>(m_volumeBarColour) << static_cast<unsigned>(m_bAllowFullScreen)
           << static_cast<unsigned>(m_bUseDefaultColours);
        return;
    }
    LoadRect(ar, true);
    // Reads one unsigned value. Flags and colours are filled through it too, matching the casts to
    // unsigned in the store branch.
    auto u32 = [&ar]() {
        unsigned v = 0;
        ar >> v;
        return v;
    };
    m_bAutostart = u32();
    CString name;
    CString poster;
    ar >> name >> poster;
    m_strFileName = LoadedMediaPath(ar, name);
    // The poster is looked for under Images, the folder StorePosterImage writes to.
    m_strPoster = kv::media::StoredMediaPath(GetMediaRoot(ar), u"Images", poster);
    m_nVolume = u32();
    m_bSoundEffects = u32();
    m_bMiddleButton = u32();
    m_bAutoHide = u32();
    m_nFlashVersion = u32();
    m_bgColour = u32();
    m_barColour = u32();
    m_barShadowColour = u32();
    m_volumeBarColour = u32();
    m_bAllowFullScreen = u32();
    m_bUseDefaultColours = u32();
    UpdateData(FALSE);
}

void CComponentFlashVideo::DumpFields(kv::FieldDump& out) {
    out.Flag("autostart", m_bAutostart);
    // Only the file name is dumped, so the folder a project lies in does not show up as a
    // difference.
    out.Field("media file", FileNameOf(m_strFileName));
    out.Field("poster picture", FileNameOf(m_strPoster));
    out.Field("volume", m_nVolume);
    out.Flag("sound effects", m_bSoundEffects);
    out.Flag("middle button", m_bMiddleButton);
    out.Flag("auto-hide navigation", m_bAutoHide);
    out.Field("flash version", m_nFlashVersion);
    out.Colour("background colour", m_bgColour);
    out.Colour("progress bar colour", m_barColour);
    out.Colour("progress bar shadow colour", m_barShadowColour);
    out.Colour("volume bar colour", m_volumeBarColour);
    out.Flag("allow full screen", m_bAllowFullScreen);
    out.Flag("use default colours", m_bUseDefaultColours);
}

void CComponentFlashVideo::GenerateHTML(CString& out) {
    CString text;
    // On failure the user has already seen the message and any live SnippetFailures has recorded
    // it; out keeps its former text.
    if (!kv::ReadSnippetTemplate(kv::media::MediaTemplatePath(u"Media/flv.txt"), "CComponentFlashVideo",
                                 text)) {
        return;
    }
    // Without a poster the snippet names x.gif, so the placeholder is never filled with an empty
    // name.
    const CString image = m_strPoster.IsEmpty() ? CString(u"x.gif") : FileNameOf(m_strPoster);
    kv::ReplaceRectPlaceholders(text, m_rect);
    text.Replace(u"<~flv~>", kv::PercentEncodeComponent(FileNameOf(m_strFileName)));
    text.Replace(u"<~bgColour~>", kv::media::HexColour(m_bgColour));
    text.Replace(u"<~barColor~>", kv::media::HexColour(m_barColour));
    text.Replace(u"<~barShadowColor~>", kv::media::HexColour(m_barShadowColour));
    text.Replace(u"<~soundBarColor~>", kv::media::HexColour(m_volumeBarColour));
    text.Replace(u"<~ver~>", CString::Formatted(u"%u", m_nFlashVersion));
    text.Replace(u"<~image~>", kv::PercentEncodeComponent(image));
    text.Replace(u"<~volume~>", CString::Formatted(u"%u", m_nVolume));
    // Any non-zero flag counts as on here, unlike the test for exactly 1 in CComponentAudio.
    text.Replace(u"<~autoStart~>", kv::media::TrueFalse(m_bAutostart != 0));
    text.Replace(u"<~playSounds~>", kv::media::TrueFalse(m_bSoundEffects != 0));
    text.Replace(u"<~allowFullScreen~>", kv::media::TrueFalse(m_bAllowFullScreen != 0));
    text.Replace(u"<~autoHide~>", kv::media::TrueFalse(m_bAutoHide != 0));
    // The sense is reversed: the placeholder asks whether to disable the button, while the member
    // says whether it is on.
    text.Replace(u"<~disableMiddleButton~>", m_bMiddleButton != 0 ? u"false" : u"true");
    // Packs the top left corner into one number, left in the low 16 bits and top above it: left 36
    // and top 92 give 92 x 65536 + 36 = 6029348. Objects at different corners get different
    // numbers as long as both values lie within 0 to 65535.
    const unsigned num = static_cast<unsigned>(m_rect.left) | (static_cast<unsigned>(m_rect.top) << 16);
    text.Replace(u"<~num~>", CString::Formatted(u"%u", num));
    out = text;
}

// The base class deals with its own media first, then the poster follows under the same
// m_bKeepPaths rule that StorePosterImage applies. An empty poster path is passed over by Media
// and does not refuse the move.
void CComponentFlashVideo::MoveProjectFolder(kv::ProjectFolderMove& move) {
    CComponentVideo::MoveProjectFolder(move);
    if (!m_bKeepPaths) {
        move.Media(m_strPoster);
    }
}
