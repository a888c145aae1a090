/*
 * Course settings are copied into check marks and the interval box on loading, and clicks or
 * typing send them back through Store. Which controls are enabled is not stored: three Enable
 * functions work it out from the check marks, so they have to run after the marks are set, both on
 * loading and in Click. They form a chain in which the library box governs the priority and Ken
 * Burns boxes, and those govern the controls below them. Disabling a control leaves its mark and
 * its setting alone, so choices come back when the parent box is switched on again; Ken Burns
 * itself is the exception.
 */
#include "settingsview/presenters/GraphicsPresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
namespace {
// The check boxes that store a flag of their own.
struct GraphicsFlagBox {
    GraphicsPresenter::Control control;
    BOOL CourseSettings::*flag;
};
const GraphicsFlagBox kGraphicsFlagBoxes[] = {
    {GraphicsPresenter::kIncludeSourceGraphics, &CourseSettings::IncludeSourceDocGraphics},
    {GraphicsPresenter::kAddBorder, &CourseSettings::AddBorderToImages},
    {GraphicsPresenter::kAutoGenerate, &CourseSettings::AutoGenerateGraphics},
    {GraphicsPresenter::kColorPhotos, &CourseSettings::UseColorPhotos},
    {GraphicsPresenter::kBWPhotos, &CourseSettings::UseBWPhotos},
    {GraphicsPresenter::kPhotoObjects, &CourseSettings::UsePhotoObjects},
    {GraphicsPresenter::kClipArt, &CourseSettings::UseClipArt},
    {GraphicsPresenter::kRandomMatching, &CourseSettings::UseRandomlyDisplayMatchingGraphics},
    {GraphicsPresenter::kPrioritise, &CourseSettings::UsePrioritiseGraphicsCategories},
    {GraphicsPresenter::kKenBurns, &CourseSettings::KenBurnsRandom},
    {GraphicsPresenter::kZoomIn, &CourseSettings::KenBurnsZoomIn},
    {GraphicsPresenter::kZoomOut, &CourseSettings::KenBurnsZoomOut},
    {GraphicsPresenter::kPan, &CourseSettings::KenBurnsPan},
    {GraphicsPresenter::kFadeIn, &CourseSettings::KenBurnsFadeIn},
    {GraphicsPresenter::kGrow, &CourseSettings::KenBurnsGrow},
};

// The position in this array is the value stored in GraphicSize, so reordering it would change the
// meaning of saved courses: kLarge is 2.
constexpr GraphicsPresenter::Control kSizeRadios[] = {GraphicsPresenter::kSmall, GraphicsPresenter::kMedium,
                                                      GraphicsPresenter::kLarge, GraphicsPresenter::kRandom};

// The leading digits of a typed interval; 0 or no digits give 1.
int IntervalFromText(const CString& text) {
    // Reading stops at the first character that is not a digit: "12 rows" gives 12, while "-5" and
    // "abc" leave 0 and so give 1.
    long long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        if (c < u'0' || c > u'9') {
            break;
        }
        value = value * 10 + (c - u'0');
        // Stopping past a million keeps the result within an int however many digits are typed:
        // "12345678" ends as 1234567.
        if (value > 1000000) {
            break;
        }
    }
    return value <= 0 ? 1 : static_cast<int>(value);
}
} // namespace

void GraphicsPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    // A size outside 0 to 3 is shown as medium, but the course keeps its own value until a size is
    // clicked.
    const int size = doc.GraphicSize >= 0 && doc.GraphicSize <= 3 ? doc.GraphicSize : 1;
    for (int i = 0; i < 4; ++i) {
        Check(kSizeRadios[i], i == size);
    }
    for (const GraphicsFlagBox& box : kGraphicsFlagBoxes) {
        Check(box.control, doc.*box.flag != 0);
    }
    Check(kBorderBevelled, doc.ImageBorderType == 1);
    // Every type other than 1 counts as black, so exactly one of the two radios is on.
    Check(kBorderBlack, doc.ImageBorderType != 1);
    // Rows count from 0 and intervals from 1, so an interval of 3 selects row 2. An interval of 20
    // has no row: nothing is selected, yet the text still shows 20.
    Edit(kKenBurnsInterval).selection =
        doc.KenBurnsEvery >= 1 && doc.KenBurnsEvery <= kIntervalRows ? doc.KenBurnsEvery - 1 : -1;
    Edit(kKenBurnsInterval).text.Format("%d", doc.KenBurnsEvery);
    EnableBorder();
    EnableLibrary();
    EnableKenBurns();
}

void GraphicsPresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    doc.GraphicSize = 1;
    doc.IncludeSourceDocGraphics = 1;
    doc.AddBorderToImages = 0;
    doc.ImageBorderType = 0;
    doc.AutoGenerateGraphics = 1;
    doc.UseColorPhotos = 1;
    doc.UseBWPhotos = 1;
    doc.UsePhotoObjects = 1;
    doc.UseClipArt = 0;
    doc.UseRandomlyDisplayMatchingGraphics = 1;
    doc.UsePrioritiseGraphicsCategories = 0;
    doc.KenBurnsRandom = 0;
    doc.KenBurnsEvery = 3;
    doc.KenBurnsZoomIn = 1;
    doc.KenBurnsZoomOut = 1;
    doc.KenBurnsPan = 1;
    doc.KenBurnsFadeIn = 1;
    doc.KenBurnsGrow = 1;
    LoadFromDocument();
}

// The radio groups return early and ignore checked, since a click on a radio selects it whatever
// state is passed. Check boxes go on to the second part, which adjusts the controls that depend on
// them.
void GraphicsPresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    for (int i = 0; i < 4; ++i) {
        if (control == kSizeRadios[i]) {
            for (int j = 0; j < 4; ++j) {
                Check(kSizeRadios[j], j == i);
            }
            Store(doc.GraphicSize, i);
            return;
        }
    }
    if (control == kBorderBlack || control == kBorderBevelled) {
        Check(kBorderBlack, control == kBorderBlack);
        Check(kBorderBevelled, control == kBorderBevelled);
        Store(doc.ImageBorderType, control == kBorderBevelled ? 1 : 0);
        return;
    }
    for (const GraphicsFlagBox& box : kGraphicsFlagBoxes) {
        if (box.control == control) {
            Check(control, checked);
            Store(doc.*box.flag, checked ? 1 : 0);
        }
    }
    if (control == kAddBorder) {
        EnableBorder();
    } else if (control == kAutoGenerate) {
        // EnableLibrary is about to disable the Ken Burns box, so it is switched off first;
        // otherwise the effect would stay on with no way to clear it. Switching the library on
        // again does not bring it back.
        if (!checked) {
            Check(kKenBurns, false);
            Store(doc.KenBurnsRandom, 0);
            EnableKenBurns();
        }
        EnableLibrary();
    } else if (control == kPrioritise) {
        EnableLibrary();
    } else if (control == kKenBurns) {
        EnableKenBurns();
    }
}

void GraphicsPresenter::ChooseInterval(int row) {
    // Covers -1, the value used on this page for no selection.
    if (row < 0 || row >= kIntervalRows) {
        return;
    }
    Edit(kKenBurnsInterval).selection = row;
    Edit(kKenBurnsInterval).text.Format("%d", row + 1);
    Store(Doc().KenBurnsEvery, row + 1);
}

void GraphicsPresenter::TypeInterval(const CString& text) {
    // The box keeps the text exactly as typed, which may differ from what is stored: "5x" stores 5
    // and selects row 4, and an emptied box stores 1 while staying empty.
    const int every = IntervalFromText(text);
    Edit(kKenBurnsInterval).text = text;
    Edit(kKenBurnsInterval).selection = every <= kIntervalRows ? every - 1 : -1;
    Store(Doc().KenBurnsEvery, every);
}

void GraphicsPresenter::SetPriorities(const CategoryChooser& choose) {
    CStringList available;
    CStringList prioritised;
    available.AddTail(&Doc().GraphicsCategories);
    prioritised.AddTail(&Doc().PriorityGraphicsCategories);
    // A missing chooser is treated like a cancelled one, and as only the copies were handed out,
    // the course is untouched.
    if (!choose || !choose(available, prioritised)) {
        return;
    }
    // AddTail appends, so without emptying the lists first each category would appear twice.
    Doc().GraphicsCategories.RemoveAll();
    Doc().GraphicsCategories.AddTail(&available);
    Doc().PriorityGraphicsCategories.RemoveAll();
    Doc().PriorityGraphicsCategories.AddTail(&prioritised);
    // The lists are not compared, so accepting them unchanged also marks the course.
    MarkModified();
}

void GraphicsPresenter::EnableBorder() {
    const bool border = View(kAddBorder).checked;
    Enable(kBorderBlack, border);
    Enable(kBorderBevelled, border);
}

void GraphicsPresenter::EnableLibrary() {
    const bool library = View(kAutoGenerate).checked;
    for (Control c : {kColorPhotos, kTypesLabel, kBWPhotos, kPhotoObjects, kClipArt, kRandomMatching,
                      kPrioritise, kKenBurns}) {
        Enable(c, library);
    }
    // Needs both boxes: with the library off, a checked priority box does not enable the button.
    Enable(kSetPriorities, library && View(kPrioritise).checked);
}

void GraphicsPresenter::EnableKenBurns() {
    const bool kenBurns = View(kKenBurns).checked;
    for (Control c : {kKenBurnsInterval, kZoomIn, kZoomOut, kPan, kFadeIn, kGrow}) {
        Enable(c, kenBurns);
    }
}
} // namespace kv::settings
