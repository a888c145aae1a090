/*
 * Sets up the shared picture puzzle panel for the sliding puzzle, starting with 3 pieces each way,
 * 9 in all, and adds its own check boxes and labels to the common preview.
 */
#include "qeditors/activities/SliderWindow.h"

#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityPreview.h"

using namespace kv::qeditors::act;

IMPLEMENT_DYNAMIC(CSliderWindow, CPicturePuzzleWindow)

CSliderWindow::CSliderWindow(CWnd* parent)
    : CPicturePuzzleWindow(IDD_SLIDER, parent, u"Slider Puzzle", IDS_SLIDER_DESCRIPTION, 3) {}

void CSliderWindow::RenderPreview(CDC* dc, const RECT& rect) {
    // Without a DC or a created window nothing is drawn.
    if (dc == nullptr || !IsWindow(m_hWnd)) {
        return;
    }
    ActivityPreview p(*this, *dc, rect);
    RenderCommonPreview(p);
    p.CheckBoxes({IDC_OPTION_1678, IDC_SOUND, IDC_PREVIEW_OPTION});
    p.Labels({IDC_STATUS_LABEL, IDC_OPTIONS_LABEL, IDC_PICTURE_LABEL, IDC_SLIDER_PIECES_LABEL,
              IDC_ACROSS_LABEL, IDC_DOWN_LABEL});
}
