// The question editor panels the program registers with the question objects, and what they
// ask of the program: the canvas window that parents them and the course shown.
#pragma once

class CComponentBase;
class CKestrovaDoc;
class CScrollViewEx;
class CWnd;

namespace kv::qeditors {
// The window of the canvas an object names as its parent view.
using CanvasWindowOf = CWnd* (*)(CScrollViewEx* canvas);
// The course on the canvas, or nullptr.
using CourseSource = CKestrovaDoc* (*)();

// Registers the question panels: multiple choice, true/false, complete the paragraph, dropdown,
// fill in the blanks, free-form text and Likert.
void RegisterQuestionPanels(CanvasWindowOf canvasWindow, CourseSource course);
// Takes the makers back (tests).
void UnregisterQuestionPanels();
// The course of the panels (its default feedback sounds).
CKestrovaDoc* PanelCourse();
} // namespace kv::qeditors
