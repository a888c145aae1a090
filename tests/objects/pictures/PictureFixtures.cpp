/*
 * Builds picture files, in-memory records and replacements for the screen, the picture course and
 * the page size. A record travels as a byte string: StoreRecord takes it from a memory archive
 * that carries a course path, and LoadRecord reads it into another object. The listing helpers
 * then show which media a store left on disk. FakePictureCourse and ScopedPageSize change
 * program-wide state while they live, so tests hold them as local objects.
 */
#include "PictureFixtures.h"

#include "objects/ComponentRoles.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "shell/CoursePage.h"

#include <algorithm>
#include <filesystem>

namespace kvtest {
std::string WritePicture(const std::string& path, int width, int height, DWORD format,
                         const std::function<COLORREF(int, int)>& colour) {
    CxImage picture(width, height, 24, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixelColor(x, y, colour(x, y));
        }
    }
    // Save needs an existing folder, so the parents are made first; folders already there are no
    // error.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    picture.SetJpegQuality(95);
    if (!picture.Save(CString(path.c_str()), format)) {
        // An empty path tells the caller that the picture was not written.
        return std::string();
    }
    return path;
}

std::string WriteGradient(const std::string& path, int width, int height, DWORD format) {
    return WritePicture(path, width, height, format, [width, height](int x, int y) {
        // With a width of 400, red runs from 40 at x = 0 through 120 at x = 200 to 199 at x = 399.
        return RGB(40 + 160 * x / std::max(1, width), 60 + 120 * y / std::max(1, height), 120);
    });
}

std::string StoreRecord(CComponentBase& object, const std::string& coursePath) {
    CMemFile file;
    file.SetFilePath(CString(coursePath.c_str()));
    CArchive ar(&file, CArchive::store);
    object.SerializeComponent(ar);
    // Closing flushes what the archive still buffers, so Bytes returns the whole record.
    ar.Close();
    return file.Bytes();
}

void LoadRecord(CComponentBase& object, const std::string& record, const std::string& coursePath,
                int version) {
    CMemFile file(record);
    file.SetFilePath(CString(coursePath.c_str()));
    CArchive ar(&file, CArchive::load);
    unsigned int code = 0;
    ar >> code;
    // The version must be set before the read, because the record layout depends on it.
    object.SetVersionRead(version);
    object.SerializeComponent(ar);
}

std::set<std::string> FilesBelow(const std::string& folder) {
    std::set<std::string> out;
    // The directory iterator throws on a missing folder, so a store that wrote nothing gives an
    // empty set here.
    if (!std::filesystem::exists(folder)) {
        return out;
    }
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        if (e.is_regular_file()) {
            out.insert(std::filesystem::relative(e.path(), folder).generic_string());
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> ContentsBelow(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    // The set is sorted, so two listings of equal folders come out in the same order.
    for (const std::string& name : FilesBelow(folder)) {
        out.emplace_back(name, ReadBytes(folder + "/" + name));
    }
    return out;
}

CSize PictureSize(const std::string& path) {
    CxImage picture;
    if (!picture.Load(CString(path.c_str()))) {
        return CSize(0, 0);
    }
    return CSize(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()));
}

std::vector<CComponentBase*> FakeScreen::ComponentsOfType(int typeCode) const {
    std::vector<CComponentBase*> out;
    for (CComponentBase* c : objects) {
        if (c->GetType() == typeCode) {
            out.push_back(c);
        }
    }
    return out;
}

CComponentBase* FakeScreen::FindComposeImage(int part) const {
    for (CComponentBase* c : objects) {
        auto* numbered = dynamic_cast<kv::NumberedPartRole*>(c);
        if (c->GetType() == 43 && numbered != nullptr && numbered->GetPartNumber() == part) {
            return c;
        }
    }
    return nullptr;
}

void FakeScreen::Add(CComponentBase* object) {
    objects.push_back(object);
    object->SetPage(this);
}

// Registers this course and keeps the one it replaces for the destructor; options and counter are
// declared earlier and so are already initialised.
FakePictureCourse::FakePictureCourse() : m_previous(kv::SetPictureCourse(this)) {}

FakePictureCourse::~FakePictureCourse() {
    kv::SetPictureCourse(m_previous);
}

ScopedPageSize::ScopedPageSize(int width, int height) {
    kv::SetCoursePageSize(width, height);
}

ScopedPageSize::~ScopedPageSize() {
    // Returns to the fixed base size, not to the size in force before the constructor.
    kv::SetCoursePageSize(1008, 680);
}
} // namespace kvtest
