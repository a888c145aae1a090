// The program's start: the one application object, then the framework's main.
#include "app/shell/KestrovaApp.h"

CKestrovaApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
