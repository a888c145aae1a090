// CFillBlanksWindow: the panel of the fill-in-the-blanks question (template 423): the paragraph
// with its "****" gaps, for each the accepted answers separated by ";", and "Case sensitive".
#pragma once

#include "qeditors/ParagraphPanel.h"

class CFillBlanksWindow : public CParagraphPanel {
    DECLARE_DYNAMIC(CFillBlanksWindow)

public:
    explicit CFillBlanksWindow(CWnd* parent);

    BOOL m_bCaseSensitive = FALSE;

protected:
    void UpdateKindControls() override;
    void TakeKindValues(CComponentParagraphQuestion& owner) override;
    void PutKindValues(const CComponentParagraphQuestion& owner) override;
    void PreviewKindControls(kv::qeditors::PreviewPainter& painter) override;
    std::vector<int> PreviewLabels() const override;

    void OnCaseSensitive();

    DECLARE_MESSAGE_MAP()
};
