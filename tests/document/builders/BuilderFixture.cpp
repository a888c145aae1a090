/*
 * Gives each builder test a course of its own and puts the shared program state back afterwards.
 * The constructor sets the program folder, page size and page scale before it starts the new
 * document, so the document begins with the test's values. While the fixture lives, TableLayout
 * answers the builders' questions about part rectangles from a table that tests may change. The
 * destructor body resets folder and page first; the members go after it, the layout before the
 * document. The static helpers read a screen's components from the bottom up, which lets tests
 * compare both content and stacking order.
 */
#include "document/builders/BuilderFixture.h"

#include "document/PageTypes.h"
#include "document/builders/DocumentBuilders.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "platform/image/CxImage.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"
#include "shell/ProgramInfo.h"
#include "shell/Scaling.h"

#include <filesystem>

namespace kvtest {
// The service is set while the members are initialised. m_previous is declared last, so the table
// and the record already exist by then.
TableLayout::TableLayout() : m_previous(kv::SetScreenLayoutService(this)) {
    rects = {
        {20, {40, 100, 960, 128}},  {21, {40, 140, 960, 300}},  {22, {40, 140, 960, 240}},
        {23, {40, 480, 960, 580}},  {24, {880, 600, 940, 630}}, {25, {40, 320, 140, 350}},
        {26, {40, 370, 140, 400}},  {27, {50, 90, 950, 590}},   {28, {10, 100, 1000, 600}},
        {30, {780, 600, 840, 630}},
    };
}

TableLayout::~TableLayout() {
    kv::SetScreenLayoutService(m_previous);
}

// The question is recorded before the lookup, so parts without an entry are recorded too. The
// stored pointers are not owned: compare them, but do not follow them.
CRect TableLayout::PartRectangle(int part, const std::vector<CComponentBase*>& around) {
    asked.push_back(around);
    const auto it = rects.find(part);
    // A part missing from the table, such as 29, gets an empty rectangle. Using find keeps the
    // question from adding an entry.
    return it == rects.end() ? CRect(0, 0, 0, 0) : it->second;
}

void WritePicture(const std::string& path, int width, int height, COLORREF colour) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    CxImage picture(static_cast<DWORD>(width), static_cast<DWORD>(height), 24, CXIMAGE_FORMAT_PNG);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixelColor(x, y, colour);
        }
    }
    // The format argument decides what is written, not the ending of the path. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(picture.Save(CString(path), CXIMAGE_FORMAT_PNG));
}

BuilderTest::BuilderTest() {
    kv::InstallDocumentBuilders();
    kv::SetAppFolder(CString(program.path().string()) + u"/");
    SetPage(kv::kBasePageWidth, kv::kBasePageHeight);
    doc.OnNewDocument();
    views.editView = true;
}

BuilderTest::~BuilderTest() {
    kv::SetAppFolder(CString());
    SetPage(kv::kBasePageWidth, kv::kBasePageHeight);
}

// The size has to come first, because the scale is worked out from it: 800 x 600 gives max(800 /
// 1008, 600 / 680) = 0.88235.
void BuilderTest::SetPage(int width, int height) {
    kv::SetCoursePageSize(width, height);
    kv::GetAppState().m_fPageScale = kv::GetMaxScale();
}

// Writes ten buttons in each of three size folders, then makes the theme the document's current
// one, so screens built afterwards find their pictures in it.
void BuilderTest::WriteTheme(const std::string& theme) {
    const std::string root = program / ("Themes/" + theme + "/");
    for (const char* size : {"small", "medium", "regular"}) {
        for (const char* button : {"btn_done", "btn_play", "btn_stop", "btn_print", "nav_next", "nav_back",
                                   "nav_quit", "nav_menu", "nav_help", "nav_search"}) {
            WritePicture(root + "buttons/" + size + "/" + button + ".png", 30, 12, RGB(0, 0, 200));
        }
    }
    WritePicture(root + "qpan_line1.png", 85, 10, RGB(10, 20, 30));
    WritePicture(root + "qpan_line2.png", 40, 4, RGB(40, 50, 60));
    WritePicture(root + "qpan_line3.png", 40, 4, RGB(70, 80, 90));
    WritePicture(root + "topic_complete.jpg", 18, 18, RGB(0, 200, 0));
    doc.Theme = CString(theme);
}

CMetaMPage* BuilderTest::ShowNewScreen() {
    auto* screen =
        new CMetaMPage(doc.NextScreenId++, u"Shown", CString(), CString(), 0, u"1", kv::pt_document, -1);
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
    // The object builders work on the view's current screen and insert nothing when there is none.
    views.current = screen;
    return screen;
}

std::vector<int> BuilderTest::PartNumbers(const CMetaMPage& screen) {
    std::vector<int> out;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        if (auto* part = dynamic_cast<CComponentComposeImage*>(screen.Components.GetNext(pos))) {
            out.push_back(part->GetPartNumber());
        }
    }
    return out;
}

// Returns an empty vector when the screen lacks the part, so callers that use front() must know
// that it is there.
std::vector<CComponentComposeImage*> BuilderTest::Parts(const CMetaMPage& screen, int number) {
    std::vector<CComponentComposeImage*> out;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        auto* part = dynamic_cast<CComponentComposeImage*>(screen.Components.GetNext(pos));
        if (part != nullptr && part->GetPartNumber() == number) {
            out.push_back(part);
        }
    }
    return out;
}

std::vector<int> BuilderTest::TypeCodes(const CMetaMPage& screen) {
    std::vector<int> out;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        out.push_back(screen.Components.GetNext(pos)->GetType());
    }
    return out;
}
} // namespace kvtest
