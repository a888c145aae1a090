#include "publish/view/CoursePrefix.h"

#include <gtest/gtest.h>

namespace {
struct PrefixCase {
    const char16_t* in;
    const char16_t* out;
};

TEST(CoursePrefix, CleansReservedNamesAndCharactersThatCannotNameFiles) {
    const PrefixCase cases[] = {
        {u"con", u"con_"},
        {u"CON", u"CON_"},
        {u"LpT9", u"LpT9_"},
        {u"my_course", u"mycourse"},
        {u"c_on", u"con_"},
        {u"My Course, version 1.2 & more", u"MyCourseversion12more"},
        {u"con.", u"con"},
        {u"a#b?c", u"abc"},
        {u"___", u"course"},
        {u"\"'<x>\\/%", u"x"},
        {u"Kurs\u00e4-2", u"Kurs-2"},
        {u"Safety", u"Safety"},
        {u"console", u"console"},
    };
    for (const PrefixCase& c : cases) {
        CString prefix(c.in);
        SanitizeCoursePrefix(prefix);
        EXPECT_EQ(prefix, CString(c.out)) << CString(c.in).ToUtf8();
    }
}

TEST(CoursePrefix, TakesTheCourseFileNameCutAtItsLastDot) {
    EXPECT_EQ(kv::CoursePrefixFromPath(u"/home/a/Courses/Safety.ksv"), CString(u"Safety"));
    EXPECT_EQ(kv::CoursePrefixFromPath(u"/home/a/x.y/my_course.v2.ksv"), CString(u"mycoursev2"));
    EXPECT_EQ(kv::CoursePrefixFromPath(u"/home/a/con.ksv"), CString(u"con_"));
}
} // namespace
