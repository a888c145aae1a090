// Times a theme switch on the Themes page of a course of 100 multiple-choice question screens:
// the style-sheet scan, both button-set reads, the reload of the fourteen button pages and the
// question-bar upkeep of every question screen. Uses the installed themes (data/Themes) unless a
// themes folder is given.
// Usage: theme_switch_bench [themes-folder]
#include "document/KestrovaDoc.h"
#include "document/builders/DocumentBuilders.h"
#include "platform/base/system/MessageBox.h"
#include "settingsview/presenters/NavButtonsPresenter.h"
#include "settingsview/presenters/ThemesPresenter.h"
#include "shell/ThemePaths.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kQuestionScreens = 100;
constexpr int kSwitches = 4;

// Answers each message box with OK at once, so that no box waits for a click while a switch is
// being timed.
class QuietBoxes : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest&) override { return IDOK; }
};
} // namespace

int main(int argc, char** argv) {
    QuietBoxes quiet;
    kv::MessageBoxService* previous = kv::SetMessageBoxService(&quiet);
    const CString themes = argc > 1 ? CString::FromUtf8(argv[1]) : kv::GetThemesFolder(KV_DATA_DIR);
    CKestrovaDoc doc;
    // Texts and flags pair up by position, so the second answer, "Two", is the right one.
    const kv::FiveTexts choices{u"One", u"Two", u"Three"};
    const kv::FiveFlags correct{FALSE, TRUE};
    for (int s = 0; s < kQuestionScreens; ++s) {
        kv::AddMultipleChoiceScreen(doc, CString::Formatted(u"Question %d", s + 1),
                                    CString::Formatted(u"%d", s + 1), nullptr, u"Which answer is right?",
                                    choices, correct, u"Yes", u"No", FALSE);
    }
    // Declared before the page because the page's callback holds a reference to this vector;
    // locals are destroyed in reverse order, so the vector outlives the callback.
    std::vector<std::unique_ptr<kv::settings::ButtonPagePresenter>> buttons;
    for (int b = 0; b < kv::kNavButtonCount; ++b) {
        buttons.push_back(std::make_unique<kv::settings::ButtonPagePresenter>(doc, b));
    }
    kv::settings::ThemesPresenter page(doc, themes);
    page.refreshButtons = [&buttons] {
        for (auto& b : buttons) {
            b->LoadPage(true);
        }
    };
    // The clock starts once the course and the presenters exist, so the printed time is that of
    // SetDefaults alone.
    const auto built = std::chrono::steady_clock::now();
    page.SetDefaults();
    std::printf("course built, page set up (%.1f ms)\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - built).count());
    // Standard output is usually buffered when it goes to a pipe or a file; flushing shows
    // progress before the next slow step.
    std::fflush(stdout);
    // The loop below picks the themes at indexes 0 and 1, so both must exist.
    if (page.Themes().size() < 2) {
        std::printf("need two themes in %s\n", themes.ToUtf8().c_str());
        return 1;
    }
    double total = 0;
    for (int i = 0; i < kSwitches; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Four switches choose 1, 0, 1, 0, so no call asks for the same theme as the call before
        // it.
        page.ChooseTheme(i % 2 == 0 ? 1 : 0);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        std::printf("switch to %s: %.1f ms\n", doc.Theme.ToUtf8().c_str(), ms);
        std::fflush(stdout);
    }
    // This is the mean of all the switches, the first included, unlike a best-of figure.
    std::printf("theme switch on %zu question screens: %.1f ms a switch\n",
                static_cast<size_t>(doc.Screens.GetCount()), total / kSwitches);
    std::fflush(stdout);
    // The quiet service is a local of main, so the earlier one goes back before it is destroyed.
    kv::SetMessageBoxService(previous);
    return 0;
}
