// The in-process transfer buffer through which the importer takes copies of ranges and pictures
// (the desktop clipboard is never touched).
#pragma once

#include "platform/base/strings/CString.h"

#include <string>

namespace kv::office {
struct TransferBuffer {
    CString rtf;         // the last range copied
    std::string picture; // the last picture copied, as its file's bytes
    CString pictureExtension;
    void Clear() {
        rtf.Empty();
        picture.clear();
        pictureExtension.Empty();
    }
};

// The buffer of the program.
TransferBuffer& TheTransferBuffer();
} // namespace kv::office
