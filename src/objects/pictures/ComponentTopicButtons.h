// CComponentLargeTopic (14) and CComponentSmallTopic (13): the main-menu topic buttons of older
// courses, read from course files and library items. They share the topic picture's fields and
// picture routine; their tiles are numbered by the course's topic-picture counter.
#pragma once

#include "objects/pictures/ComponentTopicImage.h"

class CComponentTopicButton : public CComponentTopicImage {
    DECLARE_DYNAMIC(CComponentTopicButton)

public:
    BOOL IsLarge() const { return m_nType == kLargeCode; }
    // The size at which the button shows its picture: the picture fitted into the picture area
    // (200 x 145 large, 38 x 38 small) with its aspect kept; the area itself for a thumbnail.
    CSize GetDrawnSize() const;
    // The tile path of the last store.
    const CString& GetLastTilePath() const { return m_strTilePath; }

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

protected:
    static constexpr int kLargeCode = 14;
    CComponentTopicButton(int typeCode, CScrollViewEx* canvas);
    virtual CComponentTopicButton* MakeSame() const = 0;

private:
    CString TileName(int number) const;
    CString TileFolder() const;
    CString m_strLastTileName;
};

class CComponentLargeTopic : public CComponentTopicButton {
    DECLARE_DYNAMIC(CComponentLargeTopic)

public:
    explicit CComponentLargeTopic(CScrollViewEx* canvas = nullptr);

protected:
    CComponentTopicButton* MakeSame() const override { return new CComponentLargeTopic(m_pParentView); }
};

class CComponentSmallTopic : public CComponentTopicButton {
    DECLARE_DYNAMIC(CComponentSmallTopic)

public:
    explicit CComponentSmallTopic(CScrollViewEx* canvas = nullptr);
    // Loads the picture as it is: no resampling, no fixed tile size.
    void SetImageFile(const CString& path) override;

protected:
    CComponentTopicButton* MakeSame() const override { return new CComponentSmallTopic(m_pParentView); }
};
