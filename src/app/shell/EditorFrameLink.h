// Gives the screen editor the main window's status bar, help and drawing-tool toggles.
#pragma once

class CMainFrame;

namespace kv::app {
void InstallEditorFrameLink(CMainFrame* frame);
void RemoveEditorFrameLink();
} // namespace kv::app
