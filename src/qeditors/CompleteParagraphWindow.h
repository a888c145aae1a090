// CCompleteParagraphWindow: the panel of the complete-the-paragraph question (template 422): the
// paragraph with its "****" gaps and the missing words 1 to 10.
#pragma once

#include "qeditors/ParagraphPanel.h"

class CCompleteParagraphWindow : public CParagraphPanel {
    DECLARE_DYNAMIC(CCompleteParagraphWindow)

public:
    explicit CCompleteParagraphWindow(CWnd* parent);
};
