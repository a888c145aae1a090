// Courses for the tests: every stored setting changed from its built-in value, screens of the test
// kinds in every list, and the files that storing copies into the project folder.
#pragma once

#include "document/KestrovaDoc.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CComponentImage;

namespace kvtest {
// The built-in feedback sounds in the program folder, which every save copies.
void EnsureDefaultSounds();
// Sets every member that the course file stores to a value other than its built-in one; media
// members name files made under mediaFolder.
void FillEveryStoredSetting(CKestrovaDoc& doc, const std::string& mediaFolder);
// Three screens with objects of the test kinds in each list, and a background screen.
void AddScreensOfEveryList(CKestrovaDoc& doc);
// The names of the members that differ ("" when none).
std::string DiffSettings(const CourseSettings& a, const CourseSettings& b);
// The differences between the screens of two courses ("" when none).
std::string DiffScreens(const CKestrovaDoc& a, const CKestrovaDoc& b);
CMetaMPage* NewScreen(int id, const char* name, const char* key, int type = 2);
// A small photo (JPEG, 64 x 48) at path, its pixels set from seed; the path.
CString WritePhoto(const std::string& path, int seed);
// A picture object of the file at x, with a border when asked.
CComponentImage* NewPicture(const CString& file, int x, bool border = false);
// The file of every picture object on the course's screens, in screen order.
std::vector<std::string> PictureFiles(CKestrovaDoc& doc);

// Runs body in a child process; the child's exit status is the test's result (1000 + the signal
// that ended it).
int InChild(const std::function<int()>& body);
// From now on no file of this process may grow past bytes: the writes of a larger save fail as
// they would on a full disk. False when the limit cannot be set.
bool FullDiskPast(std::size_t bytes);
// Lifts that limit again.
bool DiskRoomAgain();
// Every file and folder under the folder, with the bytes of each file ("/" for a folder).
std::map<std::string, std::string> TreeOf(const std::filesystem::path& folder);
} // namespace kvtest
