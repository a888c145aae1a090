// Members of the Edit view that the left pane, the background and main-menu screens, the
// insertions, media, pictures, formats, arrangement, printing and the preview fill. Until then
// each only notes that the command reached the view (the shell's routing tests read the trace).
#include "editor/view/EditFrmVw.h"


void CEditFrmVw::OnAddGraphicFromFile() { Record("OnAddGraphicFromFile"); }
void CEditFrmVw::OnAddGraphicFromLibrary() { Record("OnAddGraphicFromLibrary"); }
void CEditFrmVw::OnReplaceGraphicFromFile() { Record("OnReplaceGraphicFromFile"); }
void CEditFrmVw::OnReplaceGraphicFromLibrary() { Record("OnReplaceGraphicFromLibrary"); }
void CEditFrmVw::OnReplaceAltTitleText() { Record("OnReplaceAltTitleText"); }
void CEditFrmVw::OnKeywords() { Record("OnKeywords"); }
void CEditFrmVw::OnTableAddToTextbox() { Record("OnTableAddToTextbox"); }
void CEditFrmVw::OnTableDelete() { Record("OnTableDelete"); }
void CEditFrmVw::OnCaptureScreenshot() { Record("OnCaptureScreenshot"); }

