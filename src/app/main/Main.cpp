// The program's start: the application object opens the main window and runs until it closes.
// The main window holds no content of its own yet.
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"

namespace kv::app {
class MainWindowApp : public CWinAppEx {
public:
    MainWindowApp() { m_strAppName = CString("Kestrova"); }

    BOOL InitInstance() override {
        CWinAppEx::InitInstance();
        SetRegistryKey(CString("Kestrova"));
        LoadStdProfileSettings(4);
        auto* frame = new CFrameWndEx;  // deletes itself with its window
        if (!frame->Create(nullptr, u"Kestrova", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1024, 720))) {
            delete frame;
            return FALSE;
        }
        m_pMainWnd = frame;
        frame->CenterWindow();
        frame->ShowWindow(m_nCmdShow);
        frame->UpdateWindow();
        return TRUE;
    }
};

MainWindowApp theApp;
} // namespace kv::app

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
