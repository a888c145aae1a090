// The composed pictures around questions and activities: the question-panel placeholders of a
// question screen (bar, panels, Done and Print buttons, word tiles, the Flash question's panel)
// and the heading of an activity screen, their layout after a page-size change and their refresh
// after a theme or question-bar change. Rectangles come from the layout service.
#pragma once

#include "platform/base/strings/CString.h"

class CComponentComposeImage;
class CKestrovaDoc;
class CMetaMPage;

namespace kv {
// Replaces the screen's panel parts by a fresh set for the question kind of that type code.
void AddQuestionPanelPlaceholders(CKestrovaDoc& doc, CMetaMPage* screen, int typeCode);
// Puts a fresh heading picture for the activity of that type code at the bottom of the screen;
// earlier heading pictures are deleted, every other object stays where it was.
void AddActivityComposeImage(CKestrovaDoc& doc, CMetaMPage* screen, int typeCode);

void RelayoutQuestionPanels(CKestrovaDoc& doc, CMetaMPage* screen);
// Every screen of type 3 or 12 of the main, popup and glossary lists, in that order.
void RelayoutAllQuestionPanels(CKestrovaDoc& doc);
void RelayoutActivityHeading(CKestrovaDoc& doc, CMetaMPage* screen);
// Every screen of type 10 of the three lists.
void RelayoutAllActivityHeadings(CKestrovaDoc& doc);
// Brings the parts of every main question screen in line with the theme and ShowQBar.
void RefreshQuestionPlaceholders(CKestrovaDoc& doc);

// The picture of one part by its number (texts on white, the Done and Print pictures).
void RefreshQuestionPanelPart(CKestrovaDoc& doc, CComponentComposeImage& part);
// The part's picture on white with no text.
void RenderComposeImage(CComponentComposeImage& part);

// The theme whose buttons the course uses: ButtonTheme while UseElementThemes is set (Theme when
// ButtonTheme is empty), else Theme.
CString ButtonThemeOf(const CKestrovaDoc& doc);
// The picture of the Done (button 9) or Print (button 12) button: the theme's picture in the
// sundry size folder, or the author's own when the record does not use the theme's.
CString PanelButtonPicture(const CKestrovaDoc& doc, int button);
} // namespace kv
