// The screen preview's window and folder. The GUI registers the window service (a top-level
// window of the program with a web view); without one nothing opens.
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;

namespace kv {
class PreviewWindowService {
public:
    virtual ~PreviewWindowService() = default;
    // Closes the top-level preview window of that title; FALSE when there is none.
    virtual BOOL Close(const CString& title) = 0;
    // Opens a window of that title showing the page; relative addresses of the page resolve in
    // baseFolder.
    virtual void Open(const CString& title, const CString& pagePath, const CString& baseFolder) = 0;
    // Brings the window of that title to the top; FALSE when there is none.
    virtual BOOL Raise(const CString& title) = 0;
};

// Installs the service (nullptr: none); returns the one it replaces.
PreviewWindowService* SetPreviewWindowService(PreviewWindowService* service);
PreviewWindowService* GetPreviewWindowService();

// "Preview", or "Preview: " and the course name when it has one.
CString PreviewWindowTitle(const CKestrovaDoc& doc);
// The preview folder: "preview" in the per-user folder that holds ksv.ini.
CString GetPreviewFolder();
} // namespace kv
