/*
 * Builds the test courses' contents in memory: one byte record for each simple kind, then a course
 * of two screens around them. The first screen takes the records unshifted and the second holds
 * two identical type-17 records. Tests compare loaded, stored and dumped objects with these
 * values, so a change of value or order here has to be matched there.
 */
#include "SimpleFixture.h"

namespace kvtest {
std::vector<SimpleRecord> SimpleRecords(int dy) {
    std::vector<SimpleRecord> r;
    // The returned reference points into the vector and the next push_back may invalidate it, so
    // each record is finished within one statement.
    auto add = [&](int code) -> Bytes& {
        r.push_back({code, Bytes()});
        r.back().bytes.u32(static_cast<std::uint32_t>(code));
        return r.back().bytes;
    };
    add(5).rect(100, 100 + dy, 220, 130 + dy).str("Print");
    add(15).rect(40, 200 + dy, 140, 220 + dy).str("Link: Topic").str("page2.htm").str("3_1");
    add(10).rect(10, 10 + dy, 400, 400 + dy).u32(1).u32(0x0000FF).u32(1).u32(0x00FF00).u32(3);
    add(12).rect(20, 30 + dy, 120, 90 + dy).u32(0).u32(0xFFFFFF).u32(0).u32(0).u32(1);
    add(11).i32(100).i32(50 + dy).i32(100).i32(200 + dy).u32(4).u32(255);
    add(17).rect(0, 0, 10, 10).u32(1).u32(2).u32(3).str("movie.wmv");
    add(21)
        .rect(10, 70 + dy, 570, 385 + dy)
        .str("<iframe width=\"560\" height=\"315\" src=\"https://www.youtube.com/embed/x\"></iframe>");
    // The comments box keeps its stored rectangle in every version.
    add(46).rect(10, 70, 310, 470).str("https://example.org/course").str("12345").u32(0xF0F0F0).u32(25);
    return r;
}

LegacyCourse SimpleKindsCourse(int version) {
    LegacyCourse c;
    c.version = version;
    LegacyScreen screen;
    screen.id = 1;
    screen.name = "Simple kinds";
    screen.outlineKey = "1";
    for (const SimpleRecord& record : SimpleRecords()) {
        screen.objects.push_back(record.bytes);
    }
    LegacyScreen media;
    media.id = 2;
    media.name = "Media only";
    media.outlineKey = "2";
    Bytes old;
    old.u32(17).rect(5, 5, 50, 50).u32(0).u32(0).u32(0).str("intro.wmv");
    media.objects = {old, old};
    c.mainScreens = {screen, media};
    return c;
}
} // namespace kvtest
