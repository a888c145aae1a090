/*
 * Builds, moves and redraws the composed pictures that stand for panels, buttons and headings on
 * question and activity screens. Adding panels first takes the old parts off the screen, passes
 * them to the layout service as the surroundings for the new rectangles, and deletes them only
 * when the new parts are in place. The relayout functions move existing parts and add none, while
 * RefreshQuestionPlaceholders also adds or removes the question bar to follow doc.ShowQBar. Parts
 * are told apart by their part number, and doc.QBarHeight is updated from the bar's rectangle when
 * panels are added or a bar is redrawn.
 */
#include "document/builders/PanelPlaceholders.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/builders/BuilderSupport.h"
#include "document/builders/ScreenLayoutService.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "settings/themes/ThemeFolders.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"
#include "shell/PathHelpers.h"
#include "shell/Scaling.h"
#include "shell/ThemePaths.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace kv {
namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr const char16_t* kQBarText = u"QBar placeholder";
constexpr const char16_t* kTopPanelText = u"Top panel placeholder";
constexpr const char16_t* kBottomPanelText = u"Bottom panel placeholder";

using Parts = std::vector<CComponentBase*>;

float PlaceholderScale() {
    return kv::GetAppState().m_fPageScale;
}

CComponentComposeImage* AsPart(CComponentBase* c) {
    // The type code is tested before the cast, so a null object or one of another kind gives
    // nullptr.
    return c != nullptr && c->GetType() == kv::kComposeImage ? dynamic_cast<CComponentComposeImage*>(c)
                                                             : nullptr;
}

// Takes every picture part off the screen, in order, without deleting it.
Parts TakeParts(CMetaMPage& screen) {
    Parts held;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen.Components.GetNext(pos);
        if (c->GetType() == kv::kComposeImage) {
            held.push_back(c);
        }
    }
    // Removal waits until the walk has ended, so the list does not change under its own position.
    // The caller now owns the parts and has to pass them to DeleteAll.
    for (CComponentBase* c : held) {
        screen.RemoveComponent(c, FALSE, FALSE);
    }
    return held;
}

void DeleteAll(Parts& parts) {
    for (CComponentBase* c : parts) {
        delete c;
    }
    // Emptying the vector leaves no dangling pointers behind for a later layout call.
    parts.clear();
}

CComponentComposeImage* NewPart(int number) {
    auto* part = new CComponentComposeImage(builders::Canvas());
    part->SetStyle(number);
    return part;
}

// Makes a text part at its rectangle and adds it; returns it.
CComponentComposeImage* MakeTextPart(CMetaMPage& screen, int number, const CString& text, const CRect& rect) {
    CComponentComposeImage* part = NewPart(number);
    // The rectangle is set before the picture is drawn, the same order the activity headings
    // follow.
    part->SetPosition(rect, TRUE);
    part->RenderComposite(kWhite, TRUE, text);
    builders::AddToScreen(&screen, part);
    return part;
}

CComponentComposeImage* MakeTextPart(CMetaMPage& screen, int number, const CString& text,
                                     const Parts& around) {
    return MakeTextPart(screen, number, text, GetScreenLayoutService().PartRectangle(number, around));
}

const char16_t* ButtonFileName(int button) {
    return button == kv::kBtnDone ? u"btn_done.png" : u"btn_print.png";
}

CString MissingButtonMessage(int button) {
    return CString::Formatted(
        u"Unable to find button image for '%s' button.\nTheme may be damaged or incomplete.",
        button == kv::kBtnDone ? CString(u"Done") : CString(u"Print"));
}

CString ThemeButtonPath(const CString& theme, int sizeIndex, const CString& file) {
    // A size outside 0 to 2 falls back to 2, so a stored 5 cannot index past the size names.
    const int size = sizeIndex >= 0 && sizeIndex <= 2 ? sizeIndex : 2;
    const CString path =
        kv::InstalledThemeFile(theme, CString(u"buttons/") + kv::kButtonSizeNames[size] + u"/" + file);
    // An empty result means the theme has no such file; PictureExists then reports the picture as
    // missing.
    return path.IsEmpty() ? CString() : kv::ResolveExistingPath(path);
}

bool PictureExists(const CString& path) {
    return !path.IsEmpty() && kv::FileExists(kv::ResolveExistingPath(path));
}

// Part 24 or 30 for a button in use: placed at its rectangle with the theme's or the author's
// picture; a missing picture shows the message and makes no part.
void MakeButtonPart(CKestrovaDoc& doc, CMetaMPage& screen, int number, int button, const Parts& around) {
    // A button switched off makes no part and shows no message, unlike one whose picture is
    // missing.
    if (!doc.Buttons[static_cast<size_t>(button)].Use) {
        return;
    }
    const CString path = PanelButtonPicture(doc, button);
    if (!PictureExists(path)) {
        AfxMessageBox(MissingButtonMessage(button), MB_OK);
        return;
    }
    CComponentComposeImage* part = NewPart(number);
    part->SetPosition(GetScreenLayoutService().PartRectangle(number, around), TRUE);
    part->m_bFromTheme = TRUE;
    part->m_strThemeFile = ButtonThemeOf(doc);
    part->SetImageFile(kv::ResolveExistingPath(path));
    builders::AddToScreen(&screen, part);
}

// Five tiles of a row: the i-th at R.left + i * w + 38 * s * i, w wide, R's top and bottom.
CRect TileRect(const CRect& row, int i) {
    // The row passed in is the rectangle of the first tile, not the span of all five. With left
    // 100, width 120 and scale 1, the tiles start at 100, 258 and 416. The gap is truncated after
    // multiplying by i, so rounding losses do not add up along the row.
    const int w = row.Width();
    const int left = row.left + i * w + static_cast<int>(38 * PlaceholderScale() * i);
    return CRect(left, row.top, left + w, row.bottom);
}

// The heading geometry of an activity: left and right edges and the aspect ratio by its code.
void AdjustHeading(int code, CRect& r, CComponentComposeImage& part) {
    const int W = kv::GetCoursePageWidth();
    const float w1 = kv::GetWidthScale();
    // Only the left and right edges change here; top and bottom stay as the layout service gave
    // them. The ratio is stored in the part, so this has to run before the part is positioned.
    switch (code) {
    case kv::kCrossword:
    case kv::kTicTacKnow: {
        // A scaled margin of 132 is left on both sides: a page 1008 wide at scale 1 gives a width
        // of 744, from 132 to 876.
        const int w = static_cast<int>(W - 2 * 132 * w1);
        r.left = (W - w) / 2;
        r.right = r.left + w;
        part.m_fAspectRatio = 1.3333f;
        break;
    }
    case kv::kWordsearch:
        // At scale 1 the heading runs from 117 to 891.
        r.left = static_cast<int>(117 * w1);
        r.right = r.left + static_cast<int>(774 * w1);
        part.m_fAspectRatio = 1.3871f;
        break;
    case kv::kJigsaw:
    case kv::kSlider:
    case kv::kMemory:
        // These three fill the width between the frame insets, which are used without scaling.
        r.left = kv::kFrameInsetLeft;
        r.right = W - kv::kFrameInsetRight;
        part.m_fAspectRatio = 1.8029f;
        break;
    case kv::kHangman:
        r.left = static_cast<int>(155 * w1);
        r.right = r.left + static_cast<int>(698 * w1);
        part.m_fAspectRatio = 1.2509f;
        break;
    // Any other code keeps the layout service's rectangle and the part's own ratio.
    default:
        break;
    }
}

// A heading keeps its aspect, so it may reach past the page's frame or the area's foot: it is made
// smaller from its top left corner until it fits inside both.
void FitHeading(CComponentComposeImage& heading, int areaBottom) {
    const CRect g = heading.GetRect();
    const int right = kv::GetCoursePageWidth() - kv::kFrameInsetRight;
    const double ratio = heading.m_fAspectRatio;
    // Nothing is done when the heading already fits or need not keep its aspect. The test on the
    // ratio also stops a zero or NaN from reaching the division below.
    if ((g.right <= right && g.bottom <= areaBottom) || !heading.m_bKeepAspect || !(ratio > 0)) {
        return;
    }
    // The limit of 0 covers a heading that starts beyond the right edge or below the area's foot,
    // where the room left would be negative.
    const double width = std::max(0, std::min(g.Width(), right - static_cast<int>(g.left)));
    const double height = std::max(0, std::min(g.Height(), areaBottom - static_cast<int>(g.top)));
    // The tighter side decides. With ratio 2 and room for 600 by 200, the height allows only 400,
    // so the heading becomes 400 by 200.
    const double fitted = std::min(width, height * ratio);
    heading.SetPosition(
        CRect(g.left, g.top, g.left + static_cast<int>(fitted), g.top + static_cast<int>(fitted / ratio)),
        TRUE);
}

// The type code of the screen's first object of a kind the test accepts; -1 when none is.
template <class Test> int FirstKindOf(const CMetaMPage& screen, Test accepts) {
    // The first match in list order wins, even when the screen holds several such objects.
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        const int code = screen.Components.GetNext(pos)->GetType();
        if (accepts(code)) {
            return code;
        }
    }
    return -1;
}

int QuestionKindOf(const CMetaMPage& screen) {
    return FirstKindOf(screen, [](int code) {
        static const int kQuestionCodes[] = {0, 1, 2, 3, 4, 18, 20, 24, 30, 44, 49};
        return std::find(std::begin(kQuestionCodes), std::end(kQuestionCodes), code) !=
               std::end(kQuestionCodes);
    });
}

int ActivityKindOf(const CMetaMPage& screen) {
    return FirstKindOf(screen, [](int code) {
        // Every code from kWordsearch to kMemory counts as an activity, so a new type given a
        // value between them would be taken for one too.
        return code == kv::kCrossword || (code >= kv::kWordsearch && code <= kv::kMemory);
    });
}

template <class F> void ForEachScreen(CKestrovaDoc& doc, F f) {
    for (CScreenList* list : {&doc.Screens, &doc.PopupScreens, &doc.GlossaryScreens}) {
        // The position has already moved on when f runs on a screen.
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            f(list->GetNext(pos));
        }
    }
}

std::vector<CComponentComposeImage*> PartsOf(const CMetaMPage& screen) {
    // The result is a separate list, so a caller can add or remove parts on the screen while going
    // through it.
    std::vector<CComponentComposeImage*> out;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        if (CComponentComposeImage* part = AsPart(screen.Components.GetNext(pos))) {
            out.push_back(part);
        }
    }
    return out;
}
} // namespace

CString ButtonThemeOf(const CKestrovaDoc& doc) {
    // The separate button theme counts only when element themes are switched on and one is named;
    // otherwise the course theme supplies the buttons.
    if (doc.UseElementThemes && !doc.ButtonTheme.IsEmpty()) {
        return doc.ButtonTheme;
    }
    return doc.Theme;
}

CString PanelButtonPicture(const CKestrovaDoc& doc, int button) {
    const NavButton& record = doc.Buttons[static_cast<size_t>(button)];
    // The author's picture is used only when the theme's is switched off and a file is named.
    // Whether the file exists is left for the caller to check.
    if (!record.UseThemeImage && !record.Image.IsEmpty()) {
        return record.Image;
    }
    return ThemeButtonPath(ButtonThemeOf(doc), doc.SundryButtonSize, ButtonFileName(button));
}

void AddQuestionPanelPlaceholders(CKestrovaDoc& doc, CMetaMPage* screen, int typeCode) {
    if (screen == nullptr) {
        return;
    }
    screen->HideComponents();
    // The old parts leave the screen but stay alive until the end, because each PartRectangle call
    // below reads them.
    Parts held = TakeParts(*screen);
    // A Flash question gets one empty box and no bar, panels or buttons. This early return has to
    // delete the old parts itself.
    if (typeCode == kv::kFlashQuestion) {
        MakeTextPart(*screen, CComponentComposeImage::kPanelBox, CString(), held);
        DeleteAll(held);
        return;
    }
    if (doc.ShowQBar) {
        CComponentComposeImage* bar = MakeTextPart(*screen, CComponentComposeImage::kQBar, kQBarText, held);
        // The height is read back from the part, so it is the height the part really took.
        doc.QBarHeight = bar->GetRect().Height();
    }
    // Both of these kinds use the other top panel style and get the rows of answer tiles below.
    const bool words = typeCode == kv::kCompleteParagraph || typeCode == kv::kDropdown;
    MakeTextPart(*screen, words ? CComponentComposeImage::kTopPanel : CComponentComposeImage::kTopPanel2,
                 kTopPanelText, held);
    MakeTextPart(*screen, CComponentComposeImage::kBottomPanel, kBottomPanelText, held);
    MakeButtonPart(doc, *screen, CComponentComposeImage::kDoneButton, kv::kBtnDone, held);
    if (typeCode == kv::kFreeFormText) {
        MakeButtonPart(doc, *screen, CComponentComposeImage::kPrintButton, kv::kBtnPrint, held);
    } else if (words) {
        // Two rows of five make ten parts, and the five tiles of a row all carry the same part
        // number.
        for (int number :
             {int(CComponentComposeImage::kPrintBox1), int(CComponentComposeImage::kPrintBox2)}) {
            const CRect row = GetScreenLayoutService().PartRectangle(number, held);
            for (int i = 0; i < 5; ++i) {
                MakeTextPart(*screen, number, CString(), TileRect(row, i));
            }
        }
    }
    DeleteAll(held);
}

void AddActivityComposeImage(CKestrovaDoc& /*doc*/, CMetaMPage* screen, int typeCode) {
    if (screen == nullptr) {
        return;
    }
    screen->HideComponents();
    // Here the surroundings are all the screen's objects, not just the picture parts, and they
    // stay on the screen.
    Parts around;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        around.push_back(screen->Components.GetNext(pos));
    }
    CComponentComposeImage* heading = NewPart(typeCode == kv::kMemory ? CComponentComposeImage::kHeadingFixed
                                                                      : CComponentComposeImage::kHeading);
    heading->m_bKeepAspect = TRUE;
    // This has to come before the loop below, which deletes the old headings that around still
    // points to. The kHeading rectangle is used for kMemory too, although its part has the fixed
    // style.
    CRect r = GetScreenLayoutService().PartRectangle(CComponentComposeImage::kHeading, around);
    AdjustHeading(typeCode, r, *heading);
    // Old headings go; every other object stays in place, in its order, above the new heading.
    for (CComponentBase* c : around) {
        if (c->GetType() == kv::kComposeImage) {
            screen->RemoveComponent(c, FALSE, TRUE);
        }
    }
    heading->SetPosition(r, TRUE);
    // The foot comes from r and not from the heading, whose height may have followed its aspect
    // ratio when it was placed.
    FitHeading(*heading, r.bottom);
    RenderComposeImage(*heading);
    // The heading is sent to the back only if the screen accepted it, so that it does not cover
    // the activity.
    if (builders::AddToScreen(screen, heading)) {
        screen->SendToBack(heading);
    }
}

void RelayoutQuestionPanels(CKestrovaDoc& /*doc*/, CMetaMPage* screen) {
    if (screen == nullptr) {
        return;
    }
    const int kind = QuestionKindOf(*screen);
    // A screen without a question object is left untouched.
    if (kind < 0) {
        return;
    }
    // One counter for each tile row: parts take their places in list order, so the third
    // kPrintBox2 part gets place 2. Using the difference of the part numbers as the index needs
    // kPrintBox2 to follow directly after kPrintBox1.
    int tiles[2] = {0, 0};
    for (CComponentComposeImage* part : PartsOf(*screen)) {
        const int number = part->GetPartNumber();
        // The layout is asked without surroundings, so existing parts do not influence the result.
        const CRect r = GetScreenLayoutService().PartRectangle(number, {});
        const bool tile =
            number == CComponentComposeImage::kPrintBox1 || number == CComponentComposeImage::kPrintBox2;
        if (kind == kv::kCompleteParagraph && tile) {
            part->SetPosition(TileRect(r, tiles[number - CComponentComposeImage::kPrintBox1]++), TRUE);
        } else {
            part->SetPosition(r, TRUE);
        }
    }
}

void RelayoutAllQuestionPanels(CKestrovaDoc& doc) {
    ForEachScreen(doc, [&](CMetaMPage* screen) {
        // The page type picks the screens here; RelayoutQuestionPanels then looks for the question
        // object itself.
        if (screen->GetType() == kv::pt_question || screen->GetType() == kv::pt_branching_question) {
            RelayoutQuestionPanels(doc, screen);
        }
    });
}

void RelayoutActivityHeading(CKestrovaDoc& /*doc*/, CMetaMPage* screen) {
    if (screen == nullptr) {
        return;
    }
    const int kind = ActivityKindOf(*screen);
    if (kind < 0) {
        return;
    }
    // Every picture part of an activity screen is treated as its heading. The part is redrawn
    // after the move, so its picture follows the new rectangle.
    for (CComponentComposeImage* part : PartsOf(*screen)) {
        CRect r = GetScreenLayoutService().PartRectangle(CComponentComposeImage::kHeading, {});
        AdjustHeading(kind, r, *part);
        part->SetPosition(r, TRUE);
        RenderComposeImage(*part);
    }
}

void RelayoutAllActivityHeadings(CKestrovaDoc& doc) {
    ForEachScreen(doc, [&](CMetaMPage* screen) {
        if (screen->GetType() == kv::pt_activity) {
            RelayoutActivityHeading(doc, screen);
        }
    });
}

void RefreshQuestionPlaceholders(CKestrovaDoc& doc) {
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = doc.Screens.GetNext(pos);
        if (screen->GetType() != kv::pt_question && screen->GetType() != kv::pt_branching_question) {
            continue;
        }
        bool hasBar = false;
        bool hasTopPanel = false;
        CRect topPanel;
        // PartsOf returns a copy of the list, which allows a bar to be removed inside the loop.
        for (CComponentComposeImage* part : PartsOf(*screen)) {
            const int number = part->GetPartNumber();
            if (number == CComponentComposeImage::kDoneButton ||
                number == CComponentComposeImage::kPrintButton) {
                // The part itself is the only surrounding object given to the layout.
                part->SetPosition(GetScreenLayoutService().PartRectangle(number, {part}), TRUE);
            } else if (number == CComponentComposeImage::kQBar) {
                if (!doc.ShowQBar) {
                    screen->RemoveComponent(part, FALSE, TRUE);
                    // The bar has just been deleted, so the refresh at the end of the loop must
                    // not be reached.
                    continue;
                }
                hasBar = true;
            } else if (number == CComponentComposeImage::kTopPanel ||
                       number == CComponentComposeImage::kTopPanel2) {
                // The top panel's rectangle is remembered because a bar added later takes its
                // place and width from it.
                topPanel = part->GetRect();
                hasTopPanel = true;
            }
            RefreshQuestionPanelPart(doc, *part);
        }
        // A screen without a top panel (a Flash question) gets no question bar.
        if (!hasBar && doc.ShowQBar && hasTopPanel) {
            const int h = GetScreenLayoutService().PartRectangle(CComponentComposeImage::kQBar, {}).Height();
            // The bar ends one pixel above the top panel: with the panel's top at 200 and a bar
            // height of 40, it runs from 159 to 199.
            const int bottom = topPanel.top - 1;
            MakeTextPart(*screen, CComponentComposeImage::kQBar, kQBarText,
                         CRect(topPanel.left, bottom - h, topPanel.right, bottom));
        }
    }
}

void RefreshQuestionPanelPart(CKestrovaDoc& doc, CComponentComposeImage& part) {
    switch (part.GetPartNumber()) {
    case CComponentComposeImage::kQBar:
        // The height is recorded even when the bar is switched off; only the drawing depends on
        // ShowQBar.
        doc.QBarHeight = part.GetRect().Height();
        if (doc.ShowQBar) {
            part.RenderComposite(kWhite, TRUE, kQBarText);
        }
        break;
    case CComponentComposeImage::kTopPanel:
    case CComponentComposeImage::kTopPanel2:
        part.RenderComposite(kWhite, TRUE, kTopPanelText);
        break;
    case CComponentComposeImage::kBottomPanel:
        part.RenderComposite(kWhite, TRUE, kBottomPanelText);
        break;
    case CComponentComposeImage::kPrintBox1:
    case CComponentComposeImage::kPrintBox2:
    case CComponentComposeImage::kPanelBox:
        part.RenderComposite(kWhite, TRUE, CString());
        break;
    case CComponentComposeImage::kDoneButton:
    case CComponentComposeImage::kPrintButton: {
        const int button =
            part.GetPartNumber() == CComponentComposeImage::kDoneButton ? kv::kBtnDone : kv::kBtnPrint;
        // A button not in use keeps the picture it has, without a message.
        if (!doc.Buttons[static_cast<size_t>(button)].Use) {
            break;
        }
        const CString path = PanelButtonPicture(doc, button);
        // When the file is missing the part stays, with its present picture, and the message
        // appears once for each such part. MakeButtonPart makes no part at all in that case.
        if (PictureExists(path)) {
            part.SetImageFile(kv::ResolveExistingPath(path));
        } else {
            AfxMessageBox(MissingButtonMessage(button), MB_OK);
        }
        break;
    }
    // Other parts, such as activity headings, are not redrawn here; RenderComposeImage does that
    // for them.
    default:
        break;
    }
}

void RenderComposeImage(CComponentComposeImage& part) {
    part.RenderComposite(kWhite, TRUE, CString());
}
} // namespace kv
