// What the question kind tests share: record bytes written value by value, storing and loading
// one object through a course file, and the field dump as text.
#pragma once

#include "objects/ComponentBase.h"
#include "platform/base/strings/CString.h"

#include <memory>
#include <string>

namespace kvtest {
class RecordBytes {
public:
    RecordBytes& U32(unsigned v);
    RecordBytes& Flag(bool v) { return U32(v ? 1 : 0); }
    RecordBytes& F32(float v);
    RecordBytes& Str(const CString& s);
    RecordBytes& Rect(int l, int t, int r, int b) { return U32(l).U32(t).U32(r).U32(b); }
    RecordBytes& Raw(const std::string& bytes) {
        m_bytes += bytes;
        return *this;
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Stores the object as the screen writer does, into a memory file named courseFile.
std::string Store(CComponentBase& object, const CString& courseFile);
// Makes the kind of the record's type code through the factory and loads the record at the version.
std::unique_ptr<CComponentBase> Load(const std::string& record, int version, const CString& courseFile);
// A course file path for records whose media do not matter.
CString ScratchCourseFile();
std::string Dump(CComponentBase& object);

// Registers the quiz kinds once.
void UseQuizKinds();
} // namespace kvtest
