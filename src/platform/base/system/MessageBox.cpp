/*
 * Turns a message request into the id of a button. AfxMessageBox completes the flags and passes
 * the request to the installed service, or to the headless one when none is installed. The service
 * pointer is neither owned nor locked, so an installed service must stay alive until it is
 * replaced.
 */
#include "platform/base/system/MessageBox.h"

#include "platform/base/strings/StringTable.h"

#include <cstdio>

namespace kv {
namespace {
HeadlessMessageBox& DefaultService() {
    static HeadlessMessageBox service;
    return service;
}
MessageBoxService* g_service = nullptr;
} // namespace

// The list is never empty, since unknown types fall back to OK; MessageBoxDefaultButton relies on
// this when it takes the front.
std::vector<int> MessageBoxButtons(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
        return {IDOK};
    }
}

int MessageBoxDefaultButton(UINT type) {
    const std::vector<int> buttons = MessageBoxButtons(type);
    // The shift turns the flag into an index: MB_DEFBUTTON2 is 0x100, so 1, which for MB_YESNO is
    // IDNO. An index past the last button, such as 3 with two buttons, falls back to the first.
    const size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

void LogMessageBox(const MessageBoxRequest& request) {
    const std::string caption =
        request.caption.IsEmpty() ? std::string("Kestrova") : request.caption.ToUtf8();
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), request.text.ToUtf8().c_str());
}

int HeadlessMessageBox::Show(const MessageBoxRequest& request) {
    LogMessageBox(request);
    return MessageBoxDefaultButton(request.type);
}

// Keeps the service it replaces, so nested recorders must go in reverse order of creation.
MessageBoxRecorder::MessageBoxRecorder() : m_previous(SetMessageBoxService(this)) {}

MessageBoxRecorder::~MessageBoxRecorder() {
    SetMessageBoxService(m_previous);
}

// The request is recorded before an answer is picked. A scripted answer is returned as it is, even
// when the box does not offer that button.
int MessageBoxRecorder::Show(const MessageBoxRequest& request) {
    m_requests.push_back(request);
    if (m_answers.empty()) {
        return MessageBoxDefaultButton(request.type);
    }
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::vector<CString> MessageBoxRecorder::Texts() const {
    std::vector<CString> texts;
    for (const MessageBoxRequest& r : m_requests) {
        texts.push_back(r.text);
    }
    return texts;
}

MessageBoxService* SetMessageBoxService(MessageBoxService* service) {
    MessageBoxService* old = g_service;
    g_service = service;
    return old;
}

MessageBoxService& GetMessageBoxService() {
    return g_service ? *g_service : DefaultService();
}
} // namespace kv

int AfxMessageBox(const CString& text, UINT type, UINT) {
    // An icon the caller chose is left alone. Otherwise the icon bits are all zero and can simply
    // be added: MB_YESNO, 0x4, becomes 0x24.
    if ((type & MB_ICONMASK) == 0) {
        switch (type & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            type |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            type |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    return kv::GetMessageBoxService().Show(kv::MessageBoxRequest{text, CString(), type});
}

// An id that no table has still shows a box, with an empty text, and the caller gets an answer as
// usual. The help id is not passed on.
int AfxMessageBox(UINT idPrompt, UINT type, UINT) {
    const char16_t* text = kv::FindStringResource(idPrompt);
    return AfxMessageBox(text ? CString(text) : CString(), type);
}
