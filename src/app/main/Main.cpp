// The program's start: the one application object, then the framework's main.
#include "app/shell/KestrovaApp.h"
#include "platform/base/system/LargePages.h"

CKestrovaApp theApp;

int main(int argc, char** argv) {
    kv::UseLargeMemoryPages(argv);
    return AfxWinMain(argc, argv);
}
