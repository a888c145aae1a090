/*
 * Turns program arguments, handed over one at a time, into a shell command, display flags and file
 * or printer names. ParseArgument strips the lead character from switches and passes the text to
 * the virtual ParseParam, which updates the members. Arguments are order-dependent: what a plain
 * parameter means hinges on the command and file name gathered so far.
 */
#include "platform/ui/framework/CommandLineInfo.h"

namespace {
// The framework's switch names, which are also recognised with a leading '/'. Other arguments
// that begin with '/' are file paths.
bool IsFrameworkSwitch(const CString& name) {
    // ParseParam acts on the same names, so a new switch needs a branch there, and an entry here
    // too if its "/name" form is to work.
    static const char* const names[] = {
        "embedding", "automation", "regserver", "register", "unregserver",      "unregister",
        "p",         "pt",         "dde",       "nologo",   "regserverperuser", "unregserverperuser"};
    for (const char* n : names) {
        if (name.CompareNoCaseAscii(CString(n)) == 0) {
            return true;
        }
    }
    return false;
}
} // namespace

void CCommandLineInfo::ParseArgument(const CString& argument, bool last) {
    // A lone "-" is too short to be a switch and goes on as a plain parameter.
    if (argument.GetLength() > 1 && argument[0] == u'-') {
        ParseParam(argument.Mid(1).GetString(), TRUE, last);
    } else if (argument.GetLength() > 1 && argument[0] == u'/' && IsFrameworkSwitch(argument.Mid(1))) {
        ParseParam(argument.Mid(1).GetString(), TRUE, last);
    } else {
        ParseParam(argument.GetString(), FALSE, last);
    }
}

void CCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL) {
    CString param(pszParam ? pszParam : u"");
    if (bFlag) {
        CString name = param;
        name.MakeLowerAscii();
        if (name == "embedding") {
            m_bRunEmbedded = TRUE;
            m_bShowSplash = FALSE;
        } else if (name == "automation") {
            m_bRunAutomated = TRUE;
            m_bShowSplash = FALSE;
        } else if (name == "regserver" || name == "register") {
            m_nShellCommand = AppRegister;
        } else if (name == "regserverperuser") {
            m_nShellCommand = AppRegister;
            m_bRegisterPerUser = TRUE;
        } else if (name == "unregserver" || name == "unregister") {
            m_nShellCommand = AppUnregister;
        } else if (name == "unregserverperuser") {
            m_nShellCommand = AppUnregister;
            m_bRegisterPerUser = TRUE;
        } else if (name == "p") {
            m_nShellCommand = FilePrint;
        } else if (name == "pt") {
            m_nShellCommand = FilePrintTo;
        } else if (name == "dde") {
            m_nShellCommand = FileDDE;
        } else if (name == "nologo") {
            m_bShowSplash = FALSE;
        }
        return;
    }
    // For "-pt a.txt Laser" the file name is still empty when a.txt arrives, so it falls through
    // to the code below; Laser then lands in m_strPrinterName. Driver and port follow, and further
    // parameters are dropped.
    if (m_nShellCommand == FilePrintTo && !m_strFileName.IsEmpty()) {
        CString* targets[] = {&m_strPrinterName, &m_strDriverName, &m_strPortName};
        if (m_nPrintToArgs < 3) {
            *targets[m_nPrintToArgs++] = param;
        }
        return;
    }
    if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
        // Only the default command becomes FileOpen, so "-p a.txt" stays FilePrint.
        if (m_nShellCommand == FileNew) {
            m_nShellCommand = FileOpen;
        }
    }
}
