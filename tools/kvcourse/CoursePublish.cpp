/*
 * Publishes a course from the command line. PublishCourseCommand checks the mode, opens the
 * course, judges its questions, fills the course tree and prepares the screen pictures before the
 * engine runs. The exit code comes from the wording of the last message, kept by PublishMessages
 * or returned by the run, so changes to message texts matter here.
 */
#include "CoursePublish.h"

#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/CanvasRenderer.h"
#include "editor/ScreenPictures.h"
#include "platform/base/settings/Profile.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/targets/TargetSettings.h"
#include "publish/view/CoursePrefix.h"
#include "publish/view/PublishingServices.h"
#include "publish/view/TargetRun.h"
#include "questions/quiz/QuizQuestion.h"
#include "shell/ProgramInfo.h"

#include <cstdio>
#include <cstring>

namespace kv {
namespace {
// Prints every message; answers Yes to the question about an existing folder only with replace.
class PublishMessages : public MessageBoxService {
public:
    explicit PublishMessages(bool replace) : m_replace(replace), m_previous(SetMessageBoxService(this)) {}
    ~PublishMessages() override { SetMessageBoxService(m_previous); }
    int Show(const MessageBoxRequest& request) override {
        std::printf("%s\n", request.text.ToUtf8().c_str());
        last = request.text;
        // Only the plain Yes/No set is decided by the replace flag; other button sets,
        // Yes/No/Cancel included, get their default.
        if ((request.type & MB_TYPEMASK) == MB_YESNO) {
            return m_replace ? IDYES : IDNO;
        }
        return MessageBoxDefaultButton(request.type);
    }
    // Read after the run for the exit code; empty until the first message.
    CString last;

private:
    bool m_replace;
    MessageBoxService* m_previous;
};

// The tool shows no editor panels, which judge a question when its screen is shown: the panels'
// rule judges every question of the loaded course instead.
void JudgeQuestions(CKestrovaDoc& doc) {
    for (CScreenList* list : {&doc.Screens, &doc.PopupScreens, &doc.GlossaryScreens}) {
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            CMetaMPage* screen = list->GetNext(pos);
            for (POSITION at = screen->Components.GetHeadPosition(); at != nullptr;) {
                // Components of other kinds give a null cast and are passed over. GetNext also
                // moves the position on, so it must run exactly once a pass.
                if (auto* question = dynamic_cast<CComponentQuizQuestion*>(screen->Components.GetNext(at))) {
                    question->SetValid(question->CheckComplete(), FALSE);
                }
            }
        }
    }
}

// Index 0 is a filler, so that a name's index equals its digit: "lms" and "3" both give 3. Names
// are case-sensitive. "33" fails on its second character, and an empty text matches nothing; both
// give -1.
int ModeOf(const char* text) {
    const char* names[] = {"", "lan", "web", "lms", "standalone", "app", "remote"};
    for (int i = 1; i <= 6; ++i) {
        if (std::strcmp(text, names[i]) == 0 || (text[0] == '0' + i && text[1] == 0)) {
            return i;
        }
    }
    return -1;
}

PublishTarget TargetOf(int mode) {
    switch (mode) {
    case kModeLanDatabase:
        return PublishTarget::Lan;
    case kModeWebDatabase:
        return PublishTarget::Web;
    case kModeLms:
        return PublishTarget::Lms;
    case kModeStandalone:
        return PublishTarget::Standalone;
    case kModeApp:
        return PublishTarget::App;
    // Takes the one mode left over; ModeOf's failure value has to be turned away before this, or
    // it would publish as WebRemote.
    default:
        return PublishTarget::WebRemote;
    }
}
} // namespace

int PublishCourseCommand(const char* course, const char* modeText, const char* folder, bool replace) {
    const int mode = ModeOf(modeText);
    if (mode < 0) {
        std::fprintf(stderr, "kvcourse: unknown publish mode %s\n", modeText);
        return 2;
    }
    // Tested before the course is opened, so that a missing identifier stops the run early.
    if (mode == kModeApp && targets::ReadTargetSettings().customerId.IsEmpty()) {
        std::fprintf(stderr,
                     "kvcourse: the app package needs the program's setting CustomerId (section %s of "
                     "the key %s in the user's settings) and it is empty: set it in the program's publish "
                     "settings\n",
                     CString(targets::kSettingsSection).ToUtf8().c_str(),
                     GetProfileRegistryKey().ToUtf8().c_str());
        return 1;
    }
    // Installed before the course is opened, so that messages from opening are printed too.
    PublishMessages messages(replace);
    InstallPublishingServices();
    CKestrovaDoc doc;
    if (!doc.OpenCourseFile(CString::FromUtf8(course))) {
        return 1;
    }
    JudgeQuestions(doc);
    CourseTree tree;
    // Filled only after opening, when the screens are there. The engine gets a pointer to the
    // tree, which must outlive it.
    tree.Fill(doc);
    const CString prefix = CoursePrefixFromPath(doc.GetPathName());
    const PublishTarget target = TargetOf(mode);
    if (target == PublishTarget::App && !CheckAppTarget(doc)) {
        return 1;
    }
    // The app's screen pictures are drawn as the Edit view's canvas draws them.
    editor::CanvasRenderer renderer;
    // The renderer needs its document before it can build the background, and both steps come
    // before the pictures use it.
    renderer.SetDocument(&doc);
    renderer.BuildBackgroundBitmap();
    const editor::ScreenPictures pictures(renderer);
    CPublish engine(&doc, CString::FromUtf8(folder), prefix, &tree);
    if (const CString text = RunPublishTarget(engine, doc, target, FALSE, CString()); !text.IsEmpty()) {
        std::printf("%s\n", text.ToUtf8().c_str());
        // A text returned by the run replaces the last shown message, so the exit code is judged
        // by it.
        messages.last = text;
    }
    // Find gives 0 only when the message begins with these words. Found later, not found (-1) or
    // no message at all means exit code 1.
    return messages.last.Find(u"Publish has completed successfully") == 0 ? 0 : 1;
}
} // namespace kv
