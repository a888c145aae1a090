/*
 * Binds the paragraph panel to the complete-paragraph template and title, and adds no behaviour of
 * its own.
 */
#include "qeditors/CompleteParagraphWindow.h"

#include "qeditors/ParagraphIds.h"

IMPLEMENT_DYNAMIC(CCompleteParagraphWindow, CParagraphPanel)

CCompleteParagraphWindow::CCompleteParagraphWindow(CWnd* parent)
    : CParagraphPanel(kv::qeditors::IDD_COMPLETE_PARAGRAPH, parent, 1611, u"Complete Paragraph Question") {}
