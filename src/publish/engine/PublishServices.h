// What a publish run needs from the program around it, as small interfaces: the progress window,
// the wait cursor, the course's international profile and the outside hosts that published pages
// may load from. The GUI registers the real ones; tests install recorders and fakes.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

class CPublish;

namespace kv {
// The modeless progress window of a run.
class PublishProgress {
public:
    virtual ~PublishProgress() = default;
    virtual void SetRange(int lower, int upper) = 0;
    virtual void Open() = 0;
    virtual void SetStatusText(const CString& text) = 0;
    virtual void StepIt() = 0;
    virtual void Close() = 0;
};

// The wait cursor shown while a run works.
class WaitCursorService {
public:
    virtual ~WaitCursorService() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
};

// One replacement of a profile item: the file it applies to and the placeholder it fills.
struct ProfileFileEntry {
    CString filename;
    CString publishtype;
    CString replacestr;
};

// One item of the course's international profile.
struct ProfileItem {
    CString baseVariable;
    CString variable;
    CString text;  // as stored (CR LF line ends possible)
    int limit = 0; // 0: no limit
    std::vector<ProfileFileEntry> files;
};

// The course's international profile, item by item in profile order.
class PublishProfile {
public:
    virtual ~PublishProfile() = default;
    virtual std::vector<ProfileItem> Items() const = 0;
};

// Hosts of outside services that published pages may load from. Empty by default: a course then
// fetches nothing from the network.
struct PublishHosts {
    CString socialScriptHost; // e.g. "https://connect.example"
    CString appWrapperHost;   // e.g. "http://localhost:58888"
};

// The writer of the screens' page files, which the page-file library installs; without one the
// step writes nothing and succeeds.
using PageFilesStep = BOOL (*)(CPublish& engine);
void SetPageFilesStep(PageFilesStep step);
PageFilesStep GetPageFilesStep();

// Installed services; a null argument restores the default (no window, no cursor, no profile).
void SetPublishProgressFactory(PublishProgress* (*factory)());
PublishProgress* MakePublishProgress();
void SetWaitCursorService(WaitCursorService* service);
WaitCursorService& GetWaitCursorService();
PublishHosts& GetPublishHosts();

// Shows the wait cursor for its lifetime.
class PublishWaitCursor {
public:
    PublishWaitCursor() { GetWaitCursorService().Begin(); }
    ~PublishWaitCursor() { GetWaitCursorService().End(); }
    PublishWaitCursor(const PublishWaitCursor&) = delete;
    PublishWaitCursor& operator=(const PublishWaitCursor&) = delete;
};
} // namespace kv
