/*
 * Splits a topic button into separate objects in its place: a picture, a completion mark and a
 * label, tied together by one target screen and one topic index. The button is only read here, not
 * removed, and must stay alive while the parts are inserted.
 */
#include "document/builders/TopicButtonConversion.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/DefaultObjects.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentTopicButtons.h"
#include "shell/AppState.h"

namespace kv {
namespace {
// The mark of 18 x 18 (scaled) centred on the line m, its left edge at left.
CRect MarkAt(int left, int m, float s) {
    // The bottom follows from the truncated top: m 100 and s 1.5 give 86 to 113.
    const int top = static_cast<int>(m - 9 * s);
    return CRect(left, top, static_cast<int>(left + 18 * s), static_cast<int>(top + 18 * s));
}

int TopicLabelsOn(const CMetaMPage& screen) {
    int count = 0;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        if (screen.Components.GetNext(pos)->GetType() == kTopicLabel) {
            ++count;
        }
    }
    return count;
}
} // namespace

void ConvertTopicButton(CKestrovaDoc& doc, CMetaMPage* screen, CComponentBase* button) {
    auto* topic = dynamic_cast<CComponentTopicButton*>(button);
    if (screen == nullptr || topic == nullptr) {
        return;
    }
    const float s = GetAppState().m_fPageScale;
    const CRect& r = topic->GetRect();
    const bool large = topic->IsLarge() != FALSE;
    const CString& name = topic->GetTopicName();
    const int target = static_cast<int>(topic->GetTargetScreen());
    // Counted before the new label goes in, so numbering starts at 0: with two labels present, the
    // new topic gets 2.
    const int index = TopicLabelsOn(*screen);

    CRect picture(r.left, r.top, large ? r.right : r.left + 40, r.top + (large ? 145 : 40));
    CRect mark;
    CRect label;
    if (large) {
        const CRect row(r.left, r.top + 150, r.right, r.top + 190);
        // At scale 1 the mark spans 5 to 23 from the left edge, within the 30 kept free before the
        // label.
        mark = MarkAt(r.left + 5, (row.top + row.bottom) / 2, s);
        label = CRect(row.left + 30, row.top, row.right - 30, row.bottom);
    } else {
        // At scale 1 the small form reads across from the left edge: picture 0 to 40, mark 50 to
        // 68, label 80 to 645.
        mark = MarkAt(r.left, (picture.top + picture.bottom) / 2, s);
        mark.OffsetRect(static_cast<int>(50 * s), 0);
        label = picture;
        label.OffsetRect(80, 0);
        label.right = label.left + 565;
    }
    // Hidden menu images drop the picture alone; the mark and label keep the places worked out
    // from its rectangle.
    if (!doc.HideMainMenuImages) {
        CComponentBase* made =
            InsertTopicImageComponent(doc, screen, name, target, topic->GetImageFile(), picture);
        if (auto* image = dynamic_cast<CComponentTopicImage*>(made)) {
            image->SetThumbnailIndex(topic->GetThumbnailIndex());
            image->SetTileSize(topic->GetTileSize());
            image->SetTopicNumber(index);
        }
    }
    InsertTopicCompleteImageComponent(doc, screen, name, mark, target, index);
    InsertTopicLabelComponent(doc, screen, name, large ? TRUE : FALSE, label, target, index);
}
} // namespace kv
