/*
 * Shows a document to the picture code as a PictureCourse. Each request for options builds a fresh
 * copy of the document's settings, while bar heights and the topic-picture counter are written
 * straight to the document, so the next request sees new heights. A scope registers itself when
 * constructed and puts the previous course back when destroyed, so nested scopes must end in
 * reverse order.
 */
#include "document/CoursePictures.h"

#include "document/KestrovaDoc.h"
#include "platform/base/strings/TextNumbers.h"

namespace kv {
namespace {
// The leading digits of a font size text; 12 when there are none (or too many).
int CpFontSize(const CString& text) {
    int value = 0;
    // Stopping once the value reaches 10000 bounds it at 99999, so the int cannot overflow: "14pt"
    // gives 14, "123456" gives 12345, and "0" or "pt" gives the fallback 12.
    for (int i = 0; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9' && value < 10000; ++i) {
        value = value * 10 + (text[i] - u'0');
    }
    return value > 0 ? value : 12;
}
} // namespace

CourseNameLook CourseNameLookOf(const CKestrovaDoc& doc) {
    CourseNameLook look;
    look.Name = doc.CourseName;
    look.Face = doc.FontName[1];
    look.Points = kv::LeadingInt(doc.FontSizePoints[1]);
    look.Weight = doc.FontWeight[1];
    look.Colour = doc.FontColor[1];
    return look;
}

PictureCourseOptions PictureOptionsOf(const CKestrovaDoc& doc) {
    PictureCourseOptions o;
    o.PublishImagesAtStandardResolution = doc.PublishImagesAtStandardResolution;
    o.KenBurnsZoomIn = doc.KenBurnsZoomIn;
    o.KenBurnsZoomOut = doc.KenBurnsZoomOut;
    o.KenBurnsPan = doc.KenBurnsPan;
    o.KenBurnsFadeIn = doc.KenBurnsFadeIn;
    o.Theme = doc.Theme;
    o.NavButtonSize = doc.NavButtonSize;
    o.SundryButtonSize = doc.SundryButtonSize;
    // Both counts bound the loop because the two button arrays are sized separately.
    for (int i = 0; i < kPictureButtonCount && i < kNavButtonCount; ++i) {
        o.Buttons[i].Caption = doc.Buttons[i].Label;
        o.Buttons[i].TextButton = doc.Buttons[i].ImageMode == 0;
        // A button without a picture of its own falls back to the theme's, whatever its flag says.
        o.Buttons[i].ThemePicture = doc.Buttons[i].UseThemeImage || doc.Buttons[i].Image.IsEmpty();
    }
    o.FontName = doc.FontName[0];
    o.FontSizePoints = CpFontSize(doc.FontSizePoints[0]);
    o.TopBarHeight = doc.TopBarHeight;
    o.QBarHeight = doc.QBarHeight;
    o.ShowQBar = doc.ShowQBar;
    o.EnableRelocation = !doc.LockTheme;
    o.QBarUseImage = doc.QBarUseBgImage;
    o.TopPanelUseImage = doc.TopPanelUseBgImage;
    o.TopPanelTile = doc.TopPanelBgRepeat;
    o.BottomPanelUseImage = doc.BottomPanelUseBgImage;
    o.BottomPanelTile = doc.BottomPanelBgRepeat;
    o.CourseName = CourseNameLookOf(doc);
    return o;
}

CoursePictureScope::CoursePictureScope(CKestrovaDoc& doc) : m_doc(doc), m_previous(SetPictureCourse(this)) {}

CoursePictureScope::~CoursePictureScope() {
    SetPictureCourse(m_previous);
}

int CoursePictureScope::TakeTopicPictureNumber() {
    return m_doc.TopicPictureCounter++;
}

void CoursePictureScope::SetTopBarHeight(int height) {
    m_doc.TopBarHeight = height;
}

void CoursePictureScope::SetQBarHeight(int height) {
    m_doc.QBarHeight = height;
}

// Any number but 0 means the sundry set; the document keeps ownership of what is returned.
const ButtonsFromXML* CoursePictureScope::GetButtonSet(int which) const {
    return which == 0 ? m_doc.NavButtonSet.get() : m_doc.SundryButtonSet.get();
}
} // namespace kv
