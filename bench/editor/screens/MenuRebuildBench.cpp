// Times the full rebuild of a main-menu screen with 24 topics (picture and list layouts), run
// again and again over the entries the previous run left, and prints the median.
#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/DocumentBuilders.h"
#include "editor/screens/MainMenuUpkeep.h"
#include "editor/screens/TextMeasurer.h"
#include "editor/screens/UpkeepHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
// Measures RebuildMenuScreen without a display by giving it a Host that owns a document, a course
// tree and a text measurer. The measurer returns fixed sizes, so the layout doesn't depend on
// installed fonts: "Topic 12", 8 characters, measures 64 by 16. The screens must be in the
// document before the tree is filled from it, and the tree before the first rebuild. The same menu
// then serves both layouts.
class Measurer : public kv::editor::TextMeasurer {
public:
    CSize MeasureLine(const CString& text, const CString&, int, int) override {
        return CSize(8 * text.GetLength(), 16);
    }
};

class Host : public kv::editor::UpkeepHost {
public:
    CKestrovaDoc& Document() override { return doc; }
    kv::CourseTree& Tree() override { return tree; }
    kv::editor::TextMeasurer& Measurer() override { return measurer; }
    CKestrovaDoc doc;
    kv::CourseTree tree;
    ::Measurer measurer;
};

double MedianMilliseconds(Host& host, CMetaMPage* menu, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        kv::editor::RebuildMenuScreen(host, menu);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With 25 runs this is index 12, the true middle; an even number would give the upper of the
    // two middle times. At least one run is required, as an empty list has no element to return.
    return times[times.size() / 2];
}
} // namespace

int main() {
    kv::InstallDocumentBuilders();
    Host host;
    host.doc.OnNewDocument();
    host.doc.DeleteContents();
    host.doc.MultipleTopicCourse = 1;
    auto* menu = new CMetaMPage(1, u"Main menu", u"", u"", 0, u"1", kv::pt_folder, -1);
    menu->MainMenu = 1;
    host.doc.Screens.AddTail(menu);
    // Keys 1_1 to 1_24 place the topics under the menu's key 1, and their ids run from 2 to 25.
    for (int i = 1; i <= 24; ++i) {
        CString key;
        key.Format(u"1_%d", i);
        CString name;
        name.Format(u"Topic %d", i);
        host.doc.Screens.AddTail(new CMetaMPage(i + 1, name, u"", u"", 0, key, kv::pt_folder, -1));
    }
    host.tree.Fill(host.doc);
    // An untimed first rebuild, so that even the first timed one meets existing entries.
    kv::editor::RebuildMenuScreen(host, menu);
    const double pictures = MedianMilliseconds(host, menu, 25);
    // The first list run still starts from the picture layout's entries; the median keeps that one
    // changeover from setting the figure.
    host.doc.MainMenuOnlyList = TRUE;
    const double list = MedianMilliseconds(host, menu, 25);
    std::printf("main-menu rebuild, 24 topics: picture layout %.2f ms, list layout %.2f ms (median of 25)\n",
                pictures, list);
    std::printf("objects on the menu: %d\n", static_cast<int>(menu->Components.GetCount()));
    host.tree.Clear();
    host.doc.DeleteContents();
    return 0;
}
