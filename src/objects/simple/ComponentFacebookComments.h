// CComponentFacebookComments (type 46): a social comments box for an address, shown in the
// published course; the page-file writers fill fb_comments.txt from its values.
#pragma once

#include "objects/simple/WindowedComponent.h"

class CComponentFacebookComments : public CComponentWindowed {
    DECLARE_SERIAL(CComponentFacebookComments)

public:
    CComponentFacebookComments();
    explicit CComponentFacebookComments(CScrollViewEx* parentView);

    void UpdateData(BOOL fromWindow) override;
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void ShowProperties() override;
    // No 60-pixel rule: the rectangle is read as stored from every version.
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    // Read and written directly by the insertion command and the publisher.
    COLORREF m_crBackground = RGB(255, 255, 255);
    CString m_strURL;
    CString m_strAppId;
    int m_nPosts = 10;
};
