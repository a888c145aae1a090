// Saves and loads a generated course of 500 screens with 20 page objects each and prints the
// times and the size of the course file.
#include "shell/CoursePage.h"
#include "document/KestrovaDoc.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentFactory.h"
#include "platform/base/Archive.h"
#include "platform/base/FileOps.h"
#include "platform/base/FolderOps.h"
#include "platform/base/MessageBox.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {
constexpr int kScreens = 500;
constexpr int kObjectsPerScreen = 20;

// A page object with a record of the usual size: rectangle, a few numbers and two strings.
class BenchShape : public CComponentBase {
public:
    BenchShape() : CComponentBase(10) {}
    void UpdateData(BOOL) override {}
    void Show() override {}
    void Hide() override {}
    CWnd* GetWnd() override { return nullptr; }
    CComponentBase* Clone(BOOL) override { return new BenchShape; }
    void SerializeComponent(CArchive& ar) override {
        if (ar.IsStoring()) {
            StoreFrame(ar);
            ar << colour << border << caption << tooltip;
        } else {
            LoadRect(ar, true);
            ar >> colour >> border >> caption >> tooltip;
        }
    }
    void Place(const CRect& r) { m_rect = r; }
    int colour = 0;
    int border = 1;
    CString caption;
    CString tooltip;
};

CComponentBase* MakeShape(CScrollViewEx*) {
    return new BenchShape;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Counts the messages (an install without the built-in sounds reports each copy it cannot make).
class QuietBoxes : public kv::MessageBoxService {
public:
    int Show(const kv::MessageBoxRequest&) override {
        ++count;
        return IDOK;
    }
    int count = 0;
};
} // namespace

int main() {
    QuietBoxes quiet;
    kv::SetMessageBoxService(&quiet);
    kv::ScopedComponentKind kind(10, &MakeShape);
    const CString folder = kv::CreateTempFolder(kv::GetTempFolder(), u"kv-bench-");
    const CString path = folder + u"/bench.ksv";

    CKestrovaDoc doc;
    doc.OnNewDocument();
    for (int s = 0; s < kScreens; ++s) {
        auto* screen = new CMetaMPage(s, CString::Formatted(u"Screen %d", s), u"", u"", 0,
                                      CString::Formatted(u"%d", s + 1), 2, -1);
        for (int o = 0; o < kObjectsPerScreen; ++o) {
            auto* shape = new BenchShape;
            shape->Place(CRect(o * 10, o * 5, o * 10 + 200, o * 5 + 80));
            shape->colour = s * 100 + o;
            shape->caption = CString::Formatted(u"Caption of object %d on screen %d", o, s);
            shape->tooltip = u"A tooltip that is neither short nor long";
            screen->AddComponent(shape);
        }
        doc.AddScreen(screen, nullptr, FALSE, FALSE);
    }

    auto start = std::chrono::steady_clock::now();
    if (!doc.SaveCourseFile(path)) {
        std::fprintf(stderr, "save failed\n");
        return 1;
    }
    const double saveSeconds = Seconds(start);

    CKestrovaDoc loaded;
    start = std::chrono::steady_clock::now();
    if (!loaded.OpenCourseFile(path)) {
        std::fprintf(stderr, "load failed\n");
        return 1;
    }
    const double loadSeconds = Seconds(start);

    kv::FileStatus status;
    kv::GetFileStatus(path, status);
    std::printf("course of %d screens x %d objects\n", kScreens, kObjectsPerScreen);
    std::printf("save: %.3f s\n", saveSeconds);
    std::printf("load: %.3f s\n", loadSeconds);
    std::printf("file size: %lld bytes\n", static_cast<long long>(status.size));
    std::printf("screens loaded: %d\n", static_cast<int>(loaded.Screens.GetCount()));
    std::printf("messages shown: %d\n", quiet.count);
    kv::RemoveFolderTree(folder);
    return 0;
}
