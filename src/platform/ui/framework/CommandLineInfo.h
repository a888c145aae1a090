// CCommandLineInfo: what the program's arguments ask for.
#pragma once

#include "platform/base/core/Object.h"
#include "platform/base/strings/CString.h"

class CCommandLineInfo : public CObject {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };

    CCommandLineInfo() = default;
    ~CCommandLineInfo() override = default;

    // One argument. bFlag: it was given as a switch ("-name", or one of the framework's switch
    // names written "/Name"); the text then comes without its lead character.
    virtual void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast);
    // Splits one raw argument into a switch or a plain parameter and calls ParseParam.
    void ParseArgument(const CString& argument, bool last);

    int m_nShellCommand = FileNew;
    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    BOOL m_bRegisterPerUser = FALSE;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

private:
    int m_nPrintToArgs = 0;
};
