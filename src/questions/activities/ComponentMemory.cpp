/*
 * Holds the pictures, grid and look of a memory game, copies the pictures into the project and
 * writes the XML that names the copies. Store computes the card size first, then makes the copies,
 * and records their names in the archive and their paths in the published members. GetDataFileText
 * reads those published members and the card size, so it depends on what the last store, load or
 * setter left there. The chosen pictures are kept apart from the published ones, because a picture
 * may fail to copy or its original path may have to be kept.
 */
#include "questions/activities/ComponentMemory.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/pictures/PictureCopies.h"
#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "questions/activities/ActivityPictures.h"
#include "questions/activities/ActivityRecords.h"
#include "questions/activities/ActivityText.h"
#include "shell/ImageFiles.h"
#include "shell/ProgramInfo.h"

#include <algorithm>

namespace kv {
namespace {
constexpr const char16_t* kMemoryWord = u"_Memory_";

// The extensions in the list carry their dot, and case is ignored, so ".JPG" matches ".jpg".
bool HasExtension(const CString& file, std::initializer_list<const char16_t*> extensions) {
    const CString ext = PathExtension(PathToSlashes(file));
    return std::any_of(extensions.begin(), extensions.end(),
                       [&ext](const char16_t* e) { return ext.CompareNoCase(CString(e)) == 0; });
}

// Each picture fills two tiles: 6 pictures in 4 columns make 12 tiles and 3 full rows, while 5
// make 10 and leave 2 over. The columns test must stay ahead of the remainder, which would
// otherwise divide by zero.
bool GridIsComplete(int pictureCount, int columns) {
    return pictureCount > 0 && columns >= 1 && (2LL * pictureCount) % columns == 0;
}

CString LowerFileName(const CString& path) {
    CString name = FileNameOf(path);
    name.MakeLower();
    return name;
}
} // namespace

CString MemoryCardBackName(int tileColour) {
    static const char16_t* const kBacks[kMemoryTileColours] = {u"front_blue.jpg", u"front_green.jpg",
                                                               u"front_grey.jpg", u"front_red.jpg"};
    return kBacks[tileColour >= 0 && tileColour < kMemoryTileColours ? tileColour : 0];
}

int MemoryCardSize(int pictureCount, int columns, bool instructionShown) {
    const long long cols = std::max(columns, 1);
    // Whole-number division drops a partly filled row: 8 pictures in 4 columns give 16 / 4 = 4
    // rows, 3 pictures give 6 / 4 = 1. Without pictures the outer max gives 1, so the division
    // below never meets a zero.
    const long long rows = std::max(2LL * std::max(pictureCount, 0) / cols, 1LL);
    return static_cast<int>(
        std::min(ActivityAvailableHeight(instructionShown) / rows, kActivityAreaWidth / cols));
}
} // namespace kv

IMPLEMENT_DYNAMIC(CComponentMemory, CComponentDataActivity)

CComponentMemory::CComponentMemory() : CComponentMemory(nullptr) {}

CComponentMemory::CComponentMemory(CScrollViewEx* parentView)
    : CComponentDataActivity(kv::kMemory, parentView) {}

bool CComponentMemory::IsCardPictureFile(const CString& file) {
    return kv::HasExtension(file, {u".jpg", u".jpeg", u".png", u".wmf"});
}

bool CComponentMemory::IsBackgroundFile(const CString& file) {
    return kv::HasExtension(file, {u".jpg", u".jpeg"});
}

BOOL CComponentMemory::CheckState(BOOL instructionShown, const CString& instruction, int pictureCount,
                                  int columns) {
    if (instructionShown && instruction.IsEmpty()) {
        return FALSE;
    }
    return kv::GridIsComplete(pictureCount, columns) ? TRUE : FALSE;
}

// Validity is judged on what is left after filtering. Of 6 files with one .bmp among them 5
// remain, and their 10 tiles no longer fill 4 columns.
void CComponentMemory::SetListPictures(const std::vector<CString>& files) {
    std::vector<CString> pictures;
    std::copy_if(files.begin(), files.end(), std::back_inserter(pictures), &IsCardPictureFile);
    SetPictures(std::move(pictures));
    SetValid(CheckState(m_bInstruction, m_strInstruction, GetPictureCount(), m_nColumns), TRUE);
}

// Drops empty names but checks neither file type nor validity. Until a store or load replaces it,
// the published list is the chosen files themselves.
void CComponentMemory::SetPictures(std::vector<CString> files) {
    files.erase(std::remove_if(files.begin(), files.end(), [](const CString& f) { return f.IsEmpty(); }),
                files.end());
    m_pictures = std::move(files);
    m_publishedCards = m_pictures;
}

void CComponentMemory::SetBackground(const CString& file) {
    // The entered text stays as it is when a store redirects m_strBackground to the project's
    // copy.
    m_strBackgroundEntered = file;
    m_strBackground = file;
}

void CComponentMemory::UpdateData(BOOL fromPanel) {
    if (ExchangeWithPanel(fromPanel)) {
        return;
    }
    // Without a panel there is nothing to read in, so TRUE does nothing here and FALSE refreshes
    // the validity.
    if (!fromPanel) {
        SetValid(CheckState(m_bInstruction, m_strInstruction, GetPictureCount(), m_nColumns), FALSE);
    }
}

// The copy takes over the settings but not the published paths or the card size, which its own
// store or load produces.
CComponentBase* CComponentMemory::Clone(BOOL /*samePosition*/) {
    auto* copy = new CComponentMemory(m_pParentView);
    for (const CString& picture : m_pictures) {
        if (!picture.IsEmpty()) {
            copy->m_pictures.push_back(picture);
        }
    }
    copy->m_bSound = m_bSound;
    copy->m_strBackgroundEntered = m_strBackgroundEntered;
    copy->m_bInstruction = m_bInstruction;
    copy->m_strInstruction = m_strInstruction;
    copy->m_strBackground = m_strBackground;
    copy->m_nColumns = m_nColumns;
    copy->m_nTileColour = m_nTileColour;
    // Has to come last, because the validity check reads the pictures, columns and instruction set
    // above.
    copy->UpdateData(FALSE);
    return copy;
}

CString CComponentMemory::GetTemplateName() const {
    return m_bInstruction ? u"memory2.txt" : u"memory.txt";
}

void CComponentMemory::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        Store(ar);
    } else {
        Load(ar);
    }
}

// Writes the fields in the order in which Load reads them, making the copies on the way because
// the archive records their names.
void CComponentMemory::Store(CArchive& ar) {
    StoreActivityFrame(ar);
    const CString root = GetMediaRoot(ar);
    const CString folder = kv::ActivitiesFolder(root);
    kv::StoreNumber(ar, GetPictureCount());
    ar << m_strBackgroundEntered;
    kv::StoreNumber(ar, m_bSound);
    kv::StoreNumber(ar, m_bInstruction);
    kv::StoreNumber(ar, m_nColumns);
    kv::StoreNumber(ar, m_nTileColour);
    ar << m_strInstruction;

    const CString background = CopyBackgroundPicture(root);
    ar << kv::RecordedPictureName(m_strBackground, background);
    m_strPublishedBackground = background.IsEmpty() ? CString() : kv::PathJoin(folder, background);
    // When the copy failed, the member keeps its old path, so a later store can try that picture
    // again.
    if (!m_bKeepPaths && !background.IsEmpty()) {
        m_strBackground = m_strPublishedBackground;
    }

    // Must precede the copying: CopyCardPictures and CopyCardFront both scale to m_nCardSize.
    m_nCardSize = kv::MemoryCardSize(GetPictureCount(), m_nColumns, m_bInstruction != 0);
    // An incomplete grid still gets its own-size copies, but no square cards and no card back.
    const bool squares = kv::GridIsComplete(GetPictureCount(), m_nColumns);
    const std::vector<CString> names = CopyCardPictures(root, squares);
    m_publishedCards.clear();
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        // A name is written for each picture, even when its copy failed, so the number of names
        // matches the count stored above.
        ar << kv::RecordedPictureName(m_pictures[i], names[i]);
        if (names[i].IsEmpty()) {
            continue;
        }
        m_publishedCards.push_back(kv::PathJoin(folder, names[i]));
        if (!m_bKeepPaths) {
            // From now on the picture is the project's copy, which the next store then reads as
            // its source.
            m_pictures[i] = m_publishedCards.back();
        }
    }
    if (squares) {
        CopyCardFront(root);
    }
    UpdateData(FALSE);
}

void CComponentMemory::Load(CArchive& ar) {
    LoadActivityFrame(ar);
    const CString root = GetMediaRoot(ar);
    const auto count = static_cast<unsigned int>(kv::LoadNumber(ar));
    ar >> m_strBackgroundEntered;
    m_bSound = kv::LoadNumber(ar);
    m_bInstruction = kv::LoadNumber(ar);
    m_nColumns = kv::LoadNumber(ar);
    m_nTileColour = kv::LoadNumber(ar);
    ar >> m_strInstruction;
    CString name;
    ar >> name;
    m_strBackground = kv::LoadedPicturePath(root, name);
    // The count comes from the archive, so it is checked before the old lists are cleared and the
    // loop relies on it.
    kv::CheckRowCount(ar, count, 1);
    m_pictures.clear();
    m_publishedCards.clear();
    for (unsigned int i = 0; i < count; ++i) {
        ar >> name;
        const CString picture = kv::LoadedPicturePath(root, name);
        // A name that yields no path is still read, to stay in step with the archive, but adds no
        // card. The picture count can therefore end up below the stored one, and the card size
        // follows the pictures kept.
        if (picture.IsEmpty()) {
            continue;
        }
        m_pictures.push_back(picture);
        // A bare file name marks a copy in the project; other pictures are kept but not published.
        if (kv::IsBareFileName(name)) {
            m_publishedCards.push_back(picture);
        }
    }
    // The card size the copies were made at: a course read back and published without a save
    // gives its player the cards' size.
    m_nCardSize = kv::MemoryCardSize(GetPictureCount(), m_nColumns, m_bInstruction != 0);
    EndLoad();
}

CString CComponentMemory::CopyBackgroundPicture(const CString& root) {
    if (m_strBackground.IsEmpty()) {
        return CString();
    }
    CxImage picture;
    if (!kv::LoadActivityPicture(picture, m_strBackground)) {
        return CString();
    }
    const CString outline = m_pPage != nullptr ? m_pPage->GetOutlineKey() : CString();
    // Number 0 is the background's; the cards count from 1, which keeps their numbers apart under
    // the same word and outline key.
    const CString name = kv::ActivityCopyName(m_strBackground, kv::kMemoryWord, outline, 0);
    if (!kv::WriteActivityCopy(picture, 0, 0, m_strBackground, kv::ActivitiesFolder(root), name)) {
        return CString();
    }
    // The resized copy is fitted to the height left for the activity, which depends on whether the
    // instruction is shown. The returned name depends on the own-size copy alone.
    const CSize fitted =
        kv::FitActivityPicture(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()),
                               kv::ActivityAvailableHeight(m_bInstruction != 0));
    kv::WriteActivityCopy(picture, fitted.cx, fitted.cy, m_strBackground, kv::ResizedActivitiesFolder(root),
                          name);
    return name;
}

std::vector<CString> CComponentMemory::CopyCardPictures(const CString& root, bool squares) {
    // Every card is read before any is written: a copy may replace the file another card came from.
    std::vector<CxImage> pictures(m_pictures.size());
    std::vector<bool> loaded(m_pictures.size(), false);
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        loaded[i] = kv::LoadActivityPicture(pictures[i], m_pictures[i]);
    }
    const CString outline = m_pPage != nullptr ? m_pPage->GetOutlineKey() : CString();
    const CString folder = kv::ActivitiesFolder(root);
    // Has one entry per picture, empty where no copy was made, so that Store can pair names and
    // pictures by index.
    std::vector<CString> names(m_pictures.size());
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        if (!loaded[i]) {
            continue;
        }
        // The number is the picture's place in the list, so a card that fails leaves a gap and the
        // later ones keep their numbers.
        const CString name =
            kv::ActivityCopyName(m_pictures[i], kv::kMemoryWord, outline, static_cast<int>(i + 1));
        if (!kv::WriteActivityCopy(pictures[i], 0, 0, m_pictures[i], folder, name)) {
            continue;
        }
        names[i] = name;
        CxImage square;
        // The picture keeps its proportions and black fills the rest: at card size 200, a 400 by
        // 200 picture becomes 200 by 100 inside a 200 by 200 square.
        if (squares && pictures[i].Thumbnail(m_nCardSize, m_nCardSize, RGBQUAD{0, 0, 0, 0}, &square)) {
            kv::WriteActivityCopy(square, 0, 0, m_pictures[i], kv::ResizedActivitiesFolder(root), name);
        }
    }
    return names;
}

// Writes under the name that MemoryCardBackName gives, the same one GetDataFileText puts in its
// front element. If the back picture can't be loaded, the store goes on without it.
void CComponentMemory::CopyCardFront(const CString& root) const {
    const CString name = kv::MemoryCardBackName(m_nTileColour);
    const CString source = kv::ResolveExistingPath(
        kv::PathJoin(kv::GetAppFolder(), u"source/publish/content/media/activities/memory_front/" + name));
    CxImage picture;
    if (!kv::LoadPictureFile(picture, source)) {
        return;
    }
    // The longer side becomes the card size exactly; the other keeps the proportions.
    const long long w = picture.GetWidth();
    const long long h = picture.GetHeight();
    const long long longer = std::max(w, h);
    // With card size 150, a 300 by 200 picture becomes 150 by 100. The lower limit of 1 keeps a
    // very narrow picture from being scaled to nothing.
    const int width = std::max(1, static_cast<int>(w * m_nCardSize / longer));
    const int height = std::max(1, static_cast<int>(h * m_nCardSize / longer));
    kv::WriteActivityCopy(picture, width, height, source, kv::ResizedActivitiesFolder(root), name);
}

void CComponentMemory::DumpFields(kv::FieldDump& out) {
    out.Field("picture count", GetPictureCount());
    out.Field("background as entered", m_strBackgroundEntered);
    out.Flag("sound effects", m_bSound != 0);
    out.Flag("instruction shown", m_bInstruction != 0);
    out.Field("columns", m_nColumns);
    out.Field("tile colour", m_nTileColour);
    out.Field("instruction", m_strInstruction);
    out.Field("background", m_strBackground);
    int number = 1;
    for (const CString& picture : m_pictures) {
        out.Field(("picture " + std::to_string(number++)).c_str(), picture);
    }
}

void CComponentMemory::ReplacePlaceholders(CString& text) {
    ReplaceAreaPlaceholders(text);
    text.Replace(u"<~data~>", GetDataFileTitle());
    text.Replace(u"<~sfx~>", kv::OnOff(m_bSound));
    // Runs whether or not the instruction is shown; a template without the mark is left unchanged.
    text.Replace(u"<~inst~>", kv::EncodeInstruction(m_strInstruction));
}

CString CComponentMemory::GetDataFileText() {
    CString text = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<memory>\n\t<customize>\n";
    text += CString::Formatted(u"\t\t<columns>%d</columns>\n", m_nColumns);
    text += u"\t\t<bg>\n";
    // Only the file name is taken from the published path, since the XML uses its own
    // media/activities/ folder.
    text += CString::Formatted(u"\t\t\t<img>media/activities/%s</img>\n",
                               kv::EscapeXml(kv::LowerFileName(m_strPublishedBackground)));
    text += u"\t\t</bg>\n";
    text += CString::Formatted(u"\t\t<front>media/activities/%s</front>\n",
                               kv::MemoryCardBackName(m_nTileColour));
    text += CString::Formatted(u"\t\t<cardH>%d</cardH>\n", m_nCardSize);
    text += CString::Formatted(u"\t\t<cardW>%d</cardW>\n", m_nCardSize);
    text += u"\t</customize>\n\t<cards>\n";
    // Each picture is listed once, although the grid counts two tiles for it.
    for (const CString& card : m_publishedCards) {
        text += CString::Formatted(u"\t\t<card>media/activities/%s</card>\n",
                                   kv::EscapeXml(kv::LowerFileName(card)));
    }
    return text + u"\t</cards>\n</memory>\n";
}

// The copies' names are made from the pictures' and the screen's: a store makes them again.
void CComponentMemory::MoveProjectFolder(kv::ProjectFolderMove& move) {
    // Chosen and published pictures both count, so the move is refused as soon as one of either
    // kind is present; an activity without pictures doesn't hold it up.
    bool pictures =
        !m_strBackground.IsEmpty() || !m_strPublishedBackground.IsEmpty() || !m_publishedCards.empty();
    for (const CString& picture : m_pictures) {
        pictures = pictures || !picture.IsEmpty();
    }
    if (pictures) {
        move.Refuse();
    }
}
