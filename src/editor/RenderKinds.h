// Which kinds each screen renderer draws, by type code (kinds without a class of their own answer
// as their base: Flash video and PDF as video, the topic label as a text box).
#pragma once

class CComponentBase;

namespace kv::editor {
// The canvas painting into a bitmap: every kind but buttons, links, compose pictures, magnifiers,
// topic buttons, remediation and the old media record.
bool DrawnInCanvasRender(int type);

// Rendering a screen's own list. withoutButtons (A) leaves out the background's navigation
// buttons, progress bar, timer, banner and parts 18, 19; withoutBars (B) also the top bar,
// navigation bar and course name; either leaves out pictures, text boxes of the second kind and the
// media and table kinds (part is the background part of type 39, else ignored).
bool DrawnInPageRender(int type, int part, int withoutButtons, int withoutBars);
bool DrawnInPageRender(CComponentBase& object, int withoutButtons, int withoutBars);

// Printing and screen pictures: the page render's kinds with every background part left out;
// rectangles are printed like ellipses.
bool DrawnInPrintRender(int type);

// Lines are shown before the page and print renders draw them (a hidden line draws nothing).
bool ShownBeforeDrawing(int type);
} // namespace kv::editor
