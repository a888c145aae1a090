// CComponentMemory (type 36): pairs of matching pictures under a grid of tiles that the learner
// turns over two at a time, with a background picture, the tile colour and an instruction.
// Storing copies every picture into the project at the sizes the grid needs; the data file lists
// the copies.
#pragma once

#include "questions/activities/DataActivity.h"

#include <vector>

namespace kv {
constexpr int kMemoryTileColours = 4;
// The card back picture of a tile colour: front_blue.jpg, front_green.jpg, front_grey.jpg,
// front_red.jpg (a colour outside 0 to 3 takes the blue one).
CString MemoryCardBackName(int tileColour);
// The side of the square cards: min(available height / rows, 1004 / columns) with
// rows = 2 * pictures / columns, where columns and rows count as at least 1.
int MemoryCardSize(int pictureCount, int columns, bool instructionShown);
} // namespace kv

class CComponentMemory : public CComponentDataActivity {
    DECLARE_DYNAMIC(CComponentMemory)

public:
    CComponentMemory();
    explicit CComponentMemory(CScrollViewEx* parentView);

    // The pictures the panel's list keeps: jpg, jpeg, png or wmf files (any case).
    static bool IsCardPictureFile(const CString& file);
    // The background box takes jpg or jpeg files only.
    static bool IsBackgroundFile(const CString& file);
    // Valid when the instruction (if shown) has a text, there are pictures, and twice their number
    // fills whole rows of the columns.
    static BOOL CheckState(BOOL instructionShown, const CString& instruction, int pictureCount, int columns);

    // Keeps the list's card pictures and reports the validity.
    void SetListPictures(const std::vector<CString>& files);
    void SetPictures(std::vector<CString> files);
    const std::vector<CString>& GetPictures() const { return m_pictures; }
    int GetPictureCount() const { return static_cast<int>(m_pictures.size()); }
    const std::vector<CString>& GetPublishedCards() const { return m_publishedCards; }

    // A background chosen in the panel: both the box's text and the background picture.
    void SetBackground(const CString& file);
    const CString& GetBackgroundEntered() const { return m_strBackgroundEntered; }
    const CString& GetBackground() const { return m_strBackground; }
    const CString& GetPublishedBackground() const { return m_strPublishedBackground; }

    BOOL GetSoundOn() const { return m_bSound; }
    void SetSoundOn(BOOL on) { m_bSound = on; }
    BOOL GetInstructionShown() const { return m_bInstruction; }
    void SetInstructionShown(BOOL on) { m_bInstruction = on; }
    const CString& GetInstruction() const { return m_strInstruction; }
    void SetInstruction(const CString& text) { m_strInstruction = text; }
    int GetColumns() const { return m_nColumns; }
    void SetColumns(int columns) { m_nColumns = columns; }
    int GetTileColour() const { return m_nTileColour; }
    void SetTileColour(int colour) { m_nTileColour = colour; }
    // The card size the last store computed (0 before it).
    int GetCardSize() const { return m_nCardSize; }

    void UpdateData(BOOL fromPanel) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;
    void ReplacePlaceholders(CString& text) override;

    CString GetDataFileSuffix() const override { return u"_memory.xml"; }
    // The XML the player reads: columns, background, card back, card size and the cards.
    CString GetDataFileText() override;

protected:
    CString GetTemplateName() const override;

private:
    void Store(CArchive& ar);
    void Load(CArchive& ar);
    // Copies the background into Images/Activities (own size) and Resized (fitted); the copy's
    // name, or "" when there is no background or it could not be copied.
    CString CopyBackgroundPicture(const CString& root);
    // Copies the cards into Images/Activities (own size) and, when the grid is complete, as
    // black-margined squares of the card size into Resized; the names, "" where no copy was made.
    std::vector<CString> CopyCardPictures(const CString& root, bool squares);
    // The tile colour's back picture scaled so its longer side is the card size, into Resized.
    void CopyCardFront(const CString& root) const;

    std::vector<CString> m_pictures;
    std::vector<CString> m_publishedCards;
    int m_nCardSize = 0;
    BOOL m_bSound = FALSE;
    CString m_strBackgroundEntered;
    BOOL m_bInstruction = TRUE;
    CString m_strInstruction;
    CString m_strBackground;
    CString m_strPublishedBackground;
    int m_nColumns = 4;
    int m_nTileColour = 0;
};
