// The status, progress window and step calls of one run, shared by the runs and the preview.
#pragma once

#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/PublishTexts.h"

#include <memory>

// One run's status, progress window and step calls.
class CPublish::Run {
public:
    Run(CPublish& engine, Names names) : m_engine(engine), m_names(names) {}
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
    bool FolderTree(bool reportFailure) {
        if (m_names != Names::None) {
            ShowName(u"BuildTargetDirectoryAndSubDirectories");
        }
        const int r = m_engine.BuildTargetDirectoryAndSubDirectories(m_engine.m_strTargetFolder, TRUE);
        if (r == -1) {
            return false;
        }
        status = r == 1;
        if (!status && reportFailure) {
            ReportFailure(u"BuildTargetDirectoryAndSubDirectories");
        }
        return true;
    }

    template <class F> void Status(const CString& name, F step, bool showName = true) {
        if (m_names == Names::BeforeTest && showName) {
            ShowName(name);
        }
        if (status) {
            if (m_names == Names::WhenRun && showName) {
                ShowName(name);
            }
            status = Call(name, step);
            if (!status) {
                ReportFailure(name);
            }
        }
        StepBar();
    }
    template <class F> void Always(const CString& name, F step, bool showName = true) {
        if (m_names != Names::None && showName) {
            ShowName(name);
        }
        if (!CallCatching(name, step)) {
            status = FALSE;
            ReportFailure(name);
        }
        StepBar();
    }
    // Runs while the status holds; its result is ignored unless failureShown, which reports a
    // FALSE result and leaves the status.
    template <class F>
    void Guarded(const CString& name, F step, bool showName = true, bool failureShown = false) {
        if (m_names == Names::BeforeTest && showName) {
            ShowName(name);
        }
        if (status) {
            if (m_names == Names::WhenRun && showName) {
                ShowName(name);
            }
            bool thrown = false;
            const BOOL ok = Call(name, step, &thrown);
            if (thrown) {
                status = FALSE;
                ReportFailure(name);
            } else if (!ok && failureShown) {
                ReportFailure(name);
            }
        }
        StepBar();
    }
    // A step whose result becomes the status whatever the status was (the PayPal block).
    template <class F> void Forced(const CString& name, F step) {
        if (m_names != Names::None) {
            ShowName(name);
        }
        status = Call(name, step);
        if (!status) {
            ReportFailure(name);
        }
        StepBar();
    }

    void ReportFailure(const CString& name) {
        AfxMessageBox(CString::Formatted(kv::publish_text::kStepFailed, name), MB_OK);
    }

    BOOL status = FALSE;

private:
    template <class F> BOOL Call(const CString& name, F& step, bool* thrown = nullptr) {
        if (m_engine.StepOverride) {
            const int forced = m_engine.StepOverride(name);
            if (forced >= 0) {
                m_engine.StepsRun.push_back(name);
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
        return !thrown && ok;
    }

    CPublish& m_engine;
    Names m_names;
    std::unique_ptr<kv::PublishProgress> m_progress;
};
