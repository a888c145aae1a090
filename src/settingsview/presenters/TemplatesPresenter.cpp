/*
 * Offers a fixed table of screen layouts and stores the chosen row number in the course as
 * TemplateType. The row, the table index and the stored number are the same value, so no mapping
 * is needed between the list and the course. IsLayout guards each way in: texts come back empty
 * for a number outside the table, loading replaces such a number with the default, and choosing
 * one does nothing.
 */
#include "settingsview/presenters/TemplatesPresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
namespace {
// The text of a list row and the longer explanation that belongs to it, both pointing to string
// literals.
struct LayoutText {
    const char16_t* list;
    const char16_t* description;
};

// The position of an entry is the number stored in courses, so moving one would change the layout
// that existing courses select. Positions count from 0 while the captions count from 1: "Graphic
// top left" is 0, "Random from 1 to 10" is 10, the default, and "Text only" is 15. An entry too
// many does not compile, but one too few leaves null pointers at the end, so kLayoutCount has to
// change together with the table.
const LayoutText kLayouts[TemplatesPresenter::kLayoutCount] = {
    {u"Graphic top left  - Ctrl+F1",
     u"An image is placed in the top left sector of the screen.  Two text boxes are also displayed.  The first text "
     u"box is displayed in the top right sector while the second is displayed across the lower section of the "
     u"screen."},
    {u"Graphic top right  - Ctrl+F2",
     u"An image is placed in the top right sector of the screen.  Two text boxes are also displayed.  The first text "
     u"box is displayed in the top left sector while the second is displayed across the lower section of the "
     u"screen."},
    {u"Graphic bottom left  - Ctrl+F3",
     u"An image is placed in the lower left sector of the screen.  Two text boxes are also displayed.  The first "
     u"text box is displayed across the upper section of the screen while the second is displayed in the lower "
     u"right sector."},
    {u"Graphic bottom right  - Ctrl+F4",
     u"An image is placed in the lower right sector of the screen.  Two text boxes are also displayed.  The first "
     u"text box is displayed across the upper section of the screen while the second is displayed in the lower "
     u"left sector."},
    {u"Two graphics - top left, bottom right  - Ctrl+F5",
     u"Two images are displayed on the screen.   The first in the upper left sector and the second in the lower "
     u"right sector.  Two text boxes are also displayed.  The first text box is displayed in the upper right sector "
     u"while the second is displayed in the lower left sector."},
    {u"Two graphics - top right, bottom left  - Ctrl+F6",
     u"Two images are displayed on the screen.   The first in the upper right sector and the second in the lower "
     u"left sector.  Two text boxes are also displayed.  The first text box is displayed in the upper left sector "
     u"while the second is displayed in the lower right sector."},
    {u"Graphic top  - Ctrl+F7",
     u"An image is centred in the upper section of the screen.  A text box is displayed below across the lower "
     u"section of the screen."},
    {u"Graphic left  - Ctrl+F8",
     u"An image is positioned in the left section of the screen.  A text box is displayed down the right section "
     u"of the screen."},
    {u"Graphic bottom  - Ctrl+F9",
     u"An image is centred in the lower section of the screen.  A text box is displayed above across the upper "
     u"section of the screen."},
    {u"Graphic right  - Ctrl+F10",
     u"An image is positioned in the right section of the screen.  A text box is displayed down the left section "
     u"of the screen."},
    {u"Random from 1 to 10",
     u"The system randomly selects templates from all those specified above such that a variety of templates are "
     u"chosen throughout the course."},
    {u"Random from 1 to 6",
     u"The system randomly selects templates from the first six templates specified above such that a variety of "
     u"templates are chosen throughout the course."},
    {u"Random from 1 to 4",
     u"The system randomly selects templates from the first four templates specified above such that a variety of "
     u"templates are chosen throughout the course."},
    {u"Random from 5 to 6",
     u"The system randomly selects templates from the fifth and sixth templates specified above such that a "
     u"variety of templates are chosen throughout the course."},
    {u"Random from 7 to 10",
     u"The system randomly selects templates from the Graphic top, Graphic left, Graphic bottom and Graphic right "
     u"templates, specified above, such that a variety of templates are chosen throughout the course."},
    {u"Text only  - Ctrl+F11",
     u"No images are displayed.  A single text box is displayed which takes up the bulk of the working space on "
     u"the screen."},
};

bool IsLayout(int layout) {
    // Accepts 0 to 15; -1, the value of a list without a selection, and 16 both fail.
    return layout >= 0 && layout < TemplatesPresenter::kLayoutCount;
}
} // namespace

CString TemplatesPresenter::ListText(int layout) {
    return IsLayout(layout) ? CString(kLayouts[layout].list) : CString();
}

CString TemplatesPresenter::Description(int layout) {
    return IsLayout(layout) ? CString(kLayouts[layout].description) : CString();
}

void TemplatesPresenter::LoadFromDocument() {
    if (!IsLayout(Doc().TemplateType)) {
        // Assigned directly, so replacing a number such as 16 with 10 does not mark the course
        // modified.
        Doc().TemplateType = kDefaultLayout;
    }
    Edit(kLayoutList).selection = Doc().TemplateType;
}

// Overwrites the stored layout without Store, so the course is not marked modified. The default
// lies inside the table, so the load that follows keeps it and just selects its row.
void TemplatesPresenter::SetDefaults() {
    Doc().TemplateType = kDefaultLayout;
    LoadFromDocument();
}

void TemplatesPresenter::Choose(int layout) {
    // A row outside the table leaves both the course and the shown selection as they were.
    if (!IsLayout(layout)) {
        return;
    }
    // Choosing the row already stored changes nothing in the course and does not mark it modified.
    Store(Doc().TemplateType, layout);
    Edit(kLayoutList).selection = layout;
}
} // namespace kv::settings
