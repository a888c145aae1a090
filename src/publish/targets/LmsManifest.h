// The content-package manifest imsmanifest.xml of an LMS publish, for SCORM 1.2 or SCORM 2004
// (4th edition), with the optional SumTotal extension.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv::targets {
struct ManifestInput {
    bool scorm12 = true;
    bool autoOpen = false;            // the package launches content/ind.htm
    CString identifier;               // ManifestIdentifier
    CString organisationTitle;        // empty: "title"
    CString itemTitle;                // empty: "Item title"
    CString sumTotalNamespace;        // empty: no extension
    std::vector<CString> sharedFiles; // hrefs of the shared resource (SharedFileHrefs)
};

// The course code with everything but Latin letters and digits removed, "M" put before a
// leading digit; "M" (1.2) or "ManifestID" (2004) when nothing is left.
CString ManifestIdentifier(const CString& courseCode, bool scorm12);
// The files of the shared resource below the output folder, folder by folder in the fixed
// order, each folder's files sorted by name: the pages of content (*.htm but ind.htm), then the
// files of the media, image, script and glossary folders, then every other file below content
// (page files, sounds, slideshow pictures...) sorted by path.
std::vector<CString> SharedFileHrefs(const CString& outputFolder);
// The whole manifest, LF line ends.
CString BuildManifestText(const ManifestInput& input);
} // namespace kv::targets
