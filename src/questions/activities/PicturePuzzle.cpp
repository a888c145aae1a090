/*
 * Holds the settings of a one-picture puzzle and makes the fitted copy of the picture that the
 * player shows. Storing does more than write: it calls CopyPicture, records the resulting name and
 * may point m_strPicture at the copy. The path of that copy, m_strPublishedPicture, is set by
 * storing or loading, and ReplacePlaceholders takes the picture's title from it, so one of the two
 * has to come first. The instruction and the Clue button together decide the layout, which affects
 * both the template and the picture's size.
 */
#include "questions/activities/PicturePuzzle.h"

#include "objects/ComponentScreen.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "questions/activities/ActivityPictures.h"
#include "questions/activities/ActivityRecords.h"
#include "questions/activities/ActivityText.h"

IMPLEMENT_DYNAMIC(CComponentPicturePuzzle, CComponentActivity)

CComponentPicturePuzzle::CComponentPicturePuzzle(int typeCode, CScrollViewEx* parentView, int pieces)
    : CComponentActivity(typeCode, parentView), m_nPiecesAcross(pieces), m_nPiecesDown(pieces) {}

bool CComponentPicturePuzzle::IsPuzzlePictureFile(const CString& file) {
    const CString ext = kv::PathExtension(kv::PathToSlashes(file));
    return ext.CompareNoCase(u".jpg") == 0 || ext.CompareNoCase(u".jpeg") == 0;
}

BOOL CComponentPicturePuzzle::CheckState(BOOL instructionShown, const CString& instruction,
                                         const CString& picture) {
    if (instructionShown && instruction.IsEmpty()) {
        return FALSE;
    }
    return picture.IsEmpty() ? FALSE : TRUE;
}

void CComponentPicturePuzzle::UpdateData(BOOL fromPanel) {
    if (ExchangeWithPanel(fromPanel)) {
        return;
    }
    // With no panel handling the exchange the members are the data, so TRUE has nothing to fetch
    // and FALSE just renews the validity.
    if (!fromPanel) {
        SetValid(CheckState(m_bInstruction, m_strInstruction, m_strPicture), FALSE);
    }
}

CString CComponentPicturePuzzle::ChooseTemplate(const char16_t* base) const {
    // With the base "sliding", a shown instruction gives "sliding2.txt" and a hidden one
    // "sliding.txt".
    return CString(base) + (UsesSecondLayout() ? u"2.txt" : u".txt");
}

// The published path is not carried over; the copy gets its own when it is stored or loaded.
void CComponentPicturePuzzle::CopySettingsTo(CComponentPicturePuzzle* copy) const {
    copy->m_bValid = m_bValid;
    copy->m_bInstruction = m_bInstruction;
    copy->m_bSound = m_bSound;
    copy->m_bPreview = m_bPreview;
    copy->m_strInstruction = m_strInstruction;
    copy->m_strPicture = m_strPicture;
    copy->m_nPiecesAcross = m_nPiecesAcross;
    copy->m_nPiecesDown = m_nPiecesDown;
}

CString CComponentPicturePuzzle::CopyPicture(const CString& mediaRoot, BOOL alsoResized) {
    if (m_strPicture.IsEmpty()) {
        return CString();
    }
    CxImage picture;
    if (!kv::LoadActivityPicture(picture, m_strPicture)) {
        return CString();
    }
    const CString folder = kv::ActivitiesFolder(mediaRoot);
    // The outline key makes the file name specific to the screen; an object not on a page has an
    // empty one.
    const CString outline = m_pPage != nullptr ? m_pPage->GetOutlineKey() : CString();
    const CString name = kv::ActivityCopyName(m_strPicture, CopyWord(), outline, 0);
    // The height available depends on the layout, so showing or hiding the instruction can change
    // the size of the copy made at the next store.
    const CSize fitted =
        kv::FitActivityPicture(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()),
                               kv::ActivityAvailableHeight(UsesSecondLayout() != 0));
    if (!kv::WriteActivityCopy(picture, fitted.cx, fitted.cy, m_strPicture, folder, name)) {
        return CString();
    }
    if (alsoResized) {
        kv::WriteActivityCopy(picture, fitted.cx, fitted.cy, m_strPicture,
                              kv::ResizedActivitiesFolder(mediaRoot), name);
    }
    return name;
}

void CComponentPicturePuzzle::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreActivityFrame(ar);
        kv::StoreNumber(ar, m_bInstruction);
        // A kind without a Clue button writes nothing here, and LoadClue likewise reads nothing,
        // so the two overrides must match for the later fields to line up.
        StoreClue(ar);
        kv::StoreNumber(ar, m_bPreview);
        ar << m_strInstruction;
        const CString root = GetMediaRoot(ar);
        // The copy has to be made before the name is written, because the name recorded depends on
        // whether it succeeded.
        const CString name = CopyPicture(root, TRUE);
        ar << kv::RecordedPictureName(m_strPicture, name);
        m_strPublishedPicture = name.IsEmpty() ? CString() : kv::PathJoin(kv::ActivitiesFolder(root), name);
        // Unless paths are to be kept, the object now uses the project's copy as its picture.
        // After a failed copy the name is empty and the chosen path stays.
        if (!m_bKeepPaths && !name.IsEmpty()) {
            m_strPicture = m_strPublishedPicture;
        }
        kv::StoreNumber(ar, m_bSound);
        kv::StoreNumber(ar, m_nPiecesAcross);
        kv::StoreNumber(ar, m_nPiecesDown);
        // Runs last because m_strPicture may have changed above, and the panel or the validity has
        // to follow it.
        UpdateData(FALSE);
        return;
    }
    LoadActivityFrame(ar);
    m_bInstruction = kv::LoadNumber(ar);
    LoadClue(ar);
    m_bPreview = kv::LoadNumber(ar);
    ar >> m_strInstruction;
    CString name;
    ar >> name;
    m_strPicture = kv::LoadedPicturePath(GetMediaRoot(ar), name);
    // A bare name is the project's fitted copy, which the publisher copies beside the player.
    m_strPublishedPicture = kv::IsBareFileName(name) ? m_strPicture : CString();
    m_bSound = kv::LoadNumber(ar);
    m_nPiecesAcross = kv::LoadNumber(ar);
    m_nPiecesDown = kv::LoadNumber(ar);
    EndLoad();
}

void CComponentPicturePuzzle::DumpFields(kv::FieldDump& out) {
    out.Flag("instruction shown", m_bInstruction != 0);
    if (HasClueField()) {
        out.Flag("clue button", ClueShown() != 0);
    }
    out.Flag("preview shown", m_bPreview != 0);
    out.Field("instruction", m_strInstruction);
    out.Field("picture", m_strPicture);
    out.Flag("sound effects", m_bSound != 0);
    out.Field("pieces across", m_nPiecesAcross);
    out.Field("pieces down", m_nPiecesDown);
}

void CComponentPicturePuzzle::ReplacePlaceholders(CString& text) {
    ReplaceAreaPlaceholders(text);
    CString data = kv::FileTitleOf(m_strPublishedPicture);
    // The placeholder gets the title in lower case: a copy named "Cat_Sliding_7.jpg" gives
    // "cat_sliding_7". Before any copy is known the title is empty.
    data.MakeLower();
    text.Replace(u"<~data~>", data);
    text.Replace(u"<~sfx~>", kv::OnOff(m_bSound));
    if (HasClueField()) {
        text.Replace(u"<~clue~>", kv::OnOff(ClueShown()));
    }
    text.Replace(u"<~prev~>", kv::OnOff(m_bPreview));
    // The vertical count is the pieces down and the horizontal one the pieces across; swapping
    // them would show only in grids that are not square.
    text.Replace(u"<~vres~>", CString::Formatted(u"%d", m_nPiecesDown));
    text.Replace(u"<~hres~>", CString::Formatted(u"%d", m_nPiecesAcross));
    // A hidden instruction keeps its text in the member but goes out empty.
    text.Replace(u"<~inst~>", kv::EncodeInstruction(m_bInstruction ? m_strInstruction : CString()));
    text.Replace(u"<~num~>", UsesSecondLayout() ? u"2" : u"");
}

// The copy's name is made from the picture's and the screen's: a store makes it again.
void CComponentPicturePuzzle::MoveProjectFolder(kv::ProjectFolderMove& move) {
    // A puzzle without any picture has no name that depends on the folder, so it lets the move go
    // ahead.
    if (!m_strPicture.IsEmpty() || !m_strPublishedPicture.IsEmpty()) {
        move.Refuse();
    }
}
