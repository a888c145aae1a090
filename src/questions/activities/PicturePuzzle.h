// CComponentPicturePuzzle: what the jigsaw and the sliding puzzle share: one picture cut into
// pieces across and down, an optional instruction, a preview option and sound effects. Neither
// writes a data file; the picture is copied into the project, fitted to the player's area, while
// the object is stored.
#pragma once

#include "questions/ComponentActivity.h"

class CComponentPicturePuzzle : public CComponentActivity {
    DECLARE_DYNAMIC(CComponentPicturePuzzle)

public:
    // The Browse button takes jpg or jpeg files only.
    static bool IsPuzzlePictureFile(const CString& file);
    // Valid when the instruction (if shown) has a text and a picture is chosen.
    static BOOL CheckState(BOOL instructionShown, const CString& instruction, const CString& picture);

    BOOL GetInstructionShown() const { return m_bInstruction; }
    void SetInstructionShown(BOOL on) { m_bInstruction = on; }
    BOOL GetSoundOn() const { return m_bSound; }
    void SetSoundOn(BOOL on) { m_bSound = on; }
    BOOL GetPreviewShown() const { return m_bPreview; }
    void SetPreviewShown(BOOL on) { m_bPreview = on; }
    const CString& GetInstruction() const { return m_strInstruction; }
    void SetInstruction(const CString& text) { m_strInstruction = text; }
    const CString& GetPicture() const { return m_strPicture; }
    // A picture chosen in the panel; the panel then validates.
    void SetPicture(const CString& file) { m_strPicture = file; }
    const CString& GetPublishedPicture() const { return m_strPublishedPicture; }
    int GetPiecesAcross() const { return m_nPiecesAcross; }
    void SetPiecesAcross(int pieces) { m_nPiecesAcross = pieces; }
    int GetPiecesDown() const { return m_nPiecesDown; }
    void SetPiecesDown(int pieces) { m_nPiecesDown = pieces; }

    void UpdateData(BOOL fromPanel) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;
    void ReplacePlaceholders(CString& text) override;

    // Copies the picture, fitted, into Images/Activities and (alsoResized) Images/Activities/Resized
    // under "<title><word><outline id>.jpg"; the name, or "" when there is no picture or it could
    // not be copied.
    CString CopyPicture(const CString& mediaRoot, BOOL alsoResized);

protected:
    CComponentPicturePuzzle(int typeCode, CScrollViewEx* parentView, int pieces);

    // The jigsaw's Clue button; the sliding puzzle has none.
    virtual bool HasClueField() const { return false; }
    virtual BOOL ClueShown() const { return FALSE; }
    virtual void StoreClue(CArchive& /*ar*/) {}
    virtual void LoadClue(CArchive& /*ar*/) {}
    // "_Jigsaw_" or "_Sliding_".
    virtual const char16_t* CopyWord() const = 0;
    // The instruction or the Clue button takes room above the picture.
    BOOL UsesSecondLayout() const { return m_bInstruction || ClueShown(); }
    CString ChooseTemplate(const char16_t* base) const;
    void CopySettingsTo(CComponentPicturePuzzle* copy) const;

    BOOL m_bInstruction = TRUE;
    BOOL m_bSound = TRUE;
    BOOL m_bPreview = TRUE;
    CString m_strInstruction;
    CString m_strPicture;
    CString m_strPublishedPicture;
    int m_nPiecesAcross;
    int m_nPiecesDown;
};
