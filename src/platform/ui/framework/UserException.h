// CUserException: an operation stopped after the user was told why; nothing more is reported.
#pragma once

#include "platform/base/core/Exception.h"

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

[[noreturn]] void AfxThrowUserException();
