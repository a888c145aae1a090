// What saves cut short (the program killed or the machine stopped) leave beside a course, and its
// removal by a later save or open. Only what is certainly such debris goes: a temporary of the
// course file that no one has written to for minutes, and a project folder that a Save As began
// (it holds a marker naming the saving process) whose process is gone and whose course file was
// never written.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// Marks a project folder that a save makes new: while the object lives the folder holds a marker
// naming this process; the marker goes with the object. Nothing when the course file or its project
// folder is there already.
class UnfinishedSave {
public:
    explicit UnfinishedSave(const CString& coursePath);
    ~UnfinishedSave();
    UnfinishedSave(const UnfinishedSave&) = delete;
    UnfinishedSave& operator=(const UnfinishedSave&) = delete;

    // The marker's name inside the project folder.
    static const char16_t* const kMarkerName;

private:
    CString m_marker;
};

// Removes the debris of earlier saves beside the course file at coursePath: temporaries of that
// file, and project folders in its folder whose save was cut short.
void RemoveSaveDebris(const CString& coursePath);
} // namespace kv
