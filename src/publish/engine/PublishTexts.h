// The engine's own texts.
#pragma once

namespace kv::publish_text {
// RunTarget shows this before it changes the mode, the warnings or the folder.
inline constexpr const char16_t* kNoScreen = u"No screen to publish."; // 35057
inline constexpr const char16_t* kFolderExists =                       // 35008
    u"The folder %s already exists and may contain files.\nDo you want to remove any existing files and continue?";
inline constexpr const char16_t* kCompleted = u"Publish has completed successfully to:\n\n%s"; // 35009
inline constexpr const char16_t* kCompletedApp =                                               // 35072
    u"Publish has completed successfully to:\n\n%s\n\nOur team is currently processing your app.  We will "
    u"notify you by email once the app is ready for testing.";
inline constexpr const char16_t* kFailed = u"Failed to publish the project."; // 35061
// Filled by ReportFailure with the step's name from the table, such as CreateKeysJS, so that name
// is visible to the author.
inline constexpr const char16_t* kStepFailed = u"Fail while publishing.\nError occurs at %s.";
// The leading line breaks set this and the next two texts apart from whatever they are appended
// to.
inline constexpr const char16_t* kIncomplete = u"\n\nIncomplete questions/activities not published:\n";
inline constexpr const char16_t* kVideoSkipped =
    u"\n\nVideo on the Background screen is not supported for Apps and has been skipped.";
inline constexpr const char16_t* kWarnings = u"\n\nWarnings:";
inline constexpr const char16_t* kNotDeleted =
    u"The file %s could not be deleted, so the folder was not emptied.";
// The line break before %s lets a list start on its own line.
inline constexpr const char16_t* kMissingInstalled = u"These installed run-time files are missing:\n%s";
inline constexpr const char16_t* kPictureNotWritten =
    u"The picture %s could not be written: the published course shows none in its place.";
inline constexpr const char16_t* kLeftOut =
    u"Files left out because their names hold spaces or special characters: %s";
inline constexpr const char16_t* kNotRegular =
    u"These files were not copied because they are not regular files (a pipe, socket or device):\n%s";
// The quotation marks belong to the text, so the theme name has to be passed without them.
inline constexpr const char16_t* kThemeMissing =
    u"The theme \"%s\" is not installed; this course was published with the theme Classical.";
// Takes the list from EmailedResponseScreens, which already puts each screen name in quotation
// marks; adding them around %s here would double them.
inline constexpr const char16_t* kEmailNeedsServer =
    u"\"Email response\" is set on the free-text question of %s, but a course of this kind has no server to "
    u"send e-mail from: those responses are not e-mailed. A web-based database course on a PHP server e-mails them.";
} // namespace kv::publish_text
