// The course's international profile (CKestrovaDoc::ProfileEntries): loading a profile file into
// the course, writing it, and the operations of the Internationalisation page without its window
// (the list's rows, export, import, reset and edited texts).
#pragma once

#include "platform/base/strings/CString.h"
#include "shell/EditViewServices.h"

#include <vector>

class CKestrovaDoc;
class InternationalProfileFromXML;

namespace kv {
// The installed extension profile: the program folder's "kv_profile_ext.kvp".
CString GetProfileExtensionPath();

// Reads the profile file at path into a new profile, merged with the extension profile when its
// version is not the program's, and gives it to the course. A file that is not a readable profile
// shows "Unable to read International Profile sundry text" and leaves the course's profile as it
// was; an extension that cannot be read shows the same message and the course takes the profile
// without it. TRUE when the course took a profile.
BOOL LoadCourseProfile(CKestrovaDoc& doc, const CString& path, bool* extensionFailed = nullptr);
// Writes the course's profile at path (a temporary file renamed over the old one); a failure
// shows "Unable to write International Profile sundry text to\n<path>" and keeps the old file.
BOOL WriteCourseProfile(const CKestrovaDoc& doc, const CString& path);
// The items of the course's profile, in order; false when the course has none.
bool GetCourseProfileItems(const CKestrovaDoc& doc, std::vector<ProfileItemText>& items);

// The Internationalisation page's state and operations on the course, kept without a window.
class CourseProfilePage {
public:
    struct Row {
        CString number; // 1-based, decimal
        CString description;
        CString text; // the item's text for script
        bool multiline = false;
    };

    explicit CourseProfilePage(CKestrovaDoc& doc) : m_doc(doc) {}

    const CString& GetProfilePath() const { return m_strProfilePath; }
    // The file the next LoadFromDocument loads (the document names the profile of a course it opened).
    void SetProfilePath(const CString& path) { m_strProfilePath = path; }
    const std::vector<Row>& Rows() const { return m_rows; }

    // Empties the rows; the first time, takes the course's profile file as the path; loads it.
    void LoadFromDocument();
    // Loads the file at path into the course: on success the path becomes the page's and the rows
    // are refilled; on failure profile, path and rows stay as they were (an unreadable extension
    // leaves the course with the profile alone and empties the rows).
    BOOL LoadProfile(const CString& path);
    // Removes duplicate items from the course's profile and shows one row per item.
    void FillList();
    // Writes the course's profile at path; it becomes the page's path and the course's profile
    // file, and the course is modified. Without a profile: "There is no sundry text to export."
    // and nothing changes.
    BOOL Export(const CString& path);
    // Loads path; on success it becomes the course's profile file and the course is modified.
    BOOL Import(const CString& path);
    // Loads the installed default profile (CKestrovaDoc::ResetInternationalProfile).
    BOOL Reset();
    // An edited Text cell: stored into the row's item unless the rules refuse it, in which case
    // the row shows the item's text again. The course is modified either way, as the page does.
    BOOL EditText(int row, const CString& text);

private:
    CKestrovaDoc& m_doc;
    CString m_strProfilePath;
    std::vector<Row> m_rows;
};
} // namespace kv
