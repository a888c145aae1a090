// The three picture steps of every publish run: the button pictures, the question-panel line
// pictures and the background pictures, written into the published course's pictures folder.
// A picture the theme lacks is left out; one that cannot be written, or an author's own picture
// that does not load, is left out too and its target returned, for the run to tell the author.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <vector>

class CKestrovaDoc;
class CxImage;

namespace kv {
// nav_<name>.png for each navigation button on the background screen (none for the search part
// code 30), then btn_done, btn_play, btn_stop and btn_print.png in every case: the theme's picture
// copied, or the author's three state pictures composed into one.
std::vector<CString> SaveButtonsForPublish(const CKestrovaDoc& doc, const CString& folder);
// qpan_line1.png (only with the question bar), qpan_line2.png and qpan_line3.png from the theme
// named by each panel's style or from the author's own pictures. A theme without the picture
// deletes an earlier run's copy.
std::vector<CString> SaveQuestionComposeComponentsForPublish(const CKestrovaDoc& doc, const CString& folder);
// bg.jpg and bg_pop.jpg: the background screen as the published page and the popup page show it,
// drawn with the course's own settings. The parts the page writes itself (the buttons, the course
// title, the progress bar, the timer...) are left out.
std::vector<CString> SaveBackgroundForPublish(CKestrovaDoc& doc, const CString& folder);

// The size of the three-state picture SaveButtonsForPublish writes for the button (record index
// 0 to 13): the theme's picture, or the author's composed; (0, 0) when there is none.
CSize PublishedButtonPictureSize(const CKestrovaDoc& doc, int buttonIndex);

// The three-state picture of a button: normal on top, over in the middle, inactive at the bottom,
// each centred in a cell of the largest width and height, the rest in A's transparent colour.
// An over or inactive picture that is empty or does not load is the normal one. FALSE, out
// empty, when the normal picture does not load.
bool ComposeThreeStatePicture(const CString& normal, const CString& over, const CString& inactive,
                              int mixOperation, CxImage& out);
} // namespace kv
