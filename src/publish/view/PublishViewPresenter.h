// What the Publish view does without its window: the Publish-now sequence of each target (broken
// links, the question-density warning, empty topics, save, output folder, prefix, testing mode,
// the engine's run), the last output of each target and what its open button opens, the App
// checks and the server labels.
#pragma once

#include "platform/base/strings/CString.h"

#include <array>
#include <functional>

class CKestrovaDoc;
class CPublish;

namespace kv {
class CourseTree;

enum class PublishTarget { Standalone, Lan, Web, WebRemote, App, Lms };

// The output folder's name below "<course> Published files" or a custom location.
CString PublishTargetFolderName(PublishTarget target);
// The folder a target publishes into: the default place beside the course file, or the custom
// location of its publish setting when that is an existing folder. Empty, after the location
// message, when the custom location does not exist; empty for a course without a path.
CString ChooseOutputFolder(CKestrovaDoc& doc, PublishTarget target);

int CountContentScreens(const CKestrovaDoc& doc);
int CountQuestionScreens(const CKestrovaDoc& doc);
// TRUE when the course has fewer questions than ContentScreenCount asks for.
BOOL TooFewQuestions(const CKestrovaDoc& doc);

// The texts of the server and SCORM labels and whether the remote and App buttons are enabled.
struct ServerLabels {
    CString web;
    CString remote;
    CString lms;
    CString app;
    BOOL serverButtonsEnabled = FALSE;
};
ServerLabels MakeServerLabels(const CKestrovaDoc& doc);

// The Edit view's parts a publish uses.
class PublishViewHost {
public:
    virtual ~PublishViewHost() = default;
    // Gives every empty topic a placeholder screen.
    virtual void FillEmptyTopics(CKestrovaDoc& doc) = 0;
    virtual BOOL SaveCourse(CKestrovaDoc& doc) = 0;
    // The Edit view's course tree.
    virtual CourseTree* GetCourseTree() = 0;
};

class PublishViewPresenter {
public:
    // The last-output fields, in the order of the form's open buttons.
    enum Output { ServerCourse, StandaloneOut, LanOut, WebOut, AppOut, WebRemoteOut, LmsOut, kOutputs };

    PublishViewPresenter(CKestrovaDoc& doc, PublishViewHost& host) : m_doc(doc), m_host(host) {}

    // The Publish-now commands. testingMode: the state of the form's check box.
    void PublishStandalone(BOOL testingMode);
    void PublishLan(BOOL testingMode);
    void PublishWeb(BOOL testingMode);
    void PublishWebRemote(BOOL testingMode);
    void PublishApp(BOOL testingMode);
    void PublishLms(BOOL testingMode);

    // The shared body of the Web, remote, App and lesson-export publishes.
    void PublishWebCourse(BOOL lessonExport, BOOL app, BOOL remote, BOOL testingMode);

    const CString& LastOutput(Output which) const { return m_last[which]; }
    // TRUE once the button's target has published in this session (1527 to 1533).
    BOOL IsOpenButtonEnabled(UINT buttonId) const;
    // What the open button hands to the desktop: a folder, or for 1527 the Standalone index page.
    CString OpenTarget(UINT buttonId) const;
    // Hands the open button's target to the desktop (as one argument, never through a shell).
    void Open(UINT buttonId) const;

    BOOL IsSilent() const { return m_bSilent; }

    // Test seam: runs the target on the engine in place of the real run; the returned text is
    // what PublishApp would answer.
    std::function<CString(CPublish& engine, PublishTarget target, BOOL lessonExport)> RunOverride;
    // Test seam: receives what an open button hands to the desktop.
    std::function<void(const CString& path)> OpenOverride;

private:
    // Steps 1 to 6; the folder and the prefix, or FALSE when the command ends.
    BOOL Prepare(PublishTarget target, CString& folder, CString& prefix);
    CString Run(CPublish& engine, PublishTarget target, BOOL lessonExport);
    void PublishFileTarget(PublishTarget target, BOOL testingMode);

    CKestrovaDoc& m_doc;
    PublishViewHost& m_host;
    std::array<CString, kOutputs> m_last;
    std::array<BOOL, 7> m_enabled{}; // 1527 .. 1533
    BOOL m_bSilent = FALSE;
};
} // namespace kv
