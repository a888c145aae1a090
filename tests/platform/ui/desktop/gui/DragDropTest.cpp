// Files dropped on windows, through the test hook that delivers a drop as the desktop does.
#include "platform/ui/desktop/DragDrop.h"

#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/window/MessageMap.h"
#include "support/ui/GuiTest.h"

namespace {

// Holds what one WM_DROPFILES delivered, copied out because the drop handle stops answering after
// DragFinish. The handle itself is kept only so that a test can show this. The list is appended to
// and not cleared, so a second accepted drop on the same window would add to it.
struct Seen {
    std::vector<CString> files;
    CPoint point;
    BOOL inClient = FALSE;
    HDROP handle = nullptr;
};

class FileWindow : public CWnd {
public:
    Seen seen;

protected:
    afx_msg void OnDropFiles(HDROP hDrop) {
        seen.handle = hDrop;
        // Index 0xFFFFFFFF asks for the number of files. With a real index, a null buffer asks for
        // the length of that name without its terminator.
        const UINT n = DragQueryFile(hDrop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < n; ++i) {
            char16_t buf[260];
            const UINT len = DragQueryFile(hDrop, i, nullptr, 0);
            // The copy must report the same length as the query before it. The 260 units include
            // the terminator, so a path of 260 or more would be cut short and fail here.
            EXPECT_EQ(DragQueryFile(hDrop, i, buf, 260), len);
            seen.files.push_back(CString(buf));
        }
        seen.inClient = DragQueryPoint(hDrop, &seen.point);
        // Must come after the last query, since the names and the point are read through this
        // handle.
        DragFinish(hDrop);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FileWindow, CWnd)
ON_WM_DROPFILES()
END_MESSAGE_MAP()

class Target : public COleDropTarget {
public:
    std::vector<std::string> calls;
    // Both flags start at the opposite of what the test expects, so a drag that skips OnDragEnter
    // fails instead of passing on defaults.
    bool namesDuringDrag = true;
    bool offeredDuringDrag = false;
    // Returned from both enter and over. With DROPEFFECT_NONE the delivery is expected to end in a
    // leave instead of a drop.
    DROPEFFECT answer = DROPEFFECT_COPY;
    std::vector<CString> dropped;
    CPoint dropPoint;

    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD, CPoint) override {
        calls.push_back("enter");
        std::vector<CString> names;
        namesDuringDrag = data->GetFileList(names) != FALSE;
        offeredDuringDrag = data->IsDataAvailable(CF_HDROP) != FALSE;
        return answer;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD keys, CPoint) override {
        calls.push_back((keys & MK_CONTROL) ? "over+ctrl" : "over");
        return answer;
    }
    void OnDragLeave(CWnd*) override { calls.push_back("leave"); }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint point) override {
        // An effect other than copy is logged as plain "drop", so the comparison of the call list
        // also checks which effect was handed over.
        calls.push_back(effect == DROPEFFECT_COPY ? "drop copy" : "drop");
        HDROP h = data->GetHDrop();
        const UINT n = DragQueryFile(h, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < n; ++i) {
            char16_t buf[260];
            DragQueryFile(h, i, buf, 260);
            dropped.push_back(CString(buf));
        }
        dropPoint = point;
        return TRUE;
    }
};

class DragDropTest : public kvtest::GuiTest {
protected:
    // The base SetUp may skip the test, and a skip doesn't return from this method by itself, so
    // the check keeps windows from being made. TearDown tests the same condition before it
    // destroys the frame, which takes the child window with it.
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, u"Drop", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(window.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 180), &frame, 1));
        frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            frame.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    CWnd frame;
    FileWindow window;
    // The first name contains a space, so a list that was split at blanks would not compare equal.
    const std::vector<CString> files{"/home/author/pictures/sun set.png", "/home/author/talk.mp3"};
};

TEST_F(DragDropTest, DroppedFileListArrivesWithThePoint) {
    EXPECT_FALSE(kv::ui::DeliverFileDrop(&window, files, CPoint(120, 45))); // not accepting yet
    DragAcceptFiles(window.m_hWnd, TRUE);
    EXPECT_TRUE(kv::ui::DeliverFileDrop(&window, files, CPoint(120, 45)));
    EXPECT_EQ(window.seen.files, files);
    EXPECT_EQ(window.seen.point, CPoint(120, 45));
    EXPECT_TRUE(window.seen.inClient);
    // The handle is good only while WM_DROPFILES is handled.
    EXPECT_EQ(DragQueryFile(window.seen.handle, 0xFFFFFFFF, nullptr, 0), 0u);
    // A null handle must give 0 even when a real buffer is passed.
    char16_t tiny[4];
    EXPECT_EQ(DragQueryFile(nullptr, 0, tiny, 4), 0u);
    // Turning acceptance off brings back the refusal seen at the start of the test.
    DragAcceptFiles(window.m_hWnd, FALSE);
    EXPECT_FALSE(kv::ui::DeliverFileDrop(&window, files, CPoint(1, 1)));
}

TEST_F(DragDropTest, DropTargetJudgesTheDragAndTakesTheDrop) {
    Target target;
    ASSERT_TRUE(target.Register(&window));
    EXPECT_EQ(target.GetWindow(), &window);
    // DragAcceptFiles is not called here: a registered target is enough for the window to take the
    // drop. The control key shows up as "over+ctrl" in the log.
    EXPECT_TRUE(kv::ui::DeliverFileDrop(&window, files, CPoint(30, 40), MK_LBUTTON | MK_CONTROL));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"enter", "over+ctrl", "drop copy"}));
    EXPECT_TRUE(target.offeredDuringDrag);
    EXPECT_FALSE(target.namesDuringDrag); // names come with the drop
    EXPECT_EQ(target.dropped, files);
    EXPECT_EQ(target.dropPoint, CPoint(30, 40));

    // The log runs on across deliveries, so it is emptied before the second drag. That drag names
    // no keys, hence plain "over".
    target.calls.clear();
    target.answer = DROPEFFECT_NONE;
    EXPECT_FALSE(kv::ui::DeliverFileDrop(&window, files, CPoint(30, 40)));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"enter", "over", "leave"}));
    // With the target gone and the window not accepting files, nothing is left to take the drop.
    target.Revoke();
    EXPECT_FALSE(kv::ui::DeliverFileDrop(&window, files, CPoint(30, 40)));
}

TEST_F(DragDropTest, DataObjectOnTheClipboardGivesTheCopiedFiles) {
    auto mem = std::make_shared<kv::ui::MemoryClipboard>();
    // The backend is shared by the whole program, so the old one is kept and put back at the end
    // for the tests that follow.
    auto old = kv::ui::SetClipboardBackend(mem);
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_FALSE(data.IsDataAvailable(CF_HDROP));
    EXPECT_EQ(data.GetHDrop(), nullptr);
    // The files are set after the data object was attached, and the same object must then report
    // them: it follows the clipboard's present content, not a picture taken by AttachClipboard.
    kv::ui::SetClipboardFiles(files);
    EXPECT_TRUE(data.IsDataAvailable(CF_HDROP));
    HDROP h = data.GetHDrop();
    EXPECT_EQ(DragQueryFile(h, 0xFFFFFFFF, nullptr, 0), 2u);
    EXPECT_EQ(DragQueryFile(h, 1, nullptr, 0), static_cast<UINT>(files[1].GetLength()));
    kv::ui::SetClipboardBackend(old);
}

} // namespace
