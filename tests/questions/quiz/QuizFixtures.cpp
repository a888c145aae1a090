/*
 * Builds course-file records in memory and passes quiz components through the real archive code,
 * so tests can compare bytes and fields without writing a course file. RecordBytes assembles a
 * record, Load turns it into an object, and Store and Dump turn an object back into bytes or text.
 * UseQuizKinds has to run before Load, which finds the class through the registered kinds.
 */
#include "QuizFixtures.h"

#include "objects/ComponentFactory.h"
#include "objects/FieldDump.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "questions/quiz/QuizQuestionKinds.h"
#include "support/TempDir.h"

#include <cstring>

namespace kvtest {
RecordBytes& RecordBytes::U32(unsigned v) {
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 0x0102 becomes 02 01 00 00.
        m_bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return *this;
}

RecordBytes& RecordBytes::F32(float v) {
    unsigned bits = 0;
    std::memcpy(&bits, &v, 4);
    return U32(bits);
}

RecordBytes& RecordBytes::Str(const CString& s) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The archive itself encodes the string, so length prefix and characters match what the
        // loader expects.
        ar << s;
        ar.Close();
    }
    m_bytes += file.Bytes();
    return *this;
}

std::string Store(CComponentBase& object, const CString& courseFile) {
    CMemFile file;
    file.SetFilePath(courseFile);
    {
        CArchive ar(&file, CArchive::store);
        object.SetMediaBesideArchive(FALSE);
        object.SerializeComponent(ar);
        // Closing flushes the archive's buffer; the bytes are read after that.
        ar.Close();
    }
    return file.Bytes();
}

std::unique_ptr<CComponentBase> Load(const std::string& record, int version, const CString& courseFile) {
    CMemFile file(record);
    file.SetFilePath(courseFile);
    CArchive ar(&file, CArchive::load);
    unsigned code = 0;
    // The type code is consumed here, so SerializeComponent starts loading at the field after it.
    ar >> code;
    std::unique_ptr<CComponentBase> object(kv::CreateComponent(static_cast<int>(code), nullptr));
    if (object) {
        // Must come before SerializeComponent, which picks the fields to read by this version.
        object->SetVersionRead(version);
        object->SerializeComponent(ar);
    }
    return object;
}

CString ScratchCourseFile() {
    // Static, so the folder lasts until the program ends and the calls share one path.
    static const TempDir folder;
    return CString(folder / "scratch.ksv");
}

std::string Dump(CComponentBase& object) {
    kv::TextFieldDump dump("");
    object.DumpFields(dump);
    return dump.Text();
}

void UseQuizKinds() {
    kv::RegisterQuizQuestionKinds();
}
} // namespace kvtest
