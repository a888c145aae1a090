/*
 * Keeps one sound clip with its play options, stores and reads it in a course archive, and writes
 * its HTML from a template. Storing can also copy the sound to the Sounds folder and point
 * m_strSoundFile there, so a save may change the object. Paired buttons are two objects tied only
 * by an equal sound path, and the copying is left to the one whose m_nPlayButton is 1.
 * GenerateHTML later uses just the file name, or the playlist name for a WMA file.
 */
#include "objects/media/ComponentAudio.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/SnippetTemplate.h"
#include "objects/media/MediaFiles.h"
#include "objects/media/SnippetText.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"
#include "shell/FileNames.h"
#include "shell/Scaling.h"

using kv::FileNameOf;
using kv::PathJoin;
using kv::PathLowerFileName;

IMPLEMENT_DYNAMIC(CComponentAudio, CComponentBase)

namespace {
struct Subtype {
    const char16_t* extension;
    const char16_t* subtype;
};
constexpr Subtype kSubtypes[] = {
    {u"au", u"basic"}, {u"aif", u"x-aiff"}, {u"mid", u"mid"},
    {u"mp3", u"mpeg"}, {u"wav", u"x-wav"},  {u"wax", u"x-ms-wax"},
};

// An extension missing from the table falls back to "basic". The comparison is exact, so the
// extension has to arrive in lower case.
CString AudioSubtype(const CString& extension) {
    for (const auto& s : kSubtypes) {
        if (extension == s.extension) {
            return s.subtype;
        }
    }
    return u"basic";
}
} // namespace

CComponentAudio::CComponentAudio() : CComponentBase(kv::kAudio) {
    const float scale = kv::GetMaxScale();
    const int x = kv::ScaleX36();
    const int y = kv::ScaleY60Plus32();
    // With the scales at 1 this gives left 36, top 92, right 110 and bottom 163.
    m_rect = CRect(x, y, static_cast<int>(x + 74 * scale), static_cast<int>(y + 71 * scale));
}

CComponentAudio::CComponentAudio(CScrollViewEx* view) : CComponentAudio() {
    m_pParentView = view;
    m_editWindow.Make(this, view);
}

void CComponentAudio::Show() {
    m_editWindow.Show(TRUE);
}
void CComponentAudio::Hide() {
    m_editWindow.Show(FALSE);
}
CWnd* CComponentAudio::GetWnd() {
    return m_editWindow.Ensure();
}
void CComponentAudio::ShowProperties() {
    m_editWindow.Properties();
}

// With the controller off, or outside a page, no partner is looked for. Otherwise the result is
// the first other audio object on the page whose sound path matches, ignoring case.
CComponentBase* CComponentAudio::FindPartnerButton() const {
    if (!m_bController || GetPage() == nullptr) {
        return nullptr;
    }
    for (CComponentBase* c : GetPage()->ComponentsOfType(kv::kAudio)) {
        auto* other = dynamic_cast<CComponentAudio*>(c);
        if (other != nullptr && other != this && other->m_strSoundFile.CompareNoCase(m_strSoundFile) == 0) {
            return other;
        }
    }
    return nullptr;
}

void CComponentAudio::SetPosition(const RECT& rect, BOOL repaint) {
    const int width = m_rect.Width();
    const int height = m_rect.Height();
    // Only the left and top of rect count; its right and bottom are ignored, whatever size was
    // asked for.
    m_rect = CRect(rect.left, rect.top, rect.left + width, rect.top + height);
    // Without repaint the edit window stays where it was, and a later UpdateData(FALSE) brings it
    // to m_rect.
    if (repaint) {
        m_editWindow.Move(m_rect);
    }
}

void CComponentAudio::UpdateData(BOOL fromWindow) {
    // The window paints from the object's own values: it is moved and painted again.
    if (!fromWindow) {
        m_editWindow.Move(m_rect);
        m_editWindow.Invalidate();
    }
}

CComponentBase* CComponentAudio::Clone(BOOL samePosition) {
    auto* copy = new CComponentAudio(m_pParentView);
    PlaceCopy(copy, samePosition);
    copy->m_nPlayButton = m_nPlayButton;
    // The copy refers to the same sound file; nothing is duplicated on disk here. The equal path
    // also makes the two match in FindPartnerButton.
    copy->SetSoundFile(m_strSoundFile);
    copy->m_bAutostart = m_bAutostart;
    copy->m_bController = m_bController;
    copy->m_bLoop = m_bLoop;
    return copy;
}

// The archive holds the frame, the play value, the three flags and the bare sound name, in that
// order. Both branches must keep to it, because the values carry no tags.
void CComponentAudio::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << static_cast<unsigned>(m_nPlayButton) << static_cast<unsigned>(m_bAutostart)
           << static_cast<unsigned>(m_bController) << static_cast<unsigned>(m_bLoop);
        CString name;
        if (!m_strSoundFile.IsEmpty()) {
            const CString sounds = PathJoin(GetMediaRoot(ar), u"Sounds");
            // When m_nPlayButton is not 1, this computed name stands and no file is copied. copied
            // stays true, so the object's path still changes to the one in Sounds unless
            // m_bKeepPaths is set.
            CString target = PathLowerFileName(PathJoin(sounds, kv::media::StrippedFileName(m_strSoundFile)));
            bool copied = true;
            if (m_nPlayButton == 1) {
                const kv::media::MediaCopy copy = kv::media::CopyMediaInto(m_strSoundFile, sounds);
                target = copy.target;
                copied = copy.copied;
                const CString copyName = FileNameOf(target);
                // The playlist is written beside the copy because GenerateHTML refers to the WAX
                // name in place of the WMA one. Both get it from PlaylistName and must go on
                // agreeing.
                if (kv::media::LowerExtension(copyName) == u"wma") {
                    kv::media::WriteMediaPlaylist(sounds, kv::media::PlaylistName(copyName, u"wax"),
                                                  copyName);
                }
            }
            name = FileNameOf(target);
            // After a failed copy the object keeps its old path, though the target's name is still
            // stored.
            if (copied && !m_bKeepPaths) {
                m_strSoundFile = target;
            }
        }
        ar << name;
        return;
    }
    LoadRect(ar, true);
    unsigned play = 0;
    ar >> play;
    m_nPlayButton = static_cast<int>(play);
    // Older files hold no such flags. Reading them anyway would eat into the sound name that
    // follows, so the members keep their present values.
    if (m_nVersionRead >= 1000006) {
        unsigned a = 0, c = 0, l = 0;
        ar >> a >> c >> l;
        m_bAutostart = a, m_bController = c, m_bLoop = l;
    }
    CString name;
    ar >> name;
    m_strSoundFile = kv::media::StoredMediaPath(GetMediaRoot(ar), u"Sounds", name);
    UpdateData(FALSE);
}

void CComponentAudio::DumpFields(kv::FieldDump& out) {
    out.Field("play button", m_nPlayButton);
    out.Flag("autostart", m_bAutostart);
    out.Flag("controller", m_bController);
    out.Flag("loop", m_bLoop);
    out.Field("sound file", FileNameOf(m_strSoundFile));
}

void CComponentAudio::GenerateHTML(int number, CString& out) {
    if (m_strSoundFile.IsEmpty()) {
        return;
    }
    CString name = FileNameOf(m_strSoundFile);
    CString ext = kv::media::LowerExtension(name);
    // Both name and ext change, so a WMA clip goes through audio.txt with the type audio/x-ms-wax.
    if (ext == u"wma") {
        name = kv::media::PlaylistName(name, u"wax");
        ext = u"wax";
    }
    const char16_t* templateFile = u"audio.txt";
    if (ext == u"ra" || ext == u"rm") {
        templateFile = u"audio_realplayer.txt";
    } else if (ext == u"ogg") {
        templateFile = u"audio_ogg.txt";
    } else if (ext == u"mp3") {
        templateFile = u"audio_mp3.txt";
    }
    const CString type = (ext == u"ra" || ext == u"rm") ? CString(u"audio/x-pn-realaudio-plugin")
                                                        : u"audio/" + AudioSubtype(ext);
    CString text;
    // out is assigned only at the very end, so an unreadable template leaves it as it was.
    if (!kv::media::ReadMediaTemplate(kv::media::MediaTemplatePath(CString(u"Media/") + templateFile),
                                      u"FATAL Error:\nCould not open file\n%s", text)) {
        return;
    }
    const bool mp3 = ext == u"mp3";
    text.Replace(u"<~num~>", CString::Formatted(u"%d", number));
    text.Replace(u"<~src~>", kv::XmlEscapeAttribute(name));
    text.Replace(u"<~type~>", type);
    // Only the value 1 counts as on here; another non-zero flag read from a file gives the off
    // text.
    text.Replace(u"<~autostart~>", kv::media::OneZero(m_bAutostart == 1));
    text.Replace(u"<~autostart2~>", kv::media::TrueFalse(m_bAutostart == 1));
    text.Replace(u"<~loop~>", kv::media::OneZero(m_bLoop == 1));
    text.Replace(u"<~loop2~>", kv::media::TrueFalse(m_bLoop == 1));
    // For MP3 the options become the bare words "autoplay" and "loop", or nothing at all when off.
    if (mp3) {
        text.Replace(u"<~mp3autoplay~>", m_bAutostart == 1 ? u"autoplay" : u"");
        text.Replace(u"<~mp3loop~>", m_bLoop == 1 ? u"loop" : u"");
    }
    out = text;
}

void CComponentAudio::MoveProjectFolder(kv::ProjectFolderMove& move) {
    // With m_bKeepPaths set a store leaves the path alone, so the move does too.
    if (!m_bKeepPaths) {
        move.Media(m_strSoundFile);
    }
}
