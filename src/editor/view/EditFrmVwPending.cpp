// Members of the Edit view that the left pane, the background and main-menu screens, the
// insertions, media, pictures, formats, arrangement, printing and the preview fill. Until then
// each only notes that the command reached the view (the shell's routing tests read the trace).
#include "editor/view/EditFrmVw.h"


void CEditFrmVw::OnAddExcelChart() { Record("OnAddExcelChart"); }

