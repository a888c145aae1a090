// CDropdownWindow: the panel of the dropdown question (template 536): the paragraph with its
// "****" gaps and for each an answer list, options separated by ";" with the correct one first.
// A list left with commas or line breaks keeps it without them; a list offering an option twice
// is incomplete.
#pragma once

#include "qeditors/ParagraphPanel.h"

class CDropdownWindow : public CParagraphPanel {
    DECLARE_DYNAMIC(CDropdownWindow)

public:
    explicit CDropdownWindow(CWnd* parent);

protected:
    bool SlotsComplete(int gaps) const override;
    CString CleanSlot(const CString& typed) const override;
};
