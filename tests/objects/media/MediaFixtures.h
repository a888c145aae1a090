// What the media object tests share: a screen to put objects on, storing and loading objects
// through a course file, snapshots of a project folder, and the program's data folder.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentScreen.h"
#include "platform/base/system/Clock.h"
#include "platform/base/system/MessageBox.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvtest {
class FakeScreen : public kv::ComponentScreen {
public:
    explicit FakeScreen(const char16_t* key = u"12") : key(key) {}
    int GetId() const override { return 1; }
    const CString& GetName() const override { return name; }
    int GetType() const override { return 0; }
    const CString& GetOutlineKey() const override { return key; }
    BOOL IsCompositionMode() const override { return composition; }
    std::vector<CComponentBase*> ComponentsOfType(int typeCode) const override;
    CComponentBase* FindComposeImage(int) const override { return nullptr; }
    void SetThumbDirty(BOOL) override {}

    // Puts the object on the screen (the screen owns it).
    template <class T> T* Add(T* object) {
        object->SetPage(this);
        objects.emplace_back(object);
        return object;
    }

    CString key;
    CString name = u"Screen";
    BOOL composition = FALSE;
    std::vector<std::unique_ptr<CComponentBase>> objects;
};

// Writes the screen's objects, in order, into the file (the course file whose project folder
// the media go to); returns the bytes written.
std::string StoreObjects(const std::string& courseFile,
                         const std::vector<std::unique_ptr<CComponentBase>>& objects);
// Reads objects stored by StoreObjects onto the screen through the component factory.
void LoadObjects(const std::string& courseFile, FakeScreen& screen, int version = kv::kCourseFileVersion);
// Loads one object's record (type code first) from bytes.
std::unique_ptr<CComponentBase> LoadRecord(const std::string& bytes, int version,
                                           FakeScreen* screen = nullptr);
// Stores one object into a memory archive; the bytes after the type code and rectangle.
std::string StoredFields(CComponentBase& object);

// Record bytes written value by value, as a course file holds them.
class RecordBytes {
public:
    RecordBytes& U32(unsigned v);
    RecordBytes& Str(const CString& s);
    RecordBytes& U8(unsigned char v);
    RecordBytes& Rect(int l, int t, int r, int b) { return U32(l).U32(t).U32(r).U32(b); }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// The object's fields as its field dump writes them, one "name: value" a line.
std::string Dump(CComponentBase& object);

struct FileState {
    std::uintmax_t size = 0;
    long long modified = 0;
    unsigned long long inode = 0;
    std::string bytes;
    bool operator==(const FileState&) const = default;
};
// Every file under the folder by its path relative to it.
std::map<std::string, FileState> Snapshot(const std::string& folder);

// The program folder is the source tree's data folder (templates, strip list) for the life of
// the object; messages are recorded and the clock stands still.
class MediaTestEnvironment {
public:
    explicit MediaTestEnvironment(long long nowMilliseconds = 1'700'000'000'345LL);
    ~MediaTestEnvironment();
    kv::MessageBoxRecorder messages;
    kv::ManualClock clock;

private:
    kv::ClockSource* m_previousClock;
};

// A 24-bit picture of the size, its left half red and its right half blue, saved as JPEG.
void WriteJpeg(const std::string& path, int width, int height);
std::string ReadFile(const std::string& path);
} // namespace kvtest
