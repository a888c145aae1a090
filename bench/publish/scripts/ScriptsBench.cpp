// Writes the preferences script (with custom feedback), the internationalisation script and the
// glossary script of a generated course of 200 screens, 200 glossary terms and 400 profile items,
// and prints the time of each.
#include "document/KestrovaDoc.h"
#include "objects/text/ComponentTextbox.h"
#include "publish/engine/PublishFile.h"
#include "publish/scripts/CustomFeedback.h"
#include "publish/scripts/GlossaryScript.h"
#include "publish/scripts/PrefsScript.h"
#include "publish/scripts/ProfileScript.h"
#include "questions/quiz/ComponentTrueFalse.h"

#include <chrono>
#include <cstdio>
#include <functional>

namespace {
// Fills one document with screens and glossary terms and a separate list with profile items, then
// times three script writers once each. Two writers read the document and the third only the item
// list. Generating the data lies outside the timed calls, and each writer has its own output, so
// each printed length belongs to one script.
constexpr int kScreens = 200;

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main() {
    CKestrovaDoc doc;
    for (int i = 0; i < kScreens; ++i) {
        auto* screen = new CMetaMPage(i + 1, CString::Formatted(u"Screen %d", i), u"", u"", 0,
                                      CString::Formatted(u"%d", i + 1), i % 2 == 0 ? 3 : 2, -1);
        screen->SetPublishId(CString::Formatted(u"%d_1q", i + 1));
        // Even indexes get a question, matching the 3 passed to the constructor above, so 100 of
        // the 200 screens carry feedback texts.
        if (i % 2 == 0) {
            auto* q = new CComponentTrueFalse();
            // The quotes here and the line break below are characters that a script string cannot
            // hold unescaped, so the writers' handling of them is part of the measured work.
            q->SetWrongFeedback(u"Not quite: \"look again\" at the second paragraph.");
            q->SetCorrectFeedback(u"Yes.\nWell done.");
            screen->Components.AddTail(q);
        }
        doc.Screens.AddTail(screen);
        // Term numbers start at 10000, clear of the screens' 1 to 200.
        auto* term = new CMetaMPage(10000 + i, CString::Formatted(u"Term %d", i), u"", u"", 0,
                                    CString::Formatted(u"G%d", i + 1), 9, -1);
        auto* box = new CComponentTextbox(nullptr);
        box->GetEdit().SetWindowText(u"An explanation of the term\rover two paragraphs.");
        term->Components.AddTail(box);
        doc.GlossaryScreens.AddTail(term);
    }
    std::vector<kv::ProfileItem> items;
    for (int i = 0; i < 400; ++i) {
        kv::ProfileItem item;
        // Indexes 0, 3 and so on up to 399 make 134 items with the first base variable; the other
        // 266 get the second.
        item.baseVariable = i % 3 == 0 ? u"ksvPrefs.str" : u"ksvMsg";
        item.variable = CString::Formatted(u"text%d", i);
        item.text = u"A \"profile\" text\r\nwith two lines";
        items.push_back(item);
    }
    kv::StringOutput prefs;
    kv::StringOutput profile;
    kv::StringOutput glossary;
    kv::scripts::PrefsRun run;
    run.prefix = u"bench";
    run.programVersion = u"3.0";
    // The callback holds doc by reference, so doc must outlive run. Its work counts towards the
    // preferences figure when WritePrefsScript calls it.
    run.customFeedback = [&doc](kv::TextOutput& out) {
        kv::scripts::WriteCustomFeedback(doc, false, nullptr, out);
    };
    const double p = Seconds([&] { kv::scripts::WritePrefsScript(doc, run, prefs); });
    const double n = Seconds([&] { kv::scripts::WriteInternationalisationScript(items, profile); });
    const double g = Seconds([&] { kv::scripts::WriteGlossaryScript(doc, glossary); });
    std::printf("preferences script: %.3f s (%d characters)\n", p, prefs.Text().GetLength());
    std::printf("internationalisation script: %.3f s (%d characters)\n", n, profile.Text().GetLength());
    std::printf("glossary script: %.3f s (%d characters)\n", g, glossary.Text().GetLength());
    return 0;
}
