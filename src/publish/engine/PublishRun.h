// The status, progress window and step calls of one run, shared by the runs and the preview.
#pragma once

#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/PublishTexts.h"
#include "publish/engine/RunSteps.h"

#include <memory>
#include <span>

// One run's status, progress window and step calls.
class CPublish::Run {
public:
    // Holds a reference, so the engine must outlive the run.
    Run(CPublish& engine, kv::RunNames names) : m_engine(engine), m_names(names) {}
    // Closes the window on paths that skip the explicit CloseProgress, such as RunTarget returning
    // early when FolderTree gives false.
    ~Run() { CloseProgress(); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void OpenProgress(int upper) {
        m_progress.reset(kv::MakePublishProgress());
        m_progress->SetRange(0, upper);
        m_progress->Open();
    }
    void CloseProgress() {
        if (m_progress) {
            m_progress->Close();
            // The empty pointer marks the window as closed: a second call, like the destructor's,
            // does nothing, and later names and bar moves are ignored.
            m_progress.reset();
        }
    }
    void ShowName(const CString& name) {
        if (m_progress) {
            m_progress->SetStatusText(name);
        }
    }
    void StepBar() {
        if (m_progress) {
            m_progress->StepIt();
        }
    }

    // The folder tree; FALSE when the author declined and the run ends silently.
    bool FolderTree(const kv::FolderTreeOptions& options) {
        // There is no status to test yet, so BeforeTest and WhenRun both show the name here.
        if (m_names != kv::RunNames::None) {
            ShowName(u"BuildTargetDirectoryAndSubDirectories");
        }
        // The result has three cases: -1 ends the run without a message, 1 is success, and any
        // other value leaves status FALSE but still returns true, so the steps that ignore the
        // status get their turn.
        const int r = m_engine.BuildTargetDirectoryAndSubDirectories(m_engine.m_strTargetFolder,
                                                                     options.ask ? TRUE : FALSE);
        if (r == -1) {
            return false;
        }
        status = r == 1;
        if (!status && options.failureReported) {
            ReportFailure(u"BuildTargetDirectoryAndSubDirectories");
        }
        // In the preview this extra move and the table's 11 steps add up to its progressUpper of
        // 12.
        if (options.movesBar) {
            StepBar();
        }
        return true;
    }

    // Runs a table's steps in order; each moves the bar once, whether it runs or is left out.
    void Steps(std::span<const kv::PublishStep> steps, const kv::StepArgs& args) {
        // The status as it stood when the preceding table entry began, not how that entry ended;
        // it is updated for left-out entries too. PayPalAfterConfig is the one condition that
        // reads it.
        BOOL previousStart = status;
        for (const kv::PublishStep& step : steps) {
            const BOOL start = status;
            if (Runs(step.runsIf, previousStart)) {
                RunStep(step, args);
            } else if (step.namedWhenLeftOut && IsShown(step.shown)) {
                NameTestedStep(step.name);
            }
            StepBar();
            previousStart = start;
        }
    }

    void ReportFailure(const CString& name) {
        AfxMessageBox(CString::Formatted(kv::publish_text::kStepFailed, name), MB_OK);
    }

    // Decides whether Status and Guarded steps run. It is FALSE until FolderTree sets it, so
    // FolderTree must come before Steps.
    BOOL status = FALSE;

private:
    bool Runs(kv::StepRunsIf when, BOOL previousStart) const {
        const CKestrovaDoc& doc = *m_engine.m_pDoc;
        switch (when) {
        case kv::StepRunsIf::Always:
            return true;
        case kv::StepRunsIf::LmsWithoutAutoOpen:
            return !doc.LmsOpensNewWindow;
        case kv::StepRunsIf::LmsWithAutoOpen:
            return doc.LmsOpensNewWindow != FALSE;
        case kv::StepRunsIf::ZipRequested:
            return doc.CreateZip != FALSE;
        case kv::StepRunsIf::PayPalAfterConfig:
            return previousStart && doc.PayPalIntegration;
        }
        return true;
    }
    // One table can serve several modes: the app table run in kModeWebRemote names UpdateMDB but
    // not CreateAppZipFile.
    bool IsShown(kv::StepShown shown) const {
        const int mode = m_engine.m_nPublishMode;
        switch (shown) {
        case kv::StepShown::Yes:
            return true;
        case kv::StepShown::No:
            return false;
        case kv::StepShown::InAppMode:
            return mode == kv::kModeApp;
        case kv::StepShown::InAppOrRemoteMode:
            return mode == kv::kModeApp || mode == kv::kModeWebRemote;
        }
        return true;
    }
    // The name of a step the status decides on, shown as the run's naming rule says.
    void NameTestedStep(const CString& name) {
        // BeforeTest shows the name even when a FALSE status is about to skip the step, WhenRun
        // only when the step will run, and None not at all.
        if (m_names == kv::RunNames::BeforeTest || (m_names == kv::RunNames::WhenRun && status)) {
            ShowName(name);
        }
    }
    void RunStep(const kv::PublishStep& step, const kv::StepArgs& args) {
        const CString name = step.name;
        auto call = [&] { return step.call(m_engine, args); };
        const bool shown = IsShown(step.shown);
        switch (step.kind) {
        case kv::StepKind::Status:
        case kv::StepKind::Guarded:
            if (shown) {
                NameTestedStep(name);
            }
            if (status) {
                bool thrown = false;
                const BOOL ok = Call(name, call, &thrown);
                // The result of a Status step becomes the run's status. After a FALSE the Status
                // and Guarded steps that follow are skipped; among the steps only a Forced one can
                // set it back to TRUE.
                if (step.kind == kv::StepKind::Status) {
                    status = ok;
                    if (!ok) {
                        ReportFailure(name);
                    }
                } else if (thrown) {
                    // For a Guarded step only a raised file error stops the run. A plain FALSE
                    // leaves the status TRUE and is reported only if the step asks for it.
                    status = FALSE;
                    ReportFailure(name);
                } else if (!ok && step.failureReported) {
                    ReportFailure(name);
                }
            }
            break;
        case kv::StepKind::Always:
        case kv::StepKind::Forced:
            if (shown && m_names != kv::RunNames::None) {
                ShowName(name);
            }
            // Both kinds run whatever the status is. Always can only lower it, while Forced
            // replaces it with its own result.
            if (step.kind == kv::StepKind::Always) {
                if (!CallCatching(name, call)) {
                    status = FALSE;
                    ReportFailure(name);
                }
            } else {
                status = Call(name, call);
                if (!status) {
                    ReportFailure(name);
                }
            }
            break;
        }
    }

    // Runs one step and turns a PublishFileError into FALSE plus StepError; other exceptions pass
    // through. An override decides first: a negative value lets the real step run, 1 counts as
    // success and other values as failure, without the step being called. The name goes into
    // StepsRun before the step starts, so a step that raises is listed as well.
    template <class F> BOOL Call(const CString& name, F& step, bool* thrown = nullptr) {
        if (m_engine.StepOverride) {
            const int forced = m_engine.StepOverride(name);
            if (forced >= 0) {
                m_engine.StepsRun.push_back(name);
                // A forced failure keeps a StepError that is already set and leaves thrown false,
                // so a Guarded step treats it like a plain FALSE.
                if (forced == 0 && m_engine.StepError.IsEmpty()) {
                    m_engine.StepError = name + u" failed.";
                }
                return forced == 1;
            }
        }
        m_engine.StepsRun.push_back(name);
        try {
            return step() ? TRUE : FALSE;
        } catch (const kv::PublishFileError& e) {
            m_engine.StepError = e.Text();
            if (thrown != nullptr) {
                *thrown = true;
            }
            return FALSE;
        }
    }
    // For always steps: FALSE only when the step raised a file error.
    template <class F> bool CallCatching(const CString& name, F& step) {
        bool thrown = false;
        auto wrapped = [&] {
            step();
            return TRUE;
        };
        const BOOL ok = Call(name, wrapped, &thrown);
        // The wrapper returns TRUE after the step, so ok is FALSE without thrown only when an
        // override forced the failure.
        return !thrown && ok;
    }

    CPublish& m_engine;
    kv::RunNames m_names;
    std::unique_ptr<kv::PublishProgress> m_progress;
};
