// Fixtures of the picture-kind tests: pictures written to disk, records stored into and read
// from an archive named after a course file, a screen and a course that answer what the kinds
// ask, and a listing of the files a store wrote.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentScreen.h"
#include "objects/pictures/PictureCourse.h"
#include "platform/image/CxImage.h"
#include "support/TempDir.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kvtest {
// A picture of width x height whose pixel (x, y) has the colour of the function, written in the
// format; its path.
std::string WritePicture(const std::string& path, int width, int height, DWORD format,
                         const std::function<COLORREF(int, int)>& colour);
// A picture with a colour that changes across it.
std::string WriteGradient(const std::string& path, int width, int height, DWORD format);

// The record of the object stored into an archive whose file is coursePath (the file itself is
// not written); the media go into the project folder beside it.
std::string StoreRecord(CComponentBase& object, const std::string& coursePath);
// Reads a record stored by StoreRecord into object (the type code skipped, as the loader does).
void LoadRecord(CComponentBase& object, const std::string& record, const std::string& coursePath,
                int version = kv::kCourseFileVersion);

// Every file below the folder, as paths relative to it.
std::set<std::string> FilesBelow(const std::string& folder);
// The bytes of every file below the folder by relative path.
std::vector<std::pair<std::string, std::string>> ContentsBelow(const std::string& folder);

// Size of a picture file, (0, 0) when it does not load.
CSize PictureSize(const std::string& path);

class FakeScreen : public kv::ComponentScreen {
public:
    int GetId() const override { return 1; }
    const CString& GetName() const override { return m_name; }
    int GetType() const override { return 2; }
    const CString& GetOutlineKey() const override { return m_name; }
    BOOL IsCompositionMode() const override { return FALSE; }
    std::vector<CComponentBase*> ComponentsOfType(int typeCode) const override;
    CComponentBase* FindComposeImage(int part) const override;
    void SetThumbDirty(BOOL) override {}

    // Adds an object (not owned) and makes this its screen.
    void Add(CComponentBase* object);
    std::vector<CComponentBase*> objects;

private:
    CString m_name = u"Screen";
};

// A course registered as the picture course for the life of the object.
class FakePictureCourse : public kv::PictureCourse {
public:
    FakePictureCourse();
    ~FakePictureCourse();
    kv::PictureCourseOptions GetPictureOptions() const override { return options; }
    int TakeTopicPictureNumber() override { return counter++; }
    void SetTopBarHeight(int height) override { options.TopBarHeight = height; }
    void SetQBarHeight(int height) override { options.QBarHeight = height; }
    const ButtonsFromXML* GetButtonSet(int) const override { return nullptr; }

    kv::PictureCourseOptions options;
    int counter = 0;

private:
    kv::PictureCourse* m_previous;
};

// Sets the page size for the life of the object and restores the base page afterwards.
class ScopedPageSize {
public:
    ScopedPageSize(int width, int height);
    ~ScopedPageSize();
};
} // namespace kvtest
