// The spreadsheet service's line protocol: requests keep every byte of their texts, and replies
// that are malformed read as failures, never as values.
#include "platform/office/SpreadsheetService.h"

#include <gtest/gtest.h>

using kv::office::CalcArgument;
using kv::office::CalcCallKind;
using kv::office::CalcFault;
using kv::office::CalcFaultKind;
using kv::office::CalcValue;
using kv::office::SpreadsheetService;

TEST(SpreadsheetProtocol, RequestsEscapeSeparatorsAndLineEnds) {
    // One argument of each kind, two named and two not. The text holds a tab, a backslash and a
    // line end, the characters that would break a line split at tabs.
    const std::vector<CalcArgument> args = {
        {u"Filename", CalcValue::String(u"/a b/t\tab\\x\nline.xlsx")},
        {u"", CalcValue::Int(-4167)},
        {u"Saved", CalcValue::Bool(true)},
        {u"", CalcValue::Object(7)},
    };
    // After CALL come the object, the call kind, the member and the argument count, then a name, a
    // type letter and a value for each argument: 5 + 4 * 3 = 17 fields. An unnamed argument still
    // keeps its empty field, hence the two tabs in a row. The tab inside the text is escaped, or
    // it would count as an 18th field.
    EXPECT_EQ(
        SpreadsheetService::RequestLine(3, CalcCallKind::Method, u"Open", args),
        "CALL\t3\tmethod\tOpen\t4\tFilename\ts\t/a b/t\\tab\\\\x\\nline.xlsx\t\ti\t-4167\tSaved\tb\t1\t\to\t7\n");
    EXPECT_EQ(
        SpreadsheetService::RequestLine(1, CalcCallKind::Put, u"Visible", {{u"", CalcValue::Bool(false)}}),
        "CALL\t1\tput\tVisible\t1\t\tb\t0\n");
}

TEST(SpreadsheetProtocol, RepliesReadAsValuesOrFaults) {
    struct Case {
        const char* line;
        bool ok;
        CalcValue::Kind kind;
        long long number;
        const char16_t* text;
        CalcFaultKind fault;
    };
    using K = CalcValue::Kind;
    using F = CalcFaultKind;
    // For a fault, number is the argument it names and text its description; a null text leaves
    // both unchecked. "OK\te\t" reads because its third field is there, though empty, while
    // "OK\ti" has only two fields and is refused.
    const Case cases[] = {
        {"OK\te\t", true, K::Empty, 0, u"", F::None},
        {"OK\ti\t-42", true, K::Int, -42, u"", F::None},
        {"OK\tb\t1", true, K::Bool, 1, u"", F::None},
        {"OK\to\t12", true, K::Object, 12, u"", F::None},
        {"OK\ts\t/tmp/a\\tb\\\\c.png", true, K::String, 0, u"/tmp/a\tb\\c.png", F::None},
        {"ERR\tmember\t0\t", false, K::Empty, 0, u"", F::MemberNotFound},
        {"ERR\ttype\t2\t", false, K::Empty, 2, u"", F::TypeMismatch},
        {"ERR\texc\t0\tCannot save: disk full", false, K::Empty, 0, u"Cannot save: disk full", F::Exception},
        {"ERR\tsomething\t0\tx", false, K::Empty, 0, u"x", F::Unknown},
        // Malformed: no object 0, no numbers that are not numbers, no unknown types or counts.
        {"OK\to\t0", false, K::Empty, 0, nullptr, F::Unknown},
        {"OK\to\t99999999999", false, K::Empty, 0, nullptr, F::Unknown},
        {"OK\ti\t12abc", false, K::Empty, 0, nullptr, F::Unknown},
        {"OK\tz\t1", false, K::Empty, 0, nullptr, F::Unknown},
        {"OK\ti", false, K::Empty, 0, nullptr, F::Unknown},
        {"", false, K::Empty, 0, nullptr, F::Unknown},
        {"ERR\texc\t0", false, K::Empty, 0, nullptr, F::Unknown},
    };
    for (const Case& c : cases) {
        // Starting from 5 shows that a refused reply clears the value: each failing case expects
        // the kind Empty, not the Int left from before.
        CalcValue value = CalcValue::Int(5);
        CalcFault fault;
        EXPECT_EQ(SpreadsheetService::ParseReply(c.line, value, fault), c.ok) << c.line;
        EXPECT_EQ(value.kind, c.kind) << c.line;
        EXPECT_EQ(fault.kind, c.fault) << c.line;
        if (c.ok) {
            EXPECT_EQ(value.number, c.number) << c.line;
            // Escapes are undone here, the reverse of RequestLine: a backslash and t become one
            // tab, two backslashes become one.
            EXPECT_EQ(value.text, CString(c.text)) << c.line;
        } else if (c.text != nullptr) {
            EXPECT_EQ(fault.argument, c.number) << c.line;
            EXPECT_EQ(fault.description, CString(c.text)) << c.line;
        }
    }
}
