/*
 * Holds the left and right items of a matching question, each with a text, a picture file or both,
 * in arrays where one index ties a left item to its right partner. Storing does more than fill the
 * record: for each item with a picture it also tries to write a large and a small PNG copy into
 * the project's Images/Questions folder. HasLeft and HasRight read the arrays as they stand, so
 * CheckComplete pulls the panel before it calls them. The array setters push to the panel after
 * the change, and both Clone and loading go through them, whereas StoreItems leaves the panel
 * alone.
 */
#include "questions/quiz/ComponentMatchPairs.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/pictures/PictureCopies.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "questions/quiz/QuestionText.h"

#include <string>

namespace kv {
namespace {
// Length in pixels of the longer side of the large copy; the other side follows from the picture's
// proportions.
constexpr int kLargeSide = 186;
// The small copy is always a square of this side, whatever the proportions of the picture.
constexpr int kSmallSide = 40;
// Records below this version hold neither picture files nor the zoom flag, so loading must skip
// both.
constexpr int kPictureFilesVersion = 10000024;

// An index outside the range falls back to item 0, so the text getters never read past the arrays.
int ItemIndex(int index) {
    return index >= 0 && index < kPairCount ? index : 0;
}
} // namespace

// Scales the longer side to kLargeSide and cuts the other to a whole number: 400 x 200 gives 186 x
// 93, and 100 x 400 gives 46 x 186, from 46.5. Smaller pictures are enlarged, so 50 x 50 gives 186
// x 186. The first test also keeps a zero side out of the divisions.
CSize LargeItemPictureSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return CSize(0, 0);
    }
    if (width <= height) {
        return CSize(static_cast<int>(static_cast<float>(width) / static_cast<float>(height) * kLargeSide),
                     kLargeSide);
    }
    return CSize(kLargeSide,
                 static_cast<int>(static_cast<float>(height) / static_cast<float>(width) * kLargeSide));
}
} // namespace kv

IMPLEMENT_DYNAMIC(CComponentMatchPairs, CComponentQuizQuestion)

CComponentMatchPairs::CComponentMatchPairs() : CComponentMatchPairs(nullptr) {}

CComponentMatchPairs::CComponentMatchPairs(CScrollViewEx* parentView)
    : CComponentQuizQuestion(kv::kMatchPairs, parentView) {}

// As in the other array setters, the caller must supply kPairCount strings. The push at the end
// keeps a later pull from bringing the panel's old items back over the new ones.
void CComponentMatchPairs::SetLeftTexts(const CString* texts) {
    std::copy(texts, texts + kv::kPairCount, m_strLeftTexts);
    UpdateData(FALSE);
}

void CComponentMatchPairs::SetRightTexts(const CString* texts) {
    std::copy(texts, texts + kv::kPairCount, m_strRightTexts);
    UpdateData(FALSE);
}

// Returns the item without its formatting, while the array keeps the text as stored.
void CComponentMatchPairs::GetLeftText(CString& out, int index) {
    UpdateData(TRUE);
    out = kv::QuestionPlainText(m_strLeftTexts[kv::ItemIndex(index)]);
}

void CComponentMatchPairs::GetRightText(CString& out, int index) {
    UpdateData(TRUE);
    out = kv::QuestionPlainText(m_strRightTexts[kv::ItemIndex(index)]);
}

void CComponentMatchPairs::SetLeftImages(const CString* files) {
    std::copy(files, files + kv::kPairCount, m_strLeftImages);
    UpdateData(FALSE);
}

void CComponentMatchPairs::SetRightImages(const CString* files) {
    std::copy(files, files + kv::kPairCount, m_strRightImages);
    UpdateData(FALSE);
}

// Replaces all four arrays at once and makes no UpdateData call, unlike the single setters.
void CComponentMatchPairs::StoreItems(const CString* leftTexts, const CString* rightTexts,
                                      const CString* leftImages, const CString* rightImages) {
    std::copy(leftTexts, leftTexts + kv::kPairCount, m_strLeftTexts);
    std::copy(rightTexts, rightTexts + kv::kPairCount, m_strRightTexts);
    std::copy(leftImages, leftImages + kv::kPairCount, m_strLeftImages);
    std::copy(rightImages, rightImages + kv::kPairCount, m_strRightImages);
}

// Formatting alone does not count as content: the text is reduced to plain text and trimmed first,
// so an item with only blanks is empty unless it has a picture. The pair index is not checked
// here, so it must be within the range.
bool CComponentMatchPairs::HasLeft(int pair) const {
    CString text = kv::QuestionPlainText(m_strLeftTexts[pair]);
    return !text.Trim().IsEmpty() || !m_strLeftImages[pair].IsEmpty();
}

bool CComponentMatchPairs::HasRight(int pair) const {
    CString text = kv::QuestionPlainText(m_strRightTexts[pair]);
    return !text.Trim().IsEmpty() || !m_strRightImages[pair].IsEmpty();
}

// Each entry is its own position, because a left item belongs to the right item of the same index.
// Three filled left items give "0", "1", "2". Whatever the list held before is dropped.
void CComponentMatchPairs::GetAnswerLists(std::vector<CString>& out) {
    UpdateData(TRUE);
    int count = 0;
    for (int i = 0; i < kv::kPairCount; ++i) {
        count += !m_strLeftTexts[i].IsEmpty() || !m_strLeftImages[i].IsEmpty() ? 1 : 0;
    }
    out.clear();
    for (int i = 0; i < count; ++i) {
        out.push_back(CString::Formatted(u"%d", i));
    }
}

BOOL CComponentMatchPairs::CheckComplete() {
    UpdateData(TRUE);
    bool any = false;
    for (int i = 0; i < kv::kPairCount; ++i) {
        const bool left = HasLeft(i);
        const bool right = HasRight(i);
        // A pair with one side filled makes the whole question incomplete at once, while a pair
        // with both sides empty is passed over. At least one full pair is needed in the end.
        if (left != right) {
            return FALSE;
        }
        any = any || left;
    }
    return any ? TRUE : FALSE;
}

void CComponentMatchPairs::Validate() {
    SetValid(CheckComplete(), TRUE);
}

void CComponentMatchPairs::WriteItemPictureCopies(const CString& projectFolder, const CString& file,
                                                  char16_t side, int index) const {
    // A component that is on no page has no outline key, and its file names then start with the
    // side letter.
    const CString outline = m_pPage != nullptr ? m_pPage->GetOutlineKey() : CString();
    // The name joins outline key, side and index in lower case: key "A1", side L and index 2 give
    // "a1l2large.png" and "a1l2.png". The same item gets the same names at each store as long as
    // its page keeps its key.
    CString base = outline + CString(side) + CString::Formatted(u"%d", index);
    base.MakeLower();
    const CString folder = kv::PathJoin(projectFolder, u"Images/Questions");
    CxImage large;
    if (!large.Load(file) || large.GetWidth() == 0 || large.GetHeight() == 0) {
        return; // a picture that does not load gives no copies
    }
    const CSize size =
        kv::LargeItemPictureSize(static_cast<int>(large.GetWidth()), static_cast<int>(large.GetHeight()));
    const CString largePath = kv::PathJoin(folder, base + u"large.png");
    // The folder must exist before either copy is saved; the small one goes into the same folder
    // and relies on this call.
    kv::EnsureFolderOf(largePath);
    if (large.Resample2(size.cx, size.cy, IM_BILINEAR, OM_REPEAT)) {
        large.Save(largePath, CXIMAGE_FORMAT_PNG);
    }
    // The picture is loaded a second time because Resample2 has changed the first image in place.
    // The small copy is thus made from the full picture and not from the large copy.
    CxImage small;
    if (small.Load(file) && small.Resample2(kv::kSmallSide, kv::kSmallSide, IM_BILINEAR, OM_REPEAT)) {
        small.Save(kv::PathJoin(folder, base + u".png"), CXIMAGE_FORMAT_PNG);
    }
}

CComponentBase* CComponentMatchPairs::Clone(BOOL /*samePosition*/) {
    UpdateData(TRUE);
    auto* copy = new CComponentMatchPairs(m_pParentView);
    CopyBaseTo(copy);
    copy->SetQuestionText(m_strQuestion);
    // The setters push each array into the copy's panel, if it has one, while the fields assigned
    // directly below do not.
    copy->SetLeftTexts(m_strLeftTexts);
    copy->SetRightTexts(m_strRightTexts);
    copy->SetLeftImages(m_strLeftImages);
    copy->SetRightImages(m_strRightImages);
    copy->m_strCorrectFeedback = m_strCorrectFeedback;
    copy->m_strWrongFeedback = m_strWrongFeedback;
    copy->m_bZoomImages = m_bZoomImages;
    return FinishClone(copy);
}

void CComponentMatchPairs::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        // The picture copies belong beside the file being written, so the project folder is taken
        // from the archive's own path.
        const CString project = kv::ProjectFolderOf(ar.GetFilePath());
        StoreFrame(ar);
        ar << m_strQuestion;
        for (const CString& text : m_strLeftTexts) {
            ar << text;
        }
        for (int i = 0; i < kv::kPairCount; ++i) {
            // Only the copies are made here; the record gets the path of the chosen picture
            // itself. An item without a picture still stores an empty string, since loading
            // expects one entry for each.
            if (!m_strLeftImages[i].IsEmpty()) {
                WriteItemPictureCopies(project, m_strLeftImages[i], u'L', i);
            }
            ar << m_strLeftImages[i];
        }
        for (const CString& text : m_strRightTexts) {
            ar << text;
        }
        for (int i = 0; i < kv::kPairCount; ++i) {
            if (!m_strRightImages[i].IsEmpty()) {
                WriteItemPictureCopies(project, m_strRightImages[i], u'R', i);
            }
            ar << m_strRightImages[i];
        }
        ar << m_strCorrectFeedback << m_strWrongFeedback;
        kv::StoreFlag(ar, m_bZoomImages);
        kv::StoreFlag(ar, m_bNonAssessable);
        StoreSoundSettings(ar);
        EndStore();
        return;
    }
    LoadRect(ar, false);
    const bool pictures = m_nVersionRead >= kv::kPictureFilesVersion;
    ar >> m_strQuestion;
    // These two arrays serve the left side and then the right. That works because each setter
    // copies the strings into the members before the next loop overwrites them.
    CString texts[kv::kPairCount];
    CString files[kv::kPairCount];
    for (CString& text : texts) {
        ar >> text;
    }
    SetLeftTexts(texts);
    if (pictures) {
        for (CString& file : files) {
            ar >> file;
        }
        SetLeftImages(files);
    }
    for (CString& text : texts) {
        ar >> text;
    }
    SetRightTexts(texts);
    if (pictures) {
        for (CString& file : files) {
            ar >> file;
        }
        SetRightImages(files);
    }
    ar >> m_strCorrectFeedback >> m_strWrongFeedback;
    // The zoom flag arrived in the format with the pictures and shares their version test. The two
    // flags after it have thresholds of their own, and a skipped field keeps its earlier value.
    if (pictures) {
        m_bZoomImages = kv::LoadFlag(ar);
    }
    if (m_nVersionRead >= kv::kNonAssessableVersion) {
        m_bNonAssessable = kv::LoadFlag(ar);
    }
    if (m_nVersionRead >= kv::kQuestionSoundsVersion) {
        LoadSoundSettings(ar);
    }
    EndLoad();
}

void CComponentMatchPairs::DumpFields(kv::FieldDump& out) {
    // Pairs are numbered from 1 here, but from 0 in the picture file names, so "left picture 1"
    // belongs to the copies with index 0.
    auto pairName = [](const char* what, int i) { return std::string(what) + " " + std::to_string(i + 1); };
    out.Field("question text", m_strQuestion);
    for (int i = 0; i < kv::kPairCount; ++i) {
        out.Field(pairName("left text", i).c_str(), m_strLeftTexts[i]);
    }
    for (int i = 0; i < kv::kPairCount; ++i) {
        out.Field(pairName("left picture", i).c_str(), m_strLeftImages[i]);
    }
    for (int i = 0; i < kv::kPairCount; ++i) {
        out.Field(pairName("right text", i).c_str(), m_strRightTexts[i]);
    }
    for (int i = 0; i < kv::kPairCount; ++i) {
        out.Field(pairName("right picture", i).c_str(), m_strRightImages[i]);
    }
    out.Field("correct feedback", m_strCorrectFeedback);
    out.Field("wrong feedback", m_strWrongFeedback);
    out.Flag("zoom pictures", m_bZoomImages != 0);
    out.Flag("non-assessable", m_bNonAssessable != 0);
    DumpSoundSettings(out);
}
