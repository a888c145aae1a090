// CComponentMedia (type 17): the older media object, a movie file with a playlist. Courses no
// longer get one; the class reads its record so that the record can be stepped over.
#pragma once

#include "objects/simple/WindowedComponent.h"

class CComponentMedia : public CComponentWindowed {
    DECLARE_SERIAL(CComponentMedia)

public:
    CComponentMedia();
    explicit CComponentMedia(CScrollViewEx* parentView);

    // The file and the window's caption.
    void SetMediaFile(const CString& path);
    const CString& GetMediaFile() const { return m_strMediaFile; }
    unsigned int GetOption(int index) const { return m_options[index]; }

    void UpdateData(BOOL fromWindow) override;
    // The placeholder, without the caption.
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void ShowProperties() override;
    // Loading joins the stored name to the media root's Movies folder. Storing writes the name of
    // the file as it stands; no media copy is made (nothing writes these records any more).
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

private:
    CString m_strMediaFile;
    unsigned int m_options[3] = {0, 0, 0};
};
