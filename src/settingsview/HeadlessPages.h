// What a category page keeps in the course while its window is not made yet. The page's presenters,
// without controls, run the defaults its window would set up and the loads it would take (some
// loads store into the course, as a button's theme label), so the course is the same whether or
// not the page is ever shown.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class CKestrovaDoc;

namespace kv::settings {
class PagePresenter;
class SettingsViewHost;
class ThemesPresenter;

class HeadlessPage {
public:
    HeadlessPage();
    ~HeadlessPage();
    HeadlessPage(const HeadlessPage&) = delete;
    HeadlessPage& operator=(const HeadlessPage&) = delete;

    // The page's set-up as its window makes it.
    void SetDefaults();
    // The page's reload.
    void LoadFromDocument();
    // The Themes page's presenter; nullptr for another page.
    ThemesPresenter* Themes() const;

    std::vector<std::unique_ptr<PagePresenter>> presenters;
    // When set, the set-up in place of each presenter's SetDefaults in turn.
    std::function<void()> setUp;
    // When set, the reload in place of each presenter's LoadFromDocument in turn.
    std::function<void()> reload;
};

// The headless page of a category; nullptr for one that has none (its window is made at start-up).
std::unique_ptr<HeadlessPage> MakeHeadlessPage(int category, CKestrovaDoc& course, SettingsViewHost& view);

// The Themes page's reloads of other pages and its messages, as the view answers them.
void ConnectThemes(ThemesPresenter& themes, SettingsViewHost& view);
} // namespace kv::settings
