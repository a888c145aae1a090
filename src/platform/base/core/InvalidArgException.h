// CInvalidArgException: an argument outside what a function accepts.
#pragma once

#include "platform/base/core/Exception.h"

class CInvalidArgException : public CException {
public:
    CString GetErrorMessage() const override { return CString(u"An invalid argument was encountered."); }
};

[[noreturn]] inline void AfxThrowInvalidArgException() {
    throw CInvalidArgException();
}
