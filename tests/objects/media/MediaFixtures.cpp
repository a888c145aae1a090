/*
 * Stores component objects into course files or memory archives, loads them back through the
 * component factory, and records what a store left on disk. A record is a four-byte type code
 * followed by what SerializeComponent reads, so the loading helpers take the code first, create
 * the object, give it its screen and version, and then let it read the rest. Media paths depend on
 * the archive's file path, which is why memory files are given one as well. MediaTestEnvironment
 * has to be alive around all this, since it registers the media kinds and swaps the program folder
 * and clock, both of which are global.
 */
#include "objects/media/MediaFixtures.h"

#include "objects/ComponentFactory.h"
#include "objects/FieldDump.h"
#include "objects/media/MediaObjectKinds.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/image/CxImage.h"
#include "shell/FileNames.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace kvtest {
// The pointers are borrowed: they stay valid as long as the screen keeps its objects.
std::vector<CComponentBase*> FakeScreen::ComponentsOfType(int typeCode) const {
    std::vector<CComponentBase*> out;
    for (const auto& o : objects) {
        if (o->GetType() == typeCode) {
            out.push_back(o.get());
        }
    }
    return out;
}

std::string StoreObjects(const std::string& courseFile,
                         const std::vector<std::unique_ptr<CComponentBase>>& objects) {
    {
        CFile file;
        EXPECT_TRUE(file.Open(CString(courseFile), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        CArchive ar(&file, CArchive::store);
        for (const auto& o : objects) {
            // The setting stays on an object between stores, so it is reset here in case an
            // earlier use turned it on.
            o->SetMediaBesideArchive(FALSE);
            o->SerializeComponent(ar);
        }
        // The archive is closed before its file, so that buffered bytes reach the disk before
        // ReadFile looks at them.
        ar.Close();
        file.Close();
    }
    return ReadFile(courseFile);
}

void LoadObjects(const std::string& courseFile, FakeScreen& screen, int version) {
    CFile file;
    ASSERT_TRUE(file.Open(CString(courseFile), CFile::modeRead | CFile::typeBinary));
    CArchive ar(&file, CArchive::load);
    unsigned code = 0;
    // Fewer than four bytes left means the end of the file, which ends the loop without an error.
    // A record read too short or too long makes the next code wrong, and the factory check below
    // then usually stops the load.
    while (ar.Read(&code, 4) == 4) {
        CComponentBase* object = kv::CreateComponent(static_cast<int>(code), nullptr);
        ASSERT_NE(object, nullptr) << code;
        // The screen takes ownership before the record is read, and the object can ask for the
        // screen's key while it loads.
        screen.Add(object);
        // The version decides which fields are read, so it has to be set before
        // SerializeComponent.
        object->SetVersionRead(version);
        object->SerializeComponent(ar);
    }
}

namespace {
// The course file of records kept in memory: its project folder lies in a folder of its own.
CString MemoryCourseFile() {
    // Static, so the folder is the same for every call and outlives the records that name files in
    // it.
    static const TempDir folder;
    return CString(folder / "memory.ksv");
}
} // namespace

// Returns null when the factory knows no kind for the code. The screen is set on the object but
// does not own it; the caller does.
std::unique_ptr<CComponentBase> LoadRecord(const std::string& bytes, int version, FakeScreen* screen) {
    CMemFile file(bytes);
    file.SetFilePath(MemoryCourseFile());
    CArchive ar(&file, CArchive::load);
    unsigned code = 0;
    ar >> code;
    std::unique_ptr<CComponentBase> object(kv::CreateComponent(static_cast<int>(code), nullptr));
    if (object) {
        object->SetPage(screen);
        object->SetVersionRead(version);
        object->SerializeComponent(ar);
    }
    return object;
}

std::string StoredFields(CComponentBase& object) {
    CMemFile file;
    file.SetFilePath(MemoryCourseFile());
    {
        CArchive ar(&file, CArchive::store);
        object.SerializeComponent(ar);
        ar.Close();
    }
    // Skips 20 bytes: 4 for the type code and 4 x 4 for the rectangle. substr throws if the record
    // is shorter than that.
    return file.Bytes().substr(20);
}

// Lowest byte first: 0x00332211 is appended as 11 22 33 00.
RecordBytes& RecordBytes::U32(unsigned v) {
    for (int i = 0; i < 4; ++i) {
        m_bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return *this;
}

RecordBytes& RecordBytes::U8(unsigned char v) {
    m_bytes += static_cast<char>(v);
    return *this;
}

// The string goes through a real archive, so its length prefix and encoding are whatever CArchive
// writes and need no second implementation here.
RecordBytes& RecordBytes::Str(const CString& s) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << s;
        ar.Close();
    }
    m_bytes += file.Bytes();
    return *this;
}

std::string Dump(CComponentBase& object) {
    kv::TextFieldDump dump("");
    object.DumpFields(dump);
    return dump.Text();
}

// The folder must exist; the directory iterator throws otherwise. Folders themselves are not
// recorded, so an empty one leaves no trace in the result.
std::map<std::string, FileState> Snapshot(const std::string& folder) {
    std::map<std::string, FileState> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        struct stat st {};
        ::stat(entry.path().c_str(), &st);
        FileState state;
        state.size = entry.file_size();
        // Whole seconds are scaled to nanoseconds, so two writes within one second can still be
        // told apart.
        state.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
        // A file that was deleted and written anew, or replaced by a rename, can show up here even
        // when its bytes are equal.
        state.inode = st.st_ino;
        state.bytes = ReadFile(entry.path().string());
        out[fs::relative(entry.path(), folder).string()] = state;
    }
    return out;
}

MediaTestEnvironment::MediaTestEnvironment(long long nowMilliseconds) : clock(nowMilliseconds) {
    kv::RegisterMediaObjectKinds();
    kv::SetAppFolder(CString(KV_DATA_DIR));
    // The strip list belongs to the program folder, so it is dropped whenever that folder changes,
    // here and in the destructor.
    kv::ForgetStripList();
    // The previous clock is kept because the destructor has to put it back before the member clock
    // goes away.
    m_previousClock = kv::SetClock(&clock);
}

MediaTestEnvironment::~MediaTestEnvironment() {
    kv::SetClock(m_previousClock);
    kv::SetAppFolder(CString());
    kv::ForgetStripList();
}

void WriteJpeg(const std::string& path, int width, int height) {
    CxImage image(static_cast<DWORD>(width), static_cast<DWORD>(height), 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixelColor(x, y, x < width / 2 ? RGB(220, 20, 20) : RGB(20, 20, 220));
        }
    }
    fs::create_directories(fs::path(path).parent_path());
    // A failed assertion leaves this helper, not the test that called it.
    ASSERT_TRUE(image.Save(CString(path), CXIMAGE_FORMAT_JPG));
}

// A file that cannot be opened reads as an empty string, the same as an empty file; tests that
// care about the difference check for existence.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace kvtest
