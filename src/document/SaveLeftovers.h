// What a save adds under a folder (the project folder and its media copies), taken away again
// when the save fails: a failed save leaves nothing new behind.
#pragma once

#include "platform/base/strings/CString.h"

#include <set>
#include <string>

namespace kv {
class SaveLeftovers {
public:
    // Notes what is under the folder now (nothing when it does not exist).
    explicit SaveLeftovers(const CString& folder);
    // Removes every file, link and folder under the folder, the folder itself included, that was
    // not there when the object was made. Links are removed, never followed.
    void RemoveAdded() const;

private:
    std::string m_folder;
    bool m_existed = false;
    std::set<std::string> m_entries;
};
} // namespace kv
