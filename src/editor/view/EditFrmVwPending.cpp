// Members of the Edit view that the left pane, the background and main-menu screens, the
// insertions, media, pictures, formats, arrangement, printing and the preview fill. Until then
// each only notes that the command reached the view (the shell's routing tests read the trace).
#include "editor/view/EditFrmVw.h"


void CEditFrmVw::OnImportCsvQuestions() { Record("OnImportCsvQuestions"); }
void CEditFrmVw::InsertFromLibrary() { Record("InsertFromLibrary"); }
void CEditFrmVw::OnAddExcelChart() { Record("OnAddExcelChart"); }
void CEditFrmVw::OnAddGraphicFromFile() { Record("OnAddGraphicFromFile"); }
void CEditFrmVw::OnAddGraphicFromLibrary() { Record("OnAddGraphicFromLibrary"); }
void CEditFrmVw::OnReplaceGraphicFromFile() { Record("OnReplaceGraphicFromFile"); }
void CEditFrmVw::OnReplaceGraphicFromLibrary() { Record("OnReplaceGraphicFromLibrary"); }
void CEditFrmVw::OnReplaceAltTitleText() { Record("OnReplaceAltTitleText"); }
void CEditFrmVw::OnKenBurnsEffect() { Record("OnKenBurnsEffect"); }
void CEditFrmVw::OnFlipcard() { Record("OnFlipcard"); }
void CEditFrmVw::OnSearchWords() { Record("OnSearchWords"); }
void CEditFrmVw::DatabaseBranching() { Record("DatabaseBranching"); }
void CEditFrmVw::DatabaseBranching2() { Record("DatabaseBranching2"); }
void CEditFrmVw::OnKeywords() { Record("OnKeywords"); }
void CEditFrmVw::OnFillColor() { Record("OnFillColor"); }
void CEditFrmVw::OnLineColor() { Record("OnLineColor"); }
void CEditFrmVw::OnLineStyle() { Record("OnLineStyle"); }
void CEditFrmVw::OnTableAddToTextbox() { Record("OnTableAddToTextbox"); }
void CEditFrmVw::OnTableProperties() { Record("OnTableProperties"); }
void CEditFrmVw::OnTableDelete() { Record("OnTableDelete"); }
void CEditFrmVw::OnTableAddToScreen() { Record("OnTableAddToScreen"); }
void CEditFrmVw::PrintToWord() { Record("PrintToWord"); }
void CEditFrmVw::OnCaptureScreenshot() { Record("OnCaptureScreenshot"); }
void CEditFrmVw::OnAddSpeechBubble() { Record("OnAddSpeechBubble"); }
LRESULT CEditFrmVw::OnColourChosen(WPARAM, LPARAM) { return 0; }
LRESULT CEditFrmVw::OnLineStyleChosen(WPARAM, LPARAM) { return 0; }

// Pictures and printing.
void CEditFrmVw::PasteImage(int x, int y, int flag, const CString&) {
    m_commandLog.push_back("PasteImage " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(flag));
}
void CEditFrmVw::DropFiles(COleDataObject*, DWORD, CPoint point) {
    m_commandLog.push_back("DropFiles " + std::to_string(point.x) + " " + std::to_string(point.y));
}
BOOL CEditFrmVw::SaveClipboardImage(const CString&, int, int) { return FALSE; }
void CEditFrmVw::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CEditFrmVw::OnPrint(CDC*, CPrintInfo*) {}
BOOL CEditFrmVw::OnPreparePrinting(CPrintInfo*) { return FALSE; }
