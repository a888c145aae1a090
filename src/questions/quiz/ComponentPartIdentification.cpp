/*
 * Keeps a picture question's target rectangles and settings, and copies its picture into the
 * project when the question is stored. While a panel of the matching kind is open, sizes and
 * published target positions come from it; without one, the stored rectangles are used and the
 * sizes are 0. Storing saves the picture first, because that step settles the name, the width
 * ratio and the path that the rest of the store uses. Loading branches on the record's version,
 * since older records hold fewer fields and a different form of picture path.
 */
#include "questions/quiz/ComponentPartIdentification.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/pictures/PictureCopies.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "questions/quiz/PartIdentificationPanel.h"
#include "shell/FileNames.h"
#include "shell/ImageFiles.h"

namespace {
// The first record versions with, in turn, the full list of targets, the highlight colour, and the
// picture stored as a bare file name. Changing one of them misreads existing records.
constexpr int kTargetsVersion = 10000026;
constexpr int kHighlightVersion = 10000028;
constexpr int kBareNameVersion = 10000063;
} // namespace

IMPLEMENT_DYNAMIC(CComponentPartIdentification, CComponentQuizQuestion)

CComponentPartIdentification::CComponentPartIdentification() : CComponentPartIdentification(nullptr) {}

CComponentPartIdentification::CComponentPartIdentification(CScrollViewEx* parentView)
    : CComponentQuizQuestion(kv::kPartIdentification, parentView) {}

// An index outside 0 to kMaxTargets - 1 is ignored. The rectangle goes into the stored fields
// only; the panel is not told.
void CComponentPartIdentification::SetTargetRect(int left, int top, int right, int bottom, int index) {
    if (index >= 0 && index < kv::kMaxTargets) {
        m_targets[index] = RECT{left, top, right, bottom};
    }
}

// Null both when there is no panel and when the panel is of another kind, so each caller tests the
// result before using it.
kv::PartIdentificationPanel* CComponentPartIdentification::PartPanel() const {
    return dynamic_cast<kv::PartIdentificationPanel*>(m_pPanel.get());
}

void CComponentPartIdentification::GetTargetRect(RECT& out, int index) {
    // A bad index leaves the caller's rectangle as it was, so it should be set beforehand.
    if (index < 0 || index >= kv::kMaxTargets) {
        return;
    }
    if (kv::PartIdentificationPanel* panel = PartPanel()) {
        panel->GetTargetRect(out, index);
        return;
    }
    out = m_targets[index];
}

int CComponentPartIdentification::GetImageWidth() {
    kv::PartIdentificationPanel* panel = PartPanel();
    return panel ? panel->GetImageWidth() : 0;
}

int CComponentPartIdentification::GetImageHeight() {
    kv::PartIdentificationPanel* panel = PartPanel();
    return panel ? panel->GetImageHeight() : 0;
}

void CComponentPartIdentification::SyncTargetRects() {
    if (kv::PartIdentificationPanel* panel = PartPanel()) {
        panel->SyncTargetRects();
    }
}

void CComponentPartIdentification::SetReduceToFit(BOOL on) {
    m_bReduceToFit = on;
    if (kv::PartIdentificationPanel* panel = PartPanel()) {
        panel->SetReduceToFit(on);
    }
}

void CComponentPartIdentification::SetImageFile(const CString& path) {
    m_strImageFile = path;
    kv::PartIdentificationPanel* panel = PartPanel();
    // An empty path changes the field only; the panel is not asked to show anything.
    if (panel && !path.IsEmpty()) {
        panel->ShowPictureFile(path);
    }
}

BOOL CComponentPartIdentification::CheckComplete() {
    UpdateData(TRUE);
    // TrimRight changes the string it is called on, so it works on a copy. A path of nothing but
    // spaces counts as no picture; whether the file exists is not checked.
    CString file = m_strImageFile;
    return file.TrimRight(u' ').IsEmpty() ? FALSE : TRUE;
}

void CComponentPartIdentification::Validate() {
    SetValid(CheckComplete(), TRUE);
}

CString CComponentPartIdentification::StorePicture(CArchive& ar, bool& copied) {
    copied = false;
    // The ratio starts again at 1 on each store, so an early return or a picture kept at its own
    // size does not carry over the ratio of an earlier store.
    m_fWidthRatio = 1.0F;
    if (m_strImageFile.IsEmpty()) {
        return CString();
    }
    CString name = kv::FileNameOf(m_strImageFile);
    CxImage picture;
    // A picture that cannot be loaded still has its name stored, with copied left false, so the
    // question keeps pointing at the original file.
    if (!kv::LoadPictureFile(picture, m_strImageFile)) {
        return name;
    }
    DWORD format = static_cast<DWORD>(kv::GetImageFileType(name));
    // Bitmaps are published as PNG: both the name and the format change, so photo.bmp is saved as
    // photo.png. The three letters cut off are the extension.
    if (format == CXIMAGE_FORMAT_BMP) {
        name = name.Left(name.GetLength() - 3) + u"png";
        format = CXIMAGE_FORMAT_PNG;
    }
    kv::StripSpecialChars(name);
    const CString root = GetMediaRoot(ar);
    const CString target = kv::PathJoin(root, u"Images/Questions/" + name);
    kv::EnsureFolderOf(target);
    // A format the toolkit cannot write leaves the author's picture in place.
    if (format == 0 || !kv::SavePictureCopy(picture, m_strImageFile, true, target, format)) {
        return name;
    }
    m_strStoredCopy = target;
    if (m_bReduceToFit) {
        // The picture as the panel shows it reduced; without a panel at its own size.
        const CString resized = kv::PathJoin(root, u"Images/Questions/Resized/" + name);
        kv::EnsureFolderOf(resized);
        const int shownWidth = GetImageWidth();
        const int shownHeight = GetImageHeight();
        bool saved = false;
        if (shownWidth > 0 && shownHeight > 0) {
            // Original width over shown width: a picture 800 pixels wide and shown at 400 gives
            // 2.0. The test above keeps the divisor from being zero.
            m_fWidthRatio = static_cast<float>(picture.GetWidth()) / static_cast<float>(shownWidth);
            saved = kv::SaveResizedCopy(picture, shownWidth, shownHeight, IM_LANCZOS, resized, format, true,
                                        m_strImageFile);
        } else {
            saved = kv::SavePictureCopy(picture, m_strImageFile, true, resized, format);
        }
        // If the reduced copy fails, the full-size copy saved before remains the stored one, and
        // the store still counts as copied.
        if (saved) {
            m_strStoredCopy = resized;
        }
    }
    copied = true;
    return name;
}

void CComponentPartIdentification::LoadPicture(CArchive& ar) {
    CString name;
    ar >> name;
    // Older records hold the path itself, which is taken as it stands. Later ones hold only the
    // file name, which is joined to the media root in use now, so the project can lie in another
    // folder than when it was stored.
    if (m_nVersionRead < kBareNameVersion) {
        m_strImageFile = name;
    } else if (!name.IsEmpty()) {
        m_strImageFile = kv::JoinBareName(GetMediaRoot(ar), u"Images/Questions", name);
    } else {
        m_strImageFile.Empty();
    }
}

CComponentBase* CComponentPartIdentification::Clone(BOOL /*samePosition*/) {
    UpdateData(TRUE);
    auto* copy = new CComponentPartIdentification(m_pParentView);
    CopyBaseTo(copy);
    copy->m_nTargetCount = m_nTargetCount;
    copy->m_nTargetsToMatch = m_nTargetsToMatch;
    copy->m_bReduceToFit = m_bReduceToFit;
    copy->m_crHighlight = m_crHighlight;
    copy->m_strImageFile = m_strImageFile;
    copy->m_strQuestion = m_strQuestion;
    std::copy(std::begin(m_targets), std::end(m_targets), copy->m_targets);
    copy->m_strCorrectFeedback = m_strCorrectFeedback;
    copy->m_strWrongFeedback = m_strWrongFeedback;
    copy->m_fWidthRatio = m_fWidthRatio;
    return FinishClone(copy);
}

void CComponentPartIdentification::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        bool copied = false;
        // This has to come before the fields are written: it sets the width ratio stored below and
        // returns the name, which may differ from that of the chosen file.
        const CString name = StorePicture(ar, copied);
        StoreFrame(ar);
        ar << m_strQuestion << name;
        // From here on the question uses the project's copy, which is the reduced one if that was
        // saved. With m_bKeepPaths set, or when nothing was copied, the chosen path stays.
        if (copied && !m_bKeepPaths) {
            m_strImageFile = m_strStoredCopy;
        }
        ar << m_fWidthRatio;
        for (const RECT& target : m_targets) {
            ar << target;
        }
        ar << static_cast<unsigned>(m_nTargetCount) << static_cast<unsigned>(m_nTargetsToMatch);
        kv::StoreFlag(ar, m_bReduceToFit);
        ar << m_strCorrectFeedback << m_strWrongFeedback;
        ar << static_cast<unsigned>(m_crHighlight);
        kv::StoreFlag(ar, m_bNonAssessable);
        StoreSoundSettings(ar);
        EndStore();
        return;
    }
    LoadRect(ar, false);
    ar >> m_strQuestion;
    LoadPicture(ar);
    // The stored copy belongs to a store made by this object, so a load forgets it.
    m_strStoredCopy.Empty();
    if (m_nVersionRead >= kTargetsVersion) {
        ar >> m_fWidthRatio;
        for (RECT& target : m_targets) {
            ar >> target;
        }
        unsigned count = 0, match = 0;
        ar >> count >> match;
        SetTargetCount(static_cast<int>(count));
        m_nTargetsToMatch = static_cast<int>(match);
        m_bReduceToFit = kv::LoadFlag(ar);
        // The flag is read first and then overruled, because skipping the read would shift every
        // field after it.
        if (m_nVersionRead < kBareNameVersion) {
            m_bReduceToFit = FALSE;
        }
    } else {
        // The oldest records hold a single rectangle with no ratio, counts or flag. The other
        // targets are cleared so that nothing from before the load remains in them.
        ar >> m_targets[0];
        for (int i = 1; i < kv::kMaxTargets; ++i) {
            m_targets[i] = RECT{0, 0, 0, 0};
        }
        SetTargetCount(1);
        m_nTargetsToMatch = 1;
        m_bReduceToFit = FALSE;
    }
    ar >> m_strCorrectFeedback >> m_strWrongFeedback;
    // Without a stored colour the field is left alone, which in a new component means red.
    if (m_nVersionRead >= kHighlightVersion) {
        unsigned colour = 0;
        ar >> colour;
        m_crHighlight = colour;
    }
    if (m_nVersionRead >= kv::kNonAssessableVersion) {
        m_bNonAssessable = kv::LoadFlag(ar);
    }
    if (m_nVersionRead >= kv::kQuestionSoundsVersion) {
        LoadSoundSettings(ar);
    }
    EndLoad();
}

void CComponentPartIdentification::DumpFields(kv::FieldDump& out) {
    out.Field("question text", m_strQuestion);
    out.Field("picture", kv::FileNameOf(m_strImageFile));
    out.Field("width ratio", static_cast<double>(m_fWidthRatio));
    for (int i = 0; i < kv::kMaxTargets; ++i) {
        const std::string name = "target " + std::to_string(i + 1);
        out.Field(name.c_str(), m_targets[i]);
    }
    out.Field("target count", m_nTargetCount);
    out.Field("targets to match", m_nTargetsToMatch);
    out.Flag("reduce to fit", m_bReduceToFit != 0);
    out.Field("correct feedback", m_strCorrectFeedback);
    out.Field("wrong feedback", m_strWrongFeedback);
    out.Colour("highlight colour", m_crHighlight);
    out.Flag("non-assessable", m_bNonAssessable != 0);
    DumpSoundSettings(out);
}

void CComponentPartIdentification::MoveProjectFolder(kv::ProjectFolderMove& move) {
    CComponentQuizQuestion::MoveProjectFolder(move);
    if (m_strImageFile.IsEmpty()) {
        return;
    }
    // A picture reduced to fit is reduced again from its reduced copy.
    if (m_bReduceToFit) {
        // The move is refused as a whole, so neither path is handed over.
        move.Refuse();
        return;
    }
    if (!m_bKeepPaths) {
        move.Media(m_strImageFile);
    }
    // The stored copy is handed over even when m_bKeepPaths holds back the chosen path.
    move.Media(m_strStoredCopy);
}
