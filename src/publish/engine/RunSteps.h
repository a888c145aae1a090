// The steps of each publish target as data: what each step calls, how its result meets the run's
// status, whether the progress window names it and when it is left out. One loop (CPublish::Run)
// runs a table; every step moves the progress bar once, run or left out.
#pragma once

#include "platform/base/strings/CString.h"

#include <span>
#include <vector>

class CPublish;
class CourseSettings;

namespace kv {
// How a step's result meets the run's status.
enum class StepKind {
    Status,  // runs while the status holds; its result becomes the status
    Guarded, // runs while the status holds; only a file error it raises fails the run
    Always,  // runs whatever the status; only a file error it raises fails the run
    Forced,  // runs whatever the status; its result becomes the status
};

// When the progress window names a step (within the run's own naming rule).
enum class StepShown { Yes, No, InAppMode, InAppOrRemoteMode };

// When a step runs; a step left out only moves the bar.
enum class StepRunsIf {
    Always,
    LmsWithoutAutoOpen, // the LMS course does not open its own window
    LmsWithAutoOpen,
    ZipRequested, // the course asks for a zip package
    // PayPal integration is on and the status held when the step before this one began.
    PayPalAfterConfig,
};

// When the progress window names the steps of a run.
enum class RunNames {
    BeforeTest, // every step, whether or not the status lets it run
    WhenRun,    // only the steps the status lets run
    None,
};

struct StepArgs {
    BOOL lessonExport = FALSE;
};

struct PublishStep {
    const char16_t* name; // what the progress window and the failure message show
    StepKind kind;
    BOOL (*call)(CPublish& engine, const StepArgs& args);
    StepShown shown = StepShown::Yes;
    StepRunsIf runsIf = StepRunsIf::Always;
    // Guarded: a FALSE result is reported, the status kept.
    bool failureReported = false;
    // The name is shown even when the step is left out.
    bool namedWhenLeftOut = false;
};

// How a run builds its folder tree.
struct FolderTreeOptions {
    bool ask = true;             // asks before emptying a folder that holds files
    bool failureReported = true; // a folder that cannot be made is reported as a failed step
    bool movesBar = false;
};

enum class RunKind { Standalone, LanDatabase, WebDatabase, App, Lms, Preview };

// The servers of the app table: the web database on an ASP server, the remote web server, the app.
enum class AppRunTarget { AspWebDatabase, WebRemote, App };

struct RunTable {
    RunNames names = RunNames::WhenRun;
    int progressUpper = 0;
    FolderTreeOptions folderTree = {};
    // Warnings of the target that precede the course's own.
    std::vector<CString> (*warnings)(const CourseSettings& course) = nullptr;
    std::span<const PublishStep> steps;
};

// The table of a target; App also serves the web-database and remote runs started as an app run.
const RunTable& GetRunTable(RunKind kind);
} // namespace kv
