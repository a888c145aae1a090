// Message boxes as a service. AfxMessageBox calls go to the installed MessageBoxService: the GUI
// registers the real dialog, tests install a MessageBoxRecorder, and headless programs get a
// default that writes the text to standard error and answers the default button.
#pragma once

#include "platform/base/strings/CString.h"

#include <deque>
#include <vector>

// Buttons
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_CANCELTRYCONTINUE = 0x6;
constexpr UINT MB_TYPEMASK = 0xF;
// Icons
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0xF0;
// Default button
constexpr UINT MB_DEFBUTTON1 = 0x000;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_DEFBUTTON4 = 0x300;
constexpr UINT MB_DEFMASK = 0xF00;
// Modality and others (kept for callers; they do not change the answer)
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_HELP = 0x4000;
constexpr UINT MB_SETFOREGROUND = 0x10000;
constexpr UINT MB_TOPMOST = 0x40000;

// Results
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;

namespace kv {
struct MessageBoxRequest {
    CString text;
    CString caption; // empty: the application's title
    UINT type = MB_OK;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box and returns the button chosen (IDOK, IDYES, ...).
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// The buttons a type offers, in order, and the one its MB_DEFBUTTONn flag makes the default.
std::vector<int> MessageBoxButtons(UINT type);
int MessageBoxDefaultButton(UINT type);

// Writes "caption: text" of a message to standard error, the program's log of what it told.
void LogMessageBox(const MessageBoxRequest& request);

// Logs the message and answers the default button.
class HeadlessMessageBox : public MessageBoxService {
public:
    int Show(const MessageBoxRequest& request) override;
};

// Keeps every request; answers with the scripted buttons in order, then with the default button.
// Installs itself for its lifetime and restores the previous service afterwards.
class MessageBoxRecorder : public MessageBoxService {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder() override;
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void Answer(int button) { m_answers.push_back(button); }
    int Show(const MessageBoxRequest& request) override;

    const std::vector<MessageBoxRequest>& Requests() const { return m_requests; }
    // The texts shown, in order.
    std::vector<CString> Texts() const;
    void Clear() { m_requests.clear(); }

private:
    std::vector<MessageBoxRequest> m_requests;
    std::deque<int> m_answers;
    MessageBoxService* m_previous;
};

// Installs a service (nullptr: the headless default); returns the one it replaces.
MessageBoxService* SetMessageBoxService(MessageBoxService* service);
MessageBoxService& GetMessageBoxService();
} // namespace kv

// Without an icon flag, OK and OK/Cancel boxes get the exclamation icon and Yes/No boxes the
// question icon, as the framework's boxes do.
int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);
// The text of a string-table id.
int AfxMessageBox(UINT idPrompt, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
