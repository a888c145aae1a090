// The texts the course tree and its commands show.
#pragma once

namespace kv::editor {
inline constexpr char16_t kEmptyMenuCourseMessage[] =
    u"This is a multiple topic, cannot add anything to empty ";
// String 35006.
inline constexpr char16_t kFolderHasContentMessage[] =
    u"This folder cannot be deleted as it still has content.  First delete all the contents.";
// String 61471.
inline constexpr char16_t kDeleteMainMenuQuestion[] =
    u"Deleting the Main Menu will change this course into a linear, single topic, course.\n"
    u"This action is irreversible.\nAre you sure you want to continue?";
// String 35007.
inline constexpr char16_t kDeleteScreenQuestion[] = u"Are you sure you want to delete this screen?";
// Strings 61461 and 61462: the tips of the two icons under the tree.
inline constexpr char16_t kContainerIconTip[] =
    u"Drag and drop this icon onto\r\nthe tree to create a new container";
inline constexpr char16_t kRemediationIconTip[] =
    u"Drag and drop this icon onto\r\nthe tree to create a new remediation";
} // namespace kv::editor
