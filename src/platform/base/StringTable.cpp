/*
 * Turns numeric string ids into UTF-16 texts built into the program, by binary search in one
 * constant table. The search relies on ascending ids: an entry out of place can be missed, and of
 * two entries with the same id only the first is found. The texts come back as stored, so a
 * placeholder such as %d is left for the caller to fill in. Nothing here changes at run time, so
 * threads can look up texts without a lock.
 */
#include "platform/base/StringTable.h"

#include <algorithm>
#include <iterator>

namespace kv {
namespace {
// Holds just a number and a pointer to a literal, which lets the table be constexpr and ready
// before any code runs.
struct Entry {
    UINT id;
    const char16_t* text;
};
// Sorted by id.
constexpr Entry kStrings[] = {
    {1527, u"Preview published course"},
    {1528, u"Open published course's folder"},
    {1529, u"Open published course's folder"},
    {1530, u"Open published course's folder"},
    {1531, u"Open published course's folder"},
    {1532, u"Open published course's folder"},
    {1533, u"Open published course's folder"},
    {22007, u"Topic No."},
    {22008, u"Topic Name"},
    {22009, u"Banner Name"},
    {22010, u"Source Document"},
    {22011, u"Assessable Questions"},
    {25000, u"Click on a 'Publish now' button to publish your course."},
    {25020, u"A course that runs from a folder in any browser, on a computer, a shared drive or a CD. It keeps no "
            u"records of its learners."},
    {25021, u"A course that keeps its learners' sign-in and results in a database on this computer or the local "
            u"network."},
    {25022, u"A course for a web server (ASP or PHP) that keeps its learners' sign-in and results in the server's "
            u"database."},
    {25023, u"A SCORM package for a learning management system, which tracks its learners itself."},
    {25024, u"A web-based database course whose pages and server scripts run on different (cross-domain) "
            u"servers."},
    {25025, u"The web course sent to be built into an app for phones and tablets."},
    {35056, u"Instructional design experts generally recommend questions which\nrequire student to process "
            u"information at least every %d screens.\n\nWould you like to add more questions?"},
    {61482, u"The publish location set in File > Preferences > Publish settings...\ncould not be found.  Please "
            u"change it to a valid location so that\npublishing can proceed."},
    {61532, u"A status of 'Incomplete' means that the question needs more input from you to make it 'valid'.  Note "
            u"that only 'valid' questions are published."},
    {61542, u"Non-assessable questions will be included in the course but will not count towards the final "
            u"assessment."},
    {61571, u"Click the \"Start Excel\" button when you are ready to begin entering your data.  After you have "
            u"completed entering your data and have created and/or selected an Excel chart, click the \"Import "
            u"chart\" button and the chart will be inserted into your the current screen."},
    {61572, u"Do not close Excel - it will automatically close when you click the \"Import chart\" button."},
    {61578, u"Some courses move from screen to screen only by swiping, which a mouse alone cannot do.\n\n"},
    {61579, u"With 'testing mode' set, such a course can be tested on a device that is not touch-enabled. Clear "
            u"the box again before you publish the course for your learners."},
};
} // namespace

// The returned pointer refers to a string literal: it stays valid for the whole run and must not
// be freed.
const char16_t* FindStringResource(UINT id) {
    // Finds the first entry whose id is not below the one asked for: 1530 lands on its own entry,
    // 1600 on 22007, and 70000 on the end.
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const Entry& e, UINT v) { return e.id < v; });
    // The end test comes first because the end cannot be dereferenced. The id test then turns away
    // a mere neighbour, so 1600 gives nullptr and not the text of 22007.
    return it != std::end(kStrings) && it->id == id ? it->text : nullptr;
}
} // namespace kv
