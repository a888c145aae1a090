// CComponentYouTube (type 21): a video embedded on a screen by the HTML embed code the author
// pasted, kept as it was pasted.
#pragma once

#include "objects/simple/WindowedComponent.h"

class CComponentYouTube : public CComponentWindowed {
    DECLARE_SERIAL(CComponentYouTube)

public:
    CComponentYouTube();
    explicit CComponentYouTube(CScrollViewEx* parentView);

    void UpdateData(BOOL fromWindow) override;
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void ShowProperties() override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    // The block from youtube.txt placed at the rectangle (its placeholders), holding <~embed~>: the
    // embed code as it is, HTML by design.
    void GenerateHTML(CString& out);

    // The embed code, read and written directly by the insertion command and the publisher.
    CString m_strEmbedCode;
};
