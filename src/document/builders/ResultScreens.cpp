/*
 * Builds the screen that closes an assessment from one of three constant records, which differ in
 * wording, picture names and alternative text. The public functions each pass their record to one
 * shared builder, which stacks a text box over a centred picture and adds a Print button. The
 * button comes last because its place depends on the banner layout and on the navigation buttons
 * of the background screen. The screen goes into the document once its objects are on it.
 */
#include "document/builders/ResultScreens.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/builders/BuilderSupport.h"
#include "document/builders/ScreenLayoutService.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentButton.h"
#include "shell/CoursePage.h"
#include "shell/ImageFiles.h"
#include "shell/LibraryPaths.h"
#include "shell/Scaling.h"

namespace kv {
namespace {
constexpr int kPrintButtonWidth = 100;
constexpr int kPrintButtonHeight = 30;

// One kind of result screen. The pointers refer to string literals, so nothing here is owned or
// freed; a null altText means that the picture's alternative text is not set.
struct ResultScreen {
    const char16_t* text;
    // Indexed by choice in BuildResultScreen, so the order of the names must match the order in
    // which the photo flags are tested there.
    const char16_t* pictures[4]; // photo objects, colour photo, black-and-white photo, clip art
    const char16_t* altText;
};

constexpr ResultScreen kResults{
    u"Assessment Results\n\n{date} {name}\n\nIn {coursename}, you attempted {judgedquestions} of {totalquestions} "
    u"questions.  You answered {totalcorrect} correctly.  Your final result is {totalscore}%.",
    {u"000215_3769_1025_oslp.jpg", u"000801_0257_0009_tsls.jpg", u"011204_1196_0004_lsls.jpg",
     u"000803_1063_4359_vuvv.wmf"},
    nullptr};
constexpr ResultScreen kPass{
    u"Assessment Results\n\n{date}  {name}\n\nWell done, you have passed this course. In {coursename}, you "
    u"attempted {judgedquestions} of {totalquestions} questions.  You answered {totalcorrect} correctly.  Your "
    u"final result is {totalscore}%.  ",
    {u"970801_2653_1005_oslp.jpg", u"030419_1883_5046_xsls.jpg", u"000801_0247_0066_tslsw.jpg",
     u"000803_1063_2402_vuvv.wmf"},
    u"Pass"};
constexpr ResultScreen kFail{
    u"Assessment Results\n\n{date} {name}\n\nIn {coursename}, you attempted {judgedquestions} of {totalquestions} "
    u"questions.  You answered {totalcorrect} correctly.  Your final result is {totalscore}%.  As you haven't "
    u"reached the minimum required passmark of {passmark}%, you should repeat the course, reattempting all "
    u"questions.",
    {u"970801_4855_1063_oslp.jpg", u"010509_0747_0058_lsls.jpg", u"021106_1757_0046_lslsw.jpg",
     u"000803_1063_2275_vuvv.wmf"},
    u"Fail"};

// The Print button above any navigation button of the background screen its box meets: a learner
// reaches it with the pointer, not the button over it.
CRect ClearOfNavigationButtons(const CKestrovaDoc& doc, CRect r) {
    if (doc.BackgroundScreen == nullptr) {
        return r;
    }
    constexpr int kGap = 8; // the published button may stand a few pixels taller, at its picture's size
    // Moving up can bring the box onto a button already passed in this round, so rounds repeat
    // until one moves nothing. Each move goes upwards, so the loop ends; it also ends when a round
    // leaves the box at or above the page's top edge, even if a button still meets it there.
    for (bool moved = true; moved && r.top > 0;) {
        moved = false;
        for (POSITION pos = doc.BackgroundScreen->Components.GetHeadPosition(); pos != nullptr;) {
            const auto* part =
                dynamic_cast<const CComponentBackgroundImage*>(doc.BackgroundScreen->Components.GetNext(pos));
            if (part == nullptr || !CComponentBackgroundImage::IsNavigationButton(part->GetPartNumber())) {
                continue;
            }
            const CRect button = part->GetRect();
            CRect common;
            if (common.IntersectRect(r, button)) {
                // A box from 590 to 620 that meets a button with its top at 590 moves by 590 - 8 -
                // 620 = -38 and then spans 552 to 582. A box closer than 8 that does not overlap
                // stays put.
                r.OffsetRect(0, button.top - kGap - r.bottom);
                moved = true;
            }
        }
    }
    return r;
}

CMetaMPage* BuildResultScreen(CKestrovaDoc& doc, const ResultScreen& kind, const CString& name,
                              const CString& outlineKey, CMetaMPage* after) {
    builders::ScrollCanvasToOrigin();
    CMetaMPage* screen =
        builders::NewScreen(doc, name, CString(), CString(), 0, outlineKey, kv::pt_asmt_document);
    const int PW = kv::GetCoursePageWidth();
    const int PH = kv::GetCoursePageHeight();
    const int m = kv::ScaleX36();
    const int t = kv::ScaleY60Plus32();
    const int v = kv::ScaleY32();
    const int b = kv::ScaleY60Plus40();
    const int W1 = kv::GetScaledDefaultWidth(1);
    const int H1 = kv::GetScaledDefaultHeight(1);

    // The text ends v above the picture box: with PH 680, b 100, v 32 and H1 200 it ends at 348
    // and the box spans 380 to 580. The space stays reserved when no picture is found.
    CComponentBase* text = builders::MakeStandardTextbox(doc, CRect(m, t, PW - m, PH - b - v - H1), false);
    builders::PutText(text, kind.text);
    builders::MakeFirstLineBold(text);
    builders::AddToScreen(screen, text);

    // A library picture the installed library does not hold leaves the screen without one.
    const int choice = doc.UsePhotoObjects ? 0 : doc.UseColorPhotos ? 1 : doc.UseBWPhotos ? 2 : 3;
    // The first flag set wins: with photo objects off and both colour and black-and-white on, the
    // colour photo at index 1 is taken.
    CString file = kind.pictures[choice];
    if (kv::FindLibraryImage(file)) {
        auto* picture = new CComponentImage(builders::Canvas());
        picture->SetImageFile(file);
        if (kind.altText != nullptr) {
            picture->SetAltText(kind.altText);
        }
        const CRect box((PW - W1) / 2, PH - b - H1, (PW - W1) / 2 + W1, PH - b);
        CSize fitted;
        float scale = 1.0f;
        kv::ScaleSizeToFit(CSize(W1, H1), kv::GetImageFileSize(file), fitted, scale, FALSE);
        // The fitted picture is centred by half sizes, and integer division drops an odd pixel: a
        // fitted width of 201 gives 100 on either side, 200 in all.
        const int cx = (box.left + box.right) / 2;
        const int cy = (box.top + box.bottom) / 2;
        picture->SetPosition(
            CRect(cx - fitted.cx / 2, cy - fitted.cy / 2, cx + fitted.cx / 2, cy + fitted.cy / 2), TRUE);
        builders::AddToScreen(screen, picture);
    }

    GetScreenLayoutService().LayOutBanner();
    auto* print = new CComponentButton(builders::Canvas());
    // Without a laid-out Print navigation button, the button stands at the bottom right of the text.
    CRect printRect = doc.Buttons[kv::kBtnPrint].Rect;
    if (printRect.IsRectEmpty()) {
        const int w = static_cast<int>(kPrintButtonWidth * kv::GetWidthScale());
        const int h = static_cast<int>(kPrintButtonHeight * kv::GetHeightScale());
        // The right edge lines up with the text box and the bottom edge with the picture box.
        printRect = CRect(PW - m - w, PH - b - h, PW - m, PH - b);
    }
    print->SetPosition(ClearOfNavigationButtons(doc, printRect), TRUE);
    print->SetCaption(u"Print");
    builders::AddToScreen(screen, print);

    doc.AddScreen(screen, after, FALSE, FALSE);
    return screen;
}
} // namespace

CMetaMPage* AddResultsScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                             CMetaMPage* after) {
    return BuildResultScreen(doc, kResults, name, outlineKey, after);
}

CMetaMPage* AddPassScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                          CMetaMPage* after) {
    return BuildResultScreen(doc, kPass, name, outlineKey, after);
}

CMetaMPage* AddFailScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                          CMetaMPage* after) {
    return BuildResultScreen(doc, kFail, name, outlineKey, after);
}
} // namespace kv
