// The spreadsheet automation over a real, headless Calc: members called by name with collected
// arguments, a workbook saved only when it changed, and dispatch failures reported in the
// "OLE Error" box with the text of their kind.
#include "dialogs/excelchart/XLAutomation.h"

#include "ChartWorkbooks.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>

using kv::office::CalcFault;
using kv::office::CalcFaultKind;

namespace {
// Opens the protected side of the automation to the tests: the current worksheet and workbook, and
// calls on them.
class OpenAutomation : public CXLAutomation {
public:
    OpenAutomation() : CXLAutomation(FALSE) {}
    XLDispatch Worksheet() const { return m_pXLWorksheet; }
    XLDispatch Workbook() const { return m_pXLWorkbook; }
    // Puts a value into a cell of the current worksheet.
    bool SetCell(const CString& cell, long value) {
        // Arguments are collected across calls, so anything left from an earlier one would go
        // along with this call.
        ClearArguments();
        PushStringArgument(CString(), 0, cell);
        XLVariant range;
        // Option 2 clears the arguments after the call. The cell name is gone when the value is
        // pushed, and the put gets the value alone.
        if (!CallMember(m_pXLWorksheet, u"Range", &range, DISPATCH_PROPERTYGET, 2)) {
            return false;
        }
        PushLongArgument(CString(), 0, value);
        // The result is held back so that the range can be freed before returning, whether the put
        // worked or not.
        const BOOL put = CallMember(range.pdispVal, u"Value", nullptr, DISPATCH_PROPERTYPUT, 2);
        FreeVariant(range);
        return put != FALSE;
    }
    bool Saved() {
        ClearArguments();
        XLVariant saved;
        // The variant is read only after a successful call. A failed call therefore also gives
        // false, the same as a workbook with changes.
        return CallMember(m_pXLWorkbook, u"Saved", &saved, DISPATCH_PROPERTYGET, 3) && saved.lVal != 0;
    }
};
} // namespace

TEST(XLAutomation, AWorkbookIsSavedOnlyWhenItChangedAndMarkingItSavedKeepsTheFile) {
    KV_REQUIRE_OR_SKIP(kvtest::ChartToolsMissing());
    kvtest::ScopedHome home;
    // Must be set before the automation object is made, since the spreadsheet is started by its
    // constructor.
    setenv("KV_CALC_HEADLESS", "1", 1);
    kvtest::TempDir files;
    const std::string book = kvtest::MakeChartWorkbook(files / "book.xlsx", 0);
    ASSERT_FALSE(book.empty());
    const std::string original = kvtest::ReadBytes(book);
    kv::MessageBoxRecorder boxes;
    {
        OpenAutomation xl;
        ASSERT_TRUE(xl.HasApplication());
        // Kept for comparison: opening a file must replace the workbook that the start created.
        const XLDispatch fresh = xl.Workbook();
        ASSERT_TRUE(xl.OpenWorkbook(CString::FromUtf8(book)));
        EXPECT_NE(xl.Workbook(), fresh) << "the opened workbook takes the new one's place";

        // True means that nothing went wrong, not that something was written; the unchanged bytes
        // show that no save took place.
        EXPECT_TRUE(xl.SaveWorkbookIfChanged());
        EXPECT_EQ(kvtest::ReadBytes(book), original) << "no change, no Save";

        ASSERT_TRUE(xl.SetCell(u"B2", 42));
        EXPECT_FALSE(xl.Saved());
        EXPECT_TRUE(xl.SaveWorkbookIfChanged());
        EXPECT_TRUE(xl.Saved());
        const std::string saved = kvtest::ReadBytes(book);
        EXPECT_NE(saved, original) << "the change is written in place";

        // A second change that is never saved. Marking the workbook as saved only sets its state,
        // so Quit drops the 7 in B3 and the file keeps the bytes written with the 42.
        ASSERT_TRUE(xl.SetCell(u"B3", 7));
        EXPECT_TRUE(xl.MarkWorkbookSaved());
        EXPECT_TRUE(xl.Saved());
        EXPECT_TRUE(xl.QuitExcel());
        EXPECT_FALSE(xl.HasApplication());
        EXPECT_EQ(kvtest::ReadBytes(book), saved) << "a workbook marked saved is not written at Quit";
        EXPECT_FALSE(xl.SaveWorkbookIfChanged()) << "after Quit every operation finds no reference";
    }
    EXPECT_TRUE(boxes.Requests().empty());

    // A call without options reports its failure; a silent one does not.
    {
        OpenAutomation xl;
        ASSERT_TRUE(xl.HasApplication());
        // The same unknown member is called twice. With option 1 the failure shows only in the
        // result, with option 0 it also brings up the box, whose text starts with the member's
        // name.
        EXPECT_FALSE(xl.CallMember(xl.Workbook(), u"Frobnicate", nullptr, DISPATCH_METHOD, 1));
        EXPECT_TRUE(boxes.Requests().empty());
        EXPECT_FALSE(xl.CallMember(xl.Workbook(), u"Frobnicate", nullptr, DISPATCH_METHOD, 0));
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].text, CString(u"Frobnicate: method or property not found."));
        EXPECT_EQ(boxes.Requests()[0].caption, CString(u"OLE Error"));
        XLVariant workbooks;
        ASSERT_TRUE(xl.CallMember(1, u"Workbooks", &workbooks, DISPATCH_PROPERTYGET, 0));
        xl.PushStringArgument(u"Filename", 0, CString::FromUtf8(files / "missing.xlsx"));
        // Fails because the file does not exist, and adds no box. It still clears the file name,
        // so the next call has no arguments and fails for a different reason.
        EXPECT_FALSE(xl.CallMember(workbooks.pdispVal, u"Open", nullptr, DISPATCH_PROPERTYGET, 2));
        EXPECT_FALSE(xl.CallMember(workbooks.pdispVal, u"Open", nullptr, DISPATCH_PROPERTYGET, 0))
            << "the arguments were cleared by option 2";
        // One box from Frobnicate and one from the second Open. A message from the first Open
        // would make it three.
        ASSERT_EQ(boxes.Requests().size(), 2u);
        EXPECT_EQ(boxes.Requests()[1].text, CString(u"Open: Missing a required parameter."));
        xl.FreeVariant(workbooks);
    }
    unsetenv("KV_CALC_HEADLESS");
}

TEST(XLAutomation, DispatchFailuresReadAsTheirKindsText) {
    // Needs no spreadsheet, since the text is built from the fault alone. The member's name comes
    // first. The argument's number is added for the two kinds that concern one argument, and an
    // exception without a description gets a placeholder.
    struct Case {
        CalcFaultKind kind;
        int argument;
        const char16_t* description;
        const char16_t* text;
    };
    const Case cases[] = {
        {CalcFaultKind::ParameterNotFound, 3, u"", u"SaveAs: Argument not found, argument 3."},
        {CalcFaultKind::TypeMismatch, 1, u"", u"SaveAs: Type mismatch, argument 1."},
        {CalcFaultKind::UnknownName, 0, u"", u"SaveAs: Unknown name or named argument."},
        {CalcFaultKind::NoNamedArguments, 0, u"",
         u"SaveAs: Object implementation does not support named arguments."},
        {CalcFaultKind::Exception, 0, u"Disk full", u"SaveAs: Error 0: Disk full"},
        {CalcFaultKind::Exception, 0, u"", u"SaveAs: Error 0: <<No Description>>"},
        {CalcFaultKind::Overflow, 0, u"", u"SaveAs: Overflow while coercing argument values."},
        {CalcFaultKind::BadParameterCount, 0, u"", u"SaveAs: Incorrect number of arguments."},
        {CalcFaultKind::Unknown, 0, u"", u"SaveAs: Unknown error occured."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XLDispatchErrorText(u"SaveAs", CalcFault{c.kind, c.argument, c.description}),
                  CString(c.text));
    }
}

TEST(XLAutomation, WithoutTheSpreadsheetProgramEveryOperationFailsQuietlyAfterOneMessage) {
    kvtest::ScopedHome home;
    // A path that does not exist makes the start fail even where the program is installed.
    setenv("KV_SOFFICE", "/nonexistent/soffice", 1);
    kv::MessageBoxRecorder boxes;
    {
        OpenAutomation xl;
        EXPECT_FALSE(xl.HasApplication());
        EXPECT_FALSE(xl.OpenWorkbook(u"/tmp/a.xlsx"));
        EXPECT_FALSE(xl.SaveWorkbookAs(u"/tmp/b.xlsx", xlWorkbookNormal, CString(), CString(), FALSE, FALSE));
        EXPECT_FALSE(xl.SaveWorkbookIfChanged());
        EXPECT_FALSE(xl.MarkWorkbookSaved());
        CString picture;
        EXPECT_FALSE(xl.CopyActiveChart(picture));
        // Quitting succeeds when nothing is running, unlike the operations above, which need a
        // workbook or a chart.
        EXPECT_TRUE(xl.QuitExcel());
    }
    unsetenv("KV_SOFFICE");
    // Counted after the block, so the destructor is covered too: the failed start gives the one
    // message, and the later calls and the clean-up add none.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, CString(u"Cannot obtain CLSID from ProgID"));
}
