/*
 * Builds, for a settings category, the presenters its page would have, owned by a HeadlessPage
 * that can set them up and reload them without a window. MakeHeadlessPage picks the category,
 * creates the presenters through Add and wires their callbacks to the view. Pages whose presenters
 * must run in a special order also get setUp and reload functions, which SetDefaults and
 * LoadFromDocument then run in place of the plain walk over the presenters. Course and view are
 * held by reference in those callbacks, so both must outlive the page.
 */
#include "settingsview/HeadlessPages.h"

#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "settingsview/SettingsFrmVw.h"
#include "settingsview/SettingsViewServices.h"
#include "settingsview/presenters/AccessibilityPresenter.h"
#include "settingsview/presenters/AppPresenter.h"
#include "settingsview/presenters/AssessmentPresenter.h"
#include "settingsview/presenters/BackgroundPagePresenter.h"
#include "settingsview/presenters/ConstructionPresenter.h"
#include "settingsview/presenters/FontPagePresenter.h"
#include "settingsview/presenters/GraphicsPresenter.h"
#include "settingsview/presenters/InteractivityPresenter.h"
#include "settingsview/presenters/LanDatabasePresenter.h"
#include "settingsview/presenters/LmsPresenter.h"
#include "settingsview/presenters/ManagementPresenter.h"
#include "settingsview/presenters/NavButtonsPresenter.h"
#include "settingsview/presenters/ParagraphQuestPresenter.h"
#include "settingsview/presenters/QuestionLayoutPresenter.h"
#include "settingsview/presenters/TemplatesPresenter.h"
#include "settingsview/presenters/ThemesPresenter.h"
#include "settingsview/presenters/WebDatabasePresenter.h"
#include "shell/ThemePaths.h"

#include <cstdlib>

namespace kv::settings {
// Both are defaulted here rather than in the header because destroying the vector's unique_ptrs
// needs the complete PagePresenter, which the header only forward-declares.
HeadlessPage::HeadlessPage() = default;
HeadlessPage::~HeadlessPage() = default;

void HeadlessPage::SetDefaults() {
    if (setUp) {
        setUp();
        return;
    }
    // The plain walk follows the order in which the presenters were added.
    for (auto& presenter : presenters) {
        presenter->SetDefaults();
    }
}

void HeadlessPage::LoadFromDocument() {
    if (reload) {
        reload();
        return;
    }
    for (auto& presenter : presenters) {
        presenter->LoadFromDocument();
    }
}

ThemesPresenter* HeadlessPage::Themes() const {
    // The empty check comes first because front() on an empty vector is undefined; the
    // dynamic_cast then gives nullptr when the first presenter is of another type.
    return presenters.empty() ? nullptr : dynamic_cast<ThemesPresenter*>(presenters.front().get());
}

// The refresh callbacks keep a reference to the view, so it must live as long as the presenter can
// call them. The two message callbacks capture nothing.
void ConnectThemes(ThemesPresenter& themes, SettingsViewHost& view) {
    themes.refreshFonts = [&view] { view.RefreshFonts(); };
    themes.refreshButtons = [&view] { view.RefreshButtons(); };
    themes.showMessage = [](const CString& message) { AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION); };
    themes.themesIncomplete = [](const CString& message) {
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        // Ends the process once the message is closed, so the presenter does not get control back
        // from this callback.
        std::exit(-1);
    };
}

namespace {
// Creates a presenter, hands its ownership to the page and returns a reference for wiring. The
// reference stays good when later calls make the vector grow, since only the unique_ptrs move and
// not the objects they own.
template <class P, class... Args> P& Add(HeadlessPage& page, Args&&... args) {
    auto presenter = std::make_unique<P>(std::forward<Args>(args)...);
    P& added = *presenter;
    page.presenters.push_back(std::move(presenter));
    return added;
}

// The host presenter and one presenter a button, as the Buttons page and its sheet set them up:
// each button's page loads as its window is made (the first tab, then the others from the last),
// then the sheet's defaults, a reload of every button and the host's load.
void AddButtons(HeadlessPage& page, CKestrovaDoc& course, SettingsViewHost& view) {
    auto& host = Add<ButtonsHostPresenter>(page, course);
    std::vector<ButtonPagePresenter*> buttons;
    for (int b = 0; b < kv::kNavButtonCount; ++b) {
        auto& button = Add<ButtonPagePresenter>(page, course, b);
        button.refreshInteractivity = [&view] { view.RefreshInteractivity(); };
        button.refreshAssessment = [&view] { view.RefreshAssessment(); };
        buttons.push_back(&button);
    }
    // The vector of pointers is a local, so it is captured by value; the host and the buttons
    // belong to the page and can be held by reference or pointer.
    page.setUp = [&host, buttons, &course] {
        buttons.front()->LoadPage(true);
        // Runs down to 1 and leaves out button 0, which is already loaded: four buttons would load
        // as 0, 3, 2, 1. At least one button is required, as front() and size() - 1 rely on it.
        for (size_t b = buttons.size() - 1; b > 0; --b) {
            buttons[b]->LoadPage(true);
        }
        SetButtonSheetDefaults(course);
        // The defaults have just been applied to the course itself, so each button loads once more
        // to pick them up. The host comes last here, but first in reload.
        for (ButtonPagePresenter* button : buttons) {
            button->LoadPage(true);
        }
        host.LoadFromDocument();
    };
    page.reload = [&host, buttons] {
        host.LoadFromDocument();
        for (ButtonPagePresenter* button : buttons) {
            button->LoadPage(true);
        }
    };
}

// The four tabs of the sheet (made first: the LAN tab, then App, LMS and Web), then the page's
// own presenter; a reload takes the page's, then the tabs' in the sheet's order.
void AddManagement(HeadlessPage& page, CKestrovaDoc& course) {
    auto& lan = Add<LanDatabasePresenter>(page, course);
    auto& app = Add<AppPresenter>(page, course);
    auto& lms = Add<LmsPresenter>(page, course);
    auto& web = Add<WebDatabasePresenter>(page, course);
    auto& management = Add<ManagementPresenter>(page, course);
    // The captured names are references to presenters the page owns, so the function stays usable
    // after AddManagement returns.
    page.reload = [&] {
        management.LoadFromDocument();
        lan.LoadFromDocument();
        web.LoadFromDocument();
        lms.LoadFromDocument();
        app.LoadFromDocument();
    };
    page.setUp = [&page, &lan, &app, &lms, &web, &management] {
        // The casts give the list one element type, as the four tab classes differ. This order
        // (LAN, App, LMS, Web) is not the one reload uses (LAN, Web, LMS, App).
        for (PagePresenter* tab : {static_cast<PagePresenter*>(&lan), static_cast<PagePresenter*>(&app),
                                   static_cast<PagePresenter*>(&lms), static_cast<PagePresenter*>(&web)}) {
            tab->SetDefaults();
        }
        management.SetDefaults();
        // Looks up page.reload when it runs. Holding the page by reference works because a
        // HeadlessPage can be neither copied nor moved, so its address does not change.
        page.reload();
    };
}

// The layout sheet's three panels (loaded as their windows are made: bottom, top, Q bar), then
// the page's own presenter.
void AddQuestions(HeadlessPage& page, CKestrovaDoc& course) {
    const std::vector<CString> themes = QuestionThemeList(kv::InstalledThemesFolder());
    auto& bottom = Add<PanelLayoutPresenter>(page, course, themes, true);
    auto& top = Add<PanelLayoutPresenter>(page, course, themes, false);
    auto& qbar = Add<QBarPresenter>(page, course, themes);
    auto& questions = Add<ParagraphQuestPresenter>(page, course);
    // The panels only load here, and the page's own presenter takes its defaults after them;
    // reload starts with the page's own presenter instead.
    page.setUp = [&] {
        bottom.LoadFromDocument();
        top.LoadFromDocument();
        qbar.LoadFromDocument();
        questions.SetDefaults();
    };
    page.reload = [&] {
        questions.LoadFromDocument();
        bottom.LoadFromDocument();
        top.LoadFromDocument();
        qbar.LoadFromDocument();
    };
}
} // namespace

std::unique_ptr<HeadlessPage> MakeHeadlessPage(int category, CKestrovaDoc& course, SettingsViewHost& view) {
    auto page = std::make_unique<HeadlessPage>();
    switch (category) {
    case kThemes:
        ConnectThemes(Add<ThemesPresenter>(*page, course, kv::InstalledThemesFolder()), view);
        break;
    case kBackground:
        // The views are fetched when the callback runs, not when the page is built.
        Add<BackgroundPagePresenter>(*page, course).backgroundToRebuild = [] {
            kv::GetDocumentViews().FreeBackgroundBitmap();
        };
        break;
    case kTemplates:
        Add<TemplatesPresenter>(*page, course);
        break;
    case kFonts:
        for (int kind : {kFontMainBody, kFontCourseName, kFontGlossary, kFontBanner, kFontFooter}) {
            // One presenter for each kind of text, told its kind before a load or set-up can reach
            // it. The list of font faces is empty, as there is no combo box to fill.
            Add<FontPagePresenter>(*page, course, std::vector<CString>{}).SetPageType(kind);
        }
        break;
    case kGraphics:
        Add<GraphicsPresenter>(*page, course);
        break;
    case kButtons:
        AddButtons(*page, course, view);
        break;
    case kInteractivity:
        // Refreshes the two other pages and leaves out Interactivity, where the change came from;
        // the Assessment page below does the same the other way round.
        Add<InteractivityPresenter>(*page, course).buttonsChanged = [&view] {
            view.RefreshButtons();
            view.RefreshAssessment();
        };
        break;
    case kQuestions:
        AddQuestions(*page, course);
        break;
    case kAssessment: {
        auto& assessment = Add<AssessmentPresenter>(*page, course);
        assessment.buttonsChanged = [&view] {
            view.RefreshButtons();
            view.RefreshInteractivity();
        };
        assessment.managementChanged = [&view] { view.RefreshManagement(); };
        assessment.importChanged = [] { kv::GetDocumentViews().UpdateImportView(); };
        break;
    }
    case kConstruction:
        Add<ConstructionPresenter>(*page, course);
        break;
    case kManagement:
        AddManagement(*page, course);
        break;
    case kAccessibility: {
        auto& accessibility = Add<AccessibilityPresenter>(*page, course);
        accessibility.buttonsChanged = [&view] { view.RefreshButtons(); };
        accessibility.runReport = [&view] { view.RunAccessibilityReport(); };
        break;
    }
    default:
        // The empty page made above is dropped, and the caller has to check for nullptr.
        return nullptr;
    }
    return page;
}
} // namespace kv::settings
