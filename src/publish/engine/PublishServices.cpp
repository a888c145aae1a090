/*
 * Keeps the program-wide services a publish run uses, each in a variable that a setter replaces
 * and a getter reads. The progress factory and the wait cursor start as versions that do nothing,
 * so a run works without a GUI. The page-files step starts as null, which its caller has to check.
 */
#include "publish/engine/PublishServices.h"

namespace kv {
namespace {
class NoProgress : public PublishProgress {
public:
    void SetRange(int, int) override {}
    void Open() override {}
    void SetStatusText(const CString&) override {}
    void StepIt() override {}
    void Close() override {}
};

class NoWaitCursor : public WaitCursorService {
public:
    void Begin() override {}
    void End() override {}
};

PublishProgress* MakeNoProgress() {
    // A new object for each run, which Run deletes through its unique_ptr.
    return new NoProgress();
}

PublishProgress* (*g_progressFactory)() = &MakeNoProgress;
NoWaitCursor g_noCursor;
WaitCursorService* g_cursor = &g_noCursor;
} // namespace

void SetPublishProgressFactory(PublishProgress* (*factory)()) {
    g_progressFactory = factory != nullptr ? factory : &MakeNoProgress;
}

PublishProgress* MakePublishProgress() {
    return g_progressFactory();
}

void SetWaitCursorService(WaitCursorService* service) {
    g_cursor = service != nullptr ? service : &g_noCursor;
}

WaitCursorService& GetWaitCursorService() {
    return *g_cursor;
}

namespace {
PageFilesStep g_pageFiles = nullptr;
} // namespace

void SetPageFilesStep(PageFilesStep step) {
    g_pageFiles = step;
}

PageFilesStep GetPageFilesStep() {
    return g_pageFiles;
}

PublishHosts& GetPublishHosts() {
    // Created on first use and returned by reference, so a caller's changes stay for later runs.
    static PublishHosts hosts;
    return hosts;
}
} // namespace kv
