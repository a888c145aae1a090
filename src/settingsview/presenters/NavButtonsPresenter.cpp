/*
 * Supplies the fixed texts and defaults of the course buttons and runs the page that edits one
 * button. Each page works on the document record at its button number; LoadPage brings the record
 * into the controls, and the handlers store edits back, some by reloading the whole page. Pages
 * also affect each other: Next depends on whether the Done button is in use, and hiding Next, Back
 * or Menu sets related options elsewhere. The optional callbacks let other views follow such
 * changes.
 */
#include "settingsview/presenters/NavButtonsPresenter.h"

#include "document/KestrovaDoc.h"
#include "settings/themes/ButtonsFromXML.h"

namespace kv::settings {
namespace {
// The fixed texts of one button page. An empty swipe caption marks a button without a swipe text.
struct ButtonPageText {
    const char16_t* tab;
    const char16_t* label;
    const char16_t* description;
    std::vector<const char16_t*> choices;
    const char16_t* swipe;
};

// Rows are picked by button number, so their order must match the kBtn constants. A number out of
// range gets the first row, so the result is always a valid reference.
const ButtonPageText& PageText(int button) {
    static const ButtonPageText kTexts[kv::kNavButtonCount] = {
        {u" Next   ",
         u"Next",
         u"The next button usually allows users to progress from one screen to the next.",
         {u"Next", u"Forward", u"Continue", u"Advance"},
         u"Allow swipe to left"},
        {u" Back   ",
         u"Back",
         u"The back button usually allows users to return to the previous screen.",
         {u"Back", u"Previous", u"Last", u"Backward"},
         u"Allow swipt to right"},
        {u" Quit   ",
         u"Quit",
         u"The quit button allows the user to exit from the course.",
         {u"Quit", u"Exit", u"Finished", u"End"},
         u""},
        {u"Menu  ",
         u"Menu",
         u"The menu button allows users to return to the main menu in a multi-topic course.",
         {u"Menu", u"Home"},
         u"Allow swipe up"},
        {u"Glossary",
         u"Glossary",
         u"The glossary button allows users to display the glossary if one is provided in the course.",
         {u"Glossary"},
         u""},
        {u"Outline ",
         u"Outline",
         u"The outline button allows users to show the course as an outline (tree) view and navigate to course "
         u"screens from it.",
         {u"Outline"},
         u""},
        {u"Help ",
         u"Help",
         u"The help button allows users to view the help screen if one has been provided in the course.",
         {u"Help"},
         u""},
        {u"Shrink  ",
         u"Shrink",
         u"The shrink button is used to reduce the font size.  Activate this button via the Accessibility pane.",
         {u"Shrink", u"Smaller", u"   -   "},
         u""},
        {u"Grow  ",
         u"Grow",
         u"The grow button is used to enlarge the font size.  Activate this button via the Accessibility pane.",
         {u"Grow", u"Larger", u"   +   "},
         u""},
        {u"Evaluate",
         u"Done",
         u"The evaluate button is displayed when a question is shown so that the user can indicate that the answer "
         u"is complete and can be evaluated.",
         {u"Done", u"Finish", u"Submit", u"Check", u"Evaluate"},
         u""},
        {u" Play   ",
         u"Play",
         u"The play buttons is used to manually start an audio playback when it is not started automatically.",
         {u"Play", u"Start"},
         u""},
        {u" Stop   ",
         u"Stop",
         u"The stop button is used to terminate an audio playback.",
         {u"Stop", u"Pause"},
         u""},
        {u" Print   ", u"Print", u"The print button is used to print assessment results.", {u"Print"}, u""},
        {u"Search",
         u"Search",
         u"The search button allows users to navigate to screens which have been associated with pre-defined search "
         u"words.",
         {u"Search"},
         u""},
    };
    return kTexts[button >= 0 && button < kv::kNavButtonCount ? button : 0];
}

// Accepts only a whole label, without regard to case, and has no fallback to beginnings as
// FindListText does: "Ne" finds nothing while "next" finds "Next". With duplicates the first row
// wins.
int FindLabel(const std::vector<CString>& rows, const CString& label) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].CompareNoCase(label) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The label the theme's button set gives the button; "" without the set or the button.
CString ThemeDefaultLabel(const CKestrovaDoc& doc, int button) {
    // Chooses the button set by a range of numbers, so it relies on the sundry buttons being
    // numbered without a gap from kBtnDone to kBtnPrint.
    const bool sundry = button >= kv::kBtnDone && button <= kv::kBtnPrint;
    const ButtonsFromXML* set = sundry ? doc.SundryButtonSet.get() : doc.NavButtonSet.get();
    const ButtonFromXML* b = set ? set->FindButton(button) : nullptr;
    return b ? b->m_strLabel : CString();
}
} // namespace

// Puts every button in use with theme pictures and its standard label, then takes six out of use.
// The Option field, which the swipe box edits, is left as it is.
void SetButtonSheetDefaults(CKestrovaDoc& doc) {
    for (int i = 0; i < kv::kNavButtonCount; ++i) {
        NavButton& b = doc.Buttons[static_cast<size_t>(i)];
        b.Use = TRUE;
        b.UseThemeImage = TRUE;
        b.Image.Empty();
        b.ImageOver.Empty();
        b.ImageInactive.Empty();
        b.Label = PageText(i).label;
    }
    // Must follow the loop, which has just set Use to TRUE for these buttons as well.
    for (int hidden :
         {kv::kBtnGlossary, kv::kBtnOutline, kv::kBtnHelp, kv::kBtnShrink, kv::kBtnGrow, kv::kBtnSearch}) {
        doc.Buttons[static_cast<size_t>(hidden)].Use = FALSE;
    }
    doc.TimeBetweenScreens = 6;
}

// Tab texts carry padding spaces, as in " Next   ", so they cannot stand in for the label when
// comparing or storing.
CString ButtonTabLabel(int button) {
    return PageText(button).tab;
}
CString ButtonDescription(int button) {
    return PageText(button).description;
}
// Returns the standard labels only; the blank first row of the page's list is added by LoadPage.
std::vector<CString> ButtonLabelChoices(int button) {
    std::vector<CString> out;
    for (const char16_t* c : PageText(button).choices) {
        out.emplace_back(c);
    }
    return out;
}
CString ButtonSwipeCaption(int button) {
    return PageText(button).swipe;
}

CString SwipeHelpText() {
    return CString(
               u"On touch-enabled devices, such as Apple's iPad, users may use single-finger swipe gestures in "
               u"place of, or as well as, using the course's buttons to perform certain actions.  The supported "
               u"actions and swipes are:\n") +
           CString(
               u"   * Next - a swipe to the left\n   * Back - a swipe to the right\n   * Menu - a swipe up\n\n"
               u"Only on a touch-enabled device is it reasonable to hide a button but allow a swipe.\n\n"
               u"Note:  swiping is disabled for all question screens.");
}

void ButtonsHostPresenter::LoadFromDocument() {
    Check(kAlwaysOnTop, Doc().BarOption1 != 0);
}

void ButtonsHostPresenter::Click(int control, bool checked) {
    if (control == kAlwaysOnTop) {
        Check(kAlwaysOnTop, checked);
        Store(Doc().BarOption1, checked ? 1 : 0);
    }
}

// An invalid number becomes button 0, which keeps later indexing into Buttons in range. The two
// checks set a starting state that LoadPage replaces with the record's values.
ButtonPagePresenter::ButtonPagePresenter(CKestrovaDoc& doc, int button)
    : PagePresenter(doc, kControlCount), m_button(button >= 0 && button < kv::kNavButtonCount ? button : 0) {
    Check(kVisible, true);
    Check(kThemeBased, true);
}

bool ButtonPagePresenter::ShowsVisibleBox() const {
    return m_button != kv::kBtnShrink && m_button != kv::kBtnGrow;
}

// Next counts as reachable through its visible button or through its swipe, since Option is the
// field behind the swipe box. The const_cast serves only to call Doc(); nothing is changed.
bool ButtonPagePresenter::NextReachable() const {
    const NavButton& next = const_cast<ButtonPagePresenter*>(this)->Doc().Buttons[kv::kBtnNext];
    return next.Use != 0 || next.Option != 0;
}

// Loads the record into the page, and may change the record on the way: Next can be forced
// visible, and an empty label can take the theme's. Those writes are direct assignments, not calls
// to Store. Other methods pass false to refresh the page without rebuilding the label list.
void ButtonPagePresenter::LoadPage(bool rebuild) {
    CKestrovaDoc& doc = Doc();
    NavButton& record = doc.Buttons[static_cast<size_t>(m_button)];
    // Even with rebuild set, a filled list is kept once the course has screens, so labels appended
    // earlier stay available.
    if (rebuild && (doc.Screens.IsEmpty() || m_choices.empty())) {
        // Row 0 is blank and stands for an empty label, so the standard choices start at 1: for
        // Next, "Next" is row 1 and "Advance" row 4.
        m_choices.assign(1, CString());
        for (const CString& c : ButtonLabelChoices(m_button)) {
            m_choices.push_back(c);
        }
    }
    Check(kAlwaysOnTop, false);
    if (m_button == kv::kBtnNext && doc.Buttons[kv::kBtnDone].Use == 0) {
        // Without an Evaluate button the Next button evaluates questions: it cannot be hidden.
        record.Use = TRUE;
    }
    // Called after the Next rule above, so the panel sees the corrected Use value.
    if (refreshPanel) {
        refreshPanel();
    }
    if (!record.Label.IsEmpty()) {
        int row = FindLabel(m_choices, record.Label);
        // A label outside the list is appended to it. With the five rows of Next, a label "Go"
        // becomes row 5 and is selected.
        if (row < 0) {
            m_choices.push_back(record.Label);
            row = static_cast<int>(m_choices.size()) - 1;
        }
        Edit(kLabel).selection = row;
    } else {
        const CString theme = ThemeDefaultLabel(doc, m_button);
        // The theme's label is adopted only when the list already contains it. Otherwise the
        // record stays empty and the blank row 0 is selected.
        const int row = theme.IsEmpty() ? -1 : FindLabel(m_choices, theme);
        if (row >= 0) {
            record.Label = theme;
        }
        Edit(kLabel).selection = row >= 0 ? row : 0;
    }
    Edit(kLabel).text = record.Label;
    Check(kVisible, record.Use != 0);
    Check(kSwipe, record.Option != 0);
    Check(kThemeBased, record.UseThemeImage != 0);
    Check(kCustom, record.UseThemeImage == 0);
    Edit(kNormal).text = record.Image;
    Edit(kOver).text = record.ImageOver;
    Edit(kInactive).text = record.ImageInactive;
    // Runs once the record has its final values, because the rules read the document and not the
    // controls.
    ApplyEnableRules();
    Preview();
}

// Derives the enabled state of the page from the record. A custom picture needs UseThemeImage at
// 0, and the over and inactive pictures also need a normal one. For a visible button with a custom
// style and no normal picture, the normal box and its browse button are enabled while the other
// two pairs are not.
void ButtonPagePresenter::ApplyEnableRules() {
    CKestrovaDoc& doc = Doc();
    const NavButton& record = doc.Buttons[static_cast<size_t>(m_button)];
    const bool visible = record.Use != 0;
    const bool theme = record.UseThemeImage != 0;
    const bool normal = !record.Image.IsEmpty();
    bool visibleBox = true;
    // Next may be hidden only while the Done button is in use, which matches the rule in LoadPage.
    // The boxes of Done and Play are never enabled.
    if (m_button == kv::kBtnNext) {
        visibleBox = doc.Buttons[kv::kBtnDone].Use != 0;
    } else if (m_button == kv::kBtnDone || m_button == kv::kBtnPlay) {
        visibleBox = false;
    }
    Enable(kVisible, visibleBox && ShowsVisibleBox());
    Enable(kLabel, visible && theme);
    Enable(kNormal, !theme);
    Enable(kOver, !theme && normal);
    Enable(kInactive, !theme && normal);
    Enable(kThemeBased, visible);
    Enable(kCustom, visible);
    Enable(kBrowseNormal, visible && !theme);
    Enable(kBrowseOver, visible && !theme && normal);
    Enable(kBrowseInactive, visible && !theme && normal);
    Enable(kSwipe, ShowsSwipe());
    Enable(kSwipeHelp, ShowsSwipe());
}

// The callback is optional, so a page without a listener works unchanged.
void ButtonPagePresenter::Preview() {
    if (previewChanged) {
        previewChanged();
    }
}

void ButtonPagePresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    NavButton& record = doc.Buttons[static_cast<size_t>(m_button)];
    if (control == kVisible) {
        Store(record.Use, checked ? 1 : 0);
        if (!checked) {
            if (m_button == kv::kBtnNext) {
                // Hiding Next sets both of its disable options, whereas Back and Menu each set
                // one. Showing the button again does not reset them.
                Store(doc.DisableNextBtn, 1);
                Store(doc.DisableNextBtn2, 1);
                // Refreshes come after the stores, so the other pages read the new options.
                if (refreshInteractivity) {
                    refreshInteractivity();
                }
                if (refreshAssessment) {
                    refreshAssessment();
                }
            } else if (m_button == kv::kBtnBack || m_button == kv::kBtnMenu) {
                Store(m_button == kv::kBtnBack ? doc.DisableBackBtn2 : doc.DisableMenuBtn2, 1);
                if (refreshAssessment) {
                    refreshAssessment();
                }
            }
        }
        // A full reload, since visibility governs the label, the style buttons and the browse
        // buttons.
        LoadPage(false);
    } else if (control == kThemeBased || control == kCustom) {
        // Turns either radio button into one answer: checking kCustom gives false, just as
        // unchecking kThemeBased does.
        const bool theme = control == kThemeBased ? checked : !checked;
        Store(record.UseThemeImage, theme ? 1 : 0);
        Check(kThemeBased, theme);
        Check(kCustom, !theme);
        const bool normal = !record.Image.IsEmpty();
        // Visibility is not tested here, unlike in ApplyEnableRules, because the two style buttons
        // are enabled only for a visible button.
        Enable(kLabel, theme);
        for (int c : {kNormal, kOver, kInactive, kBrowseNormal}) {
            Enable(c, !theme);
        }
        Enable(kBrowseOver, !theme && normal);
        Enable(kBrowseInactive, !theme && normal);
        Preview();
    } else if (control == kSwipe) {
        Store(record.Option, checked ? 1 : 0);
        LoadPage(false);
    }
}

// Choosing row 0 stores an empty label, which the next LoadPage may replace with the theme's. A
// row outside the list is ignored.
void ButtonPagePresenter::ChooseLabel(int row) {
    if (row < 0 || row >= static_cast<int>(m_choices.size())) {
        return;
    }
    Edit(kLabel).selection = row;
    Edit(kLabel).text = m_choices[static_cast<size_t>(row)];
    Store(Doc().Buttons[static_cast<size_t>(m_button)].Label, m_choices[static_cast<size_t>(row)]);
    Preview();
}

void ButtonPagePresenter::TypeLabel(const CString& text) {
    Edit(kLabel).text = text;
    // A text that is not in the list gives selection -1 and is stored all the same; the next
    // LoadPage appends it as a row.
    Edit(kLabel).selection = FindLabel(m_choices, text);
    Store(Doc().Buttons[static_cast<size_t>(m_button)].Label, text);
    Preview();
}

// Stores a picture path for the page's button. Only the normal picture changes what is enabled and
// refreshes the preview; the other two are just stored.
void ButtonPagePresenter::TypePicture(int control, const CString& path) {
    NavButton& record = Doc().Buttons[static_cast<size_t>(m_button)];
    Edit(control).text = path;
    if (control == kNormal) {
        Store(record.Image, path);
        // Repeats the picture rules of ApplyEnableRules for the new path: clearing the normal
        // picture disables the over and inactive boxes but keeps their stored paths.
        const bool on = !path.IsEmpty() && record.UseThemeImage == 0;
        const bool visible = record.Use != 0;
        Enable(kOver, on);
        Enable(kInactive, on);
        Enable(kBrowseOver, on && visible);
        Enable(kBrowseInactive, on && visible);
        Preview();
    } else if (control == kOver) {
        Store(record.ImageOver, path);
    } else if (control == kInactive) {
        Store(record.ImageInactive, path);
    }
}
} // namespace kv::settings
