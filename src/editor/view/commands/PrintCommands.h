// The Edit view's printing and Print to Word.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

#include <memory>

class CEditFrmVw;
class CDC;
class CPrintInfo;
namespace kv::editor {
class PrintPresenter;

class PrintCommands {
public:
    explicit PrintCommands(CEditFrmVw& view);
    ~PrintCommands();

    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    BOOL OnPreparePrinting(CPrintInfo* pInfo);
    void PrintToWord();

private:
    // The print dialog's choice, kept from OnPreparePrinting, and the screens of the job running.
    PrintPresenter& Printing();
    CEditFrmVw& m_view;
    std::unique_ptr<PrintPresenter> m_pPrinting;
};
} // namespace kv::editor
