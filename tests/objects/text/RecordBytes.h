// Storing and loading single objects through memory archives.
#pragma once

#include "objects/ComponentBase.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Test failures show strings as text.
inline void PrintTo(const CString& s, std::ostream* os) {
    *os << '"' << s.ToUtf8() << '"';
}

namespace kvtest {
inline std::string Store(CComponentBase& c) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        c.SerializeComponent(ar);
    }
    return file.Bytes();
}

// Writes bytes by hand: old layouts that the current writer no longer produces.
inline std::string Bytes(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
    }
    return file.Bytes();
}

// Reads the type code, then the record into a new object of Kind read with that version.
template <class Kind> std::unique_ptr<Kind> Load(const std::string& bytes, int version) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    unsigned int code = 0;
    ar >> code;
    auto object = std::make_unique<Kind>(nullptr);
    object->SetVersionRead(version);
    object->SerializeComponent(ar);
    return object;
}
} // namespace kvtest
