// The Publish view's texts (string ids noted where the string table holds them).
#pragma once

namespace kv::publish_view_text {
inline constexpr const char16_t* kIntroduction =
    u"Click on a 'Publish now' button to publish your course."; // 25000
// The %d takes one integer, so this text must pass through a printf-style formatter before it is
// shown, and a literal percent sign added here would have to be doubled.
inline constexpr const char16_t* kTooFewQuestions =             // 35056
    u"Instructional design experts generally recommend questions which\nrequire student to process information at "
    u"least every %d screens.\n\nWould you like to add more questions?";
inline constexpr const char16_t* kLocationMissing = // 61482
    u"The publish location set in File > Preferences > Publish settings...\ncould not be found.  Please change it "
    u"to a valid location so that\npublishing can proceed.";
// CheckAppTarget shows this when UseASP is off, before it looks at the tracking address.
inline constexpr const char16_t* kAppNeedsAsp = u"Publish as App must use Web - ASP.";
// Shown only for a course with a tracking address whose name or code is empty; without that
// address neither is demanded.
inline constexpr const char16_t* kAppNeedsNameAndCode =
    u"Both Course Name and Course Code must be filled in.";
inline constexpr const char16_t* kServerAsp = u"Server: ASP";
inline constexpr const char16_t* kServerPhp = u"Server: PHP";
inline constexpr const char16_t* kScorm12 = u"SCORM 1.2";
inline constexpr const char16_t* kScorm2004 = u"SCORM 2004";
} // namespace kv::publish_view_text
