// The table: cells and their links through the record, old courses' cell files, damaged counts
// and copies.
#include "RecordBytes.h"

#include "objects/text/ComponentTable.h"
#include "objects/text/TextFormatting.h"
#include "platform/base/files/ArchiveException.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// Reads the cell through Edit(), so a cell still waiting to be read is read here. The pointer from
// GetCell is used unchecked, so row and column must lie inside the grid.
CString CellText(const CComponentTable& table, int row, int column) {
    return kv::VisibleText(table.GetCell(row, column)->Edit());
}

// Fills in a link of kind 0, which the tests use with an address. The words the link covers are
// not part of these values: InsertLink takes them, with their position, as arguments of its own.
CURLLink AddressLink(const char16_t* address) {
    CURLLink values;
    values.Kind = 0;
    values.Address = address;
    values.Title = u"tip";
    return values;
}

// The sample table most tests share. Its numbers and colours differ from each other nearly
// throughout, so a field stored or copied in the wrong place shows up as a wrong value. Cell (r,
// c) holds "cell r c", which lets a test tell from the text alone which cell it got.
std::unique_ptr<CComponentTable> TwoByThree() {
    auto table = std::make_unique<CComponentTable>(nullptr, 2, 3, 2, 1, 4, RGB(1, 2, 3), u"Prices", 3, TRUE,
                                                   RGB(4, 5, 6), TRUE, RGB(7, 8, 9), RGB(10, 11, 12));
    table->SetCellFileBase(u"t5");
    table->SetDefaultFont(u"Arial", 10, 0);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            table->SetCellText(CString::Formatted(u"cell %d %d", r, c), r, c);
        }
    }
    EXPECT_TRUE(table->InsertLink(0, 1, u"cell", 0, AddressLink(u"http://a")));
    // Cell (1, 2) gets its links back to front, first the one at position 5 and then the one at 0.
    // The order of its list is therefore the order of insertion, which differs from the order in
    // the text.
    EXPECT_TRUE(table->InsertLink(1, 2, u"1 2", 5, AddressLink(u"http://b")));
    EXPECT_TRUE(table->InsertLink(1, 2, u"cell", 0, AddressLink(u"http://c")));
    table->SetSplitterPositions({120, 240, 150});
    return table;
}

TEST(Table, TwoByThreeRoundTripsSixCellsWithTheirLinks) {
    auto table = TwoByThree();
    const std::string bytes = kvtest::Store(*table);
    auto loaded = kvtest::Load<CComponentTable>(bytes, kv::kCourseFileVersion);

    ASSERT_EQ(loaded->GetRows(), 2);
    ASSERT_EQ(loaded->GetColumns(), 3);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(CellText(*loaded, r, c), CellText(*table, r, c)) << r << c;
        }
    }
    EXPECT_EQ(CellText(*loaded, 1, 2), CString(u"cell 1 2"));
    // Cells are kept row by row, so cell (r, c) has index r * 3 + c: the link of (0, 1) is counted
    // at 1 and the two links of (1, 2) at 1 * 3 + 2 = 5.
    const size_t expectedLinks[6] = {0, 1, 0, 0, 0, 2};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(loaded->GetCells()[k]->Links().size(), expectedLinks[k]) << k;
    }
    // The link inserted first must still be first after loading, although its text stands later in
    // the cell.
    const kv::LinkList& last = loaded->GetCell(1, 2)->Links();
    EXPECT_EQ(last[0]->Address, CString(u"http://b"));
    EXPECT_EQ(last[0]->Text, CString(u"1 2"));
    EXPECT_EQ(last[1]->Address, CString(u"http://c"));
    EXPECT_EQ(last[1]->Text, CString(u"cell"));
    EXPECT_EQ(loaded->GetSplitterPositions(), (std::vector<int>{120, 240, 150}));
    EXPECT_EQ(loaded->GetSummary(), CString(u"Prices"));
    EXPECT_EQ(loaded->GetHeaderCells(), 3);
    EXPECT_EQ(loaded->GetCellBorderColour(), RGB(10, 11, 12));
    // Storing the loaded table again compares the whole record at once, including the fields that
    // have no check of their own above.
    EXPECT_EQ(kvtest::Store(*loaded), bytes);
}

// Loaded cells are read when first used: storing an untouched table reads none of them and gives
// back the bytes it came from; a cell read later has the font the table had at loading, and cells
// with links are read at loading, as their links are marked in the text.
TEST(Table, LoadedCellsAreReadWhenFirstUsedWithTheFontOfTheLoad) {
    auto table = TwoByThree();
    const std::string bytes = kvtest::Store(*table);
    // The steps of loading are written out here because the font has to be set between making the
    // table and reading it. The type code comes first in the record and is taken off before
    // SerializeComponent, which starts after it.
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    unsigned int code = 0;
    ar >> code;
    CComponentTable loaded(nullptr);
    loaded.SetDefaultFont(u"Georgia", 14, RGB(0, 0, 200)); // as the course's font is given at loading
    loaded.SetVersionRead(kv::kCourseFileVersion);
    loaded.SerializeComponent(ar);

    // Cells 1 and 5 have links and so are already read. The other four must still be pending.
    const bool hasLinks[6] = {false, true, false, false, false, true};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(loaded.GetCells()[k]->IsReadPending(), !hasLinks[k]) << k;
    }
    // Storing must write a pending cell's text as it was loaded. The loop below then checks that
    // storing did not cause a read.
    EXPECT_EQ(kvtest::Store(loaded), bytes);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(loaded.GetCells()[k]->IsReadPending(), !hasLinks[k]) << "storing read cell " << k;
    }
    EXPECT_EQ(loaded.GetCells()[2]->GetNextLinkNumber(), 1); // as importing no links numbers them

    // This is the first use of cell (1, 0), so its text is read here. Its default format must come
    // from the Georgia font set before loading, not from the Arial of the table that was stored.
    const kv::rtf::RichEditModel& later = loaded.GetCell(1, 0)->Edit();
    EXPECT_EQ(kv::VisibleText(later), CString(u"cell 1 0"));
    EXPECT_EQ(later.GetStory().DefaultCharFormat().face, CString(u"Georgia"));
    EXPECT_EQ(later.GetStory().DefaultCharFormat().color, RGB(0, 0, 200));
    // Having read one cell must not alter the record either.
    EXPECT_EQ(kvtest::Store(loaded), bytes);

    // An empty cell and a cell of plain text are kept as a model would keep them.
    CTableCell empty(loaded);
    // An empty text can wait to be read, yet StoredRtf must already answer with the RTF that an
    // empty model with the table's font would give.
    empty.SetStoredRtf(CString());
    EXPECT_TRUE(empty.IsReadPending());
    kv::rtf::RichEditModel fresh;
    // The model takes font sizes in twentieths of a point, so 14 points are passed as 280.
    kv::ApplyDefaultCharFormat(fresh, u"Georgia", 14 * 20, RGB(0, 0, 200), true);
    EXPECT_EQ(empty.StoredRtf(), kv::RtfOf(fresh));
    CTableCell plain(loaded);
    plain.SetStoredRtf(u"just words");
    // Text that is not RTF is not left pending: the cell takes it in at once as plain words.
    EXPECT_FALSE(plain.IsReadPending());
    EXPECT_EQ(kv::VisibleText(plain.Edit()), CString(u"just words"));
}

// Reads the record field by field instead of through the table, so a change of the layout is
// noticed even when storing and loading change together and still agree with each other.
TEST(Table, RecordHoldsTheCellTextsRowByRowThenTheLinkCounts) {
    auto table = TwoByThree();
    CMemFile file(kvtest::Store(*table));
    CArchive ar(&file, CArchive::load);
    unsigned int code = 0, value = 0;
    RECT rect;
    CString text;
    ar >> code >> rect >> text;
    for (int i = 0; i < 3; ++i) {
        ar >> value; // rows, columns, table border
    }
    // Passes over three numbers, the summary text and six more values, which lie between the table
    // border and the splitter positions.
    ar >> value >> value >> value >> text >> value >> value >> value >> value >> value >> value;
    // The splitter positions have a count of their own in front, written with WriteCount, so it
    // must be read with ReadCount and not as a plain number.
    EXPECT_EQ(ar.ReadCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        ar >> value;
    }
    for (int k = 0; k < 6; ++k) {
        // The texts are raw RTF in row order. For k = 5 the text must contain "1 2", as 5 / 3 = 1
        // and 5 % 3 = 2.
        ar >> text;
        EXPECT_NE(text.Find(u"\\rtf"), -1);
        EXPECT_NE(text.Find(CString::Formatted(u"%d %d", k / 3, k % 3)), -1) << k;
    }
    const unsigned int counts[6] = {0, 1, 0, 0, 0, 2};
    for (unsigned int expected : counts) {
        ar >> value;
        EXPECT_EQ(value, expected);
        // The loop's bound is value, which the reads inside also use as a scratch variable. It has
        // to hold the count again before each test of the condition.
        for (unsigned int l = 0; l < value; ++l) {
            CURLLink skipped;
            ar >> value; // number
            ar >> skipped.Text >> value >> value >> value >> skipped.Address >> value >> value >> value >>
                value >> value >> skipped.Title;
            // Puts the count back after the link's numbers have overwritten it. Without this, the
            // loop for the two links of the last cell would run by whatever number was read last.
            value = expected;
        }
    }
    // One more byte must fail to read, which shows that the record ends with the links of the last
    // cell.
    char extra = 0;
    EXPECT_THROW(ar >> extra, CArchiveException);
}

// A table of a course older than 10000039: no layout values after the table border, no links.
std::string Version10000038Table() {
    // One row of two cells with a table border of 5 and no splitter positions. The cell texts
    // follow directly, and nothing comes after them.
    return kvtest::Bytes([](CArchive& ar) {
        ar << 16u << RECT{0, 0, 100, 100} << CString(u"t2") << 1u << 2u << 5u;
        ar.WriteCount(0);
        ar << CString(u"{\\rtf1 left}") << CString(u"{\\rtf1 right}");
    });
}

// The fields missing from the old record must keep the values a new table starts with, and the
// reader must not look for them. Otherwise it would take the cell texts for layout values.
TEST(Table, OlderRecordKeepsTheDefaultsAndHasNoLinks) {
    auto table = kvtest::Load<CComponentTable>(Version10000038Table(), 10000038);
    EXPECT_EQ(table->GetTableBorder(), 5);
    EXPECT_EQ(table->GetCellBorder(), 1);
    EXPECT_EQ(table->GetCellPadding(), 1);
    EXPECT_EQ(table->GetHeaderCells(), 0);
    EXPECT_TRUE(table->GetSummary().IsEmpty());
    EXPECT_FALSE(table->GetColoursOn());
    EXPECT_EQ(table->GetTableBackground(), RGB(255, 255, 255));
    EXPECT_EQ(CellText(*table, 0, 1), CString(u"right"));
    EXPECT_TRUE(table->GetCell(0, 0)->Links().empty());
    // The rectangle of a file older than 10000062 moves down.
    EXPECT_EQ(table->GetRect(), CRect(0, 60, 100, 160));
}

// At this version the record ends after the splitter positions, and each text comes from a file
// named after the cell file base and the cell's index. In a grid of three columns, cell (1, 1) has
// index 1 * 3 + 1 = 4 and so reads t7_4.rtf.
TEST(Table, CourseOlderThanInlineTextsReadsCellFiles) {
    kvtest::TempDir dir;
    dir.Write("course/rtfs/t7_4.rtf", "{\\rtf1 fifth cell}");
    dir.Write("course/rtfs/t7_0.rtf", "{\\rtf1 first}");
    const std::string bytes = kvtest::Bytes([](CArchive& ar) {
        ar << 16u << RECT{0, 0, 100, 100} << CString(u"t7") << 2u << 3u << 1u;
        ar.WriteCount(0);
    });
    CMemFile file(bytes);
    // The path must be set before loading, since the project folder is derived from it: course.ksv
    // leads to the folder "course" beside it.
    file.SetFilePath(CString(dir / "course.ksv"));
    CArchive ar(&file, CArchive::load);
    unsigned int code = 0;
    ar >> code;
    CComponentTable table(nullptr);
    table.SetVersionRead(1000003);
    table.SerializeComponent(ar);
    EXPECT_EQ(CellText(table, 1, 1), CString(u"fifth cell"));
    EXPECT_EQ(CellText(table, 0, 0), CString(u"first"));
    // There is no t7_1.rtf, so this cell stays empty while the cells around it are still filled.
    EXPECT_TRUE(CellText(table, 0, 1).IsEmpty());
    EXPECT_EQ(table.GetProjectFolder(), CString(dir / "course"));
}

// Followed literally, the base "../outside" would lead from the rtfs folder to
// course/outside_0.rtf. That file does exist here, so an empty cell shows that the name was
// refused and not merely that nothing was found.
TEST(Table, CellFileBaseCannotLeaveTheRtfsFolder) {
    kvtest::TempDir dir;
    dir.Write("course/outside_0.rtf", "{\\rtf1 not a cell}");
    const std::string bytes = kvtest::Bytes([](CArchive& ar) {
        ar << 16u << RECT{0, 0, 100, 100} << CString(u"../outside") << 1u << 1u << 1u;
        ar.WriteCount(0);
    });
    CMemFile file(bytes);
    file.SetFilePath(CString(dir / "course.ksv"));
    CArchive ar(&file, CArchive::load);
    unsigned int code = 0;
    ar >> code;
    CComponentTable table(nullptr);
    table.SetVersionRead(1000003);
    table.SerializeComponent(ar);
    EXPECT_TRUE(CellText(table, 0, 0).IsEmpty());
}

// Each case makes one count too large and keeps the others small, so reading gets as far as that
// count. The second case has plausible rows and columns whose product, 40000 cells, is too many.
TEST(Table, DamagedCountsAreRefused) {
    struct Case {
        const char* what;
        unsigned int rows;
        unsigned int columns;
        unsigned long long splitters;
        unsigned int links;
    } cases[] = {{"rows", 0x40000000u, 1, 0, 0},
                 {"cells", 200, 200, 0, 0},
                 {"splitters", 1, 1, 0x7FFFFFFFull, 0},
                 {"links", 1, 1, 0, 0x10000000u}};
    for (const Case& c : cases) {
        const std::string bytes = kvtest::Bytes([&c](CArchive& ar) {
            ar << 16u << RECT{0, 0, 10, 10} << CString(u"t1") << c.rows << c.columns << 1u;
            ar << 1u << 1u << 0u << CString() << 0u << 0u << 0u << 0u << 0u << 0u;
            ar.WriteCount(c.splitters);
            ar << CString(u"{\\rtf1 x}") << c.links;
        });
        // The error must be an archive exception. A failed allocation for the claimed count would
        // be of another type and fail the test.
        EXPECT_THROW(kvtest::Load<CComponentTable>(bytes, kv::kCourseFileVersion), CArchiveException)
            << c.what;
    }
}

TEST(Table, SetCellTextOutsideTheGridChangesNothing) {
    auto table = TwoByThree();
    const std::string before = kvtest::Store(*table);
    // The pair (0, 3) needs the column checked on its own: its index 0 * 3 + 3 = 3 lies inside the
    // list and would overwrite cell (1, 0). The other two give the indexes 6 and -3.
    for (auto [r, c] : {std::pair{2, 0}, std::pair{0, 3}, std::pair{-1, 0}}) {
        table->SetCellText(u"outside", r, c);
    }
    EXPECT_EQ(kvtest::Store(*table), before);
}

TEST(Table, CloneCopiesLayoutAndTextsButNotLinksOrSplitters) {
    auto table = TwoByThree();
    table->SetPosition(CRect(200, 200, 300, 260), TRUE);
    // Clone returns a bare pointer that the caller must delete, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<CComponentBase> made(table->Clone(TRUE));
    auto* copy = dynamic_cast<CComponentTable*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRect(), CRect(200, 200, 300, 260));
    EXPECT_EQ(copy->GetRows(), 2);
    EXPECT_EQ(copy->GetColumns(), 3);
    EXPECT_EQ(copy->GetHeaderBackground(), RGB(4, 5, 6));
    EXPECT_EQ(copy->GetTableBorderColour(), RGB(7, 8, 9));
    EXPECT_TRUE(copy->GetBorderAttribute());
    EXPECT_EQ(copy->GetSummary(), CString(u"Prices"));
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(kv::VisibleText(copy->GetCells()[k]->Edit()),
                  kv::VisibleText(table->GetCells()[k]->Edit()));
        EXPECT_TRUE(copy->GetCells()[k]->Links().empty());
    }
    EXPECT_TRUE(copy->GetSplitterPositions().empty());
}
} // namespace

namespace {
TEST(Table, ARectangleAtTheLargestCoordinateOfAnOldFileStaysInRange) {
    // Rectangles of this version move down by 60 on loading, but top is just 15 below the largest
    // int. A plain addition would overflow, so both edges must stop at 0x7FFFFFFF. The grid of 0 x
    // 0 cells needs no texts after the splitter count.
    const std::string bytes = kvtest::Bytes([](CArchive& ar) {
        ar << 16u << RECT{0, 0x7FFFFFF0, 10, 0x7FFFFFFF} << CString(u"t1") << 0u << 0u << 1u;
        ar.WriteCount(0);
    });
    auto table = kvtest::Load<CComponentTable>(bytes, 10000038);
    EXPECT_EQ(table->GetRect().top, 0x7FFFFFFF);
    EXPECT_EQ(table->GetRect().bottom, 0x7FFFFFFF);
}
} // namespace

TEST(Table, ResizingTheGridKeepsEachKeptCellWithItsLinksAndAddsEmptyCells) {
    CComponentTable table(nullptr, 2, 2, 1, 1, 1, RGB(255, 255, 255), u"", 0, FALSE, RGB(255, 255, 255), TRUE,
                          0, 0);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            table.SetCellText(CString::Formatted(u"text %d %d", r, c), r, c);
            ASSERT_TRUE(table.InsertLink(r, c, u"text", 0, AddressLink(u"http://x")));
        }
    }
    // Kept to show below that resizing neither restarts nor advances the numbering of a cell that
    // stays.
    const int next = table.GetCell(1, 1)->GetNextLinkNumber();
    table.SetSplitterPositions({100, 80, 200});
    table.SetCurrentCell(1, 1);
    ASSERT_TRUE(table.ResizeGrid(3, 3));
    EXPECT_EQ(table.GetRows(), 3);
    EXPECT_EQ(table.GetColumns(), 3);
    EXPECT_EQ(table.GetCurrentCell(), nullptr);
    EXPECT_TRUE(table.GetSplitterPositions().empty());
    int empty = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (r < 2 && c < 2) {
                EXPECT_EQ(CellText(table, r, c), CString::Formatted(u"text %d %d", r, c));
                ASSERT_EQ(table.GetCell(r, c)->Links().size(), 1u);
                EXPECT_EQ(table.GetCell(r, c)->Links()[0]->Text, CString(u"text"));
            } else {
                // Counts new cells that have neither text nor links. Of the 9 cells 4 are kept, so
                // 5 must be counted.
                empty += CellText(table, r, c).IsEmpty() && table.GetCell(r, c)->Links().empty() ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(empty, 5);
    EXPECT_EQ(table.GetCell(1, 1)->GetNextLinkNumber(), next);
    // A kept cell's next link gets the next number, as before the resize.
    ASSERT_TRUE(table.InsertLink(1, 1, u"1 1", 5, AddressLink(u"http://y")));
    EXPECT_EQ(table.GetCell(1, 1)->Links()[1]->Number, next);

    // Shrinking drops the cells outside the new grid; impossible grids change nothing.
    ASSERT_TRUE(table.ResizeGrid(1, 2));
    EXPECT_EQ(CellText(table, 0, 1), CString(u"text 0 1"));
    EXPECT_EQ(table.GetCells().size(), 2u);
    // A grid needs at least one row and one column, and 101 x 100 = 10100 cells are too many. Each
    // refusal must leave the two cells of the 1 x 2 grid in place.
    for (const auto& [rows, columns] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{101, 100}}) {
        EXPECT_FALSE(table.ResizeGrid(rows, columns)) << rows << " x " << columns;
        EXPECT_EQ(table.GetCells().size(), 2u);
    }
}

TEST(Table, MissingCellFilesOfAnOldCourseLeaveEmptyCellsAndOneWarning) {
    kvtest::TempDir dir;
    dir.Write("course/Rtfs/t3_0.rtf", "{\\rtf1 zero}");
    dir.Write("course/Rtfs/t3_1.rtf", "{\\rtf1 one}");
    dir.Write("course/Rtfs/t3_3.rtf", "{\\rtf1 three}");
    const std::string bytes = kvtest::Bytes([](CArchive& ar) {
        ar << 16u << RECT{0, 0, 100, 100} << CString(u"t3") << 2u << 2u << 1u;
        ar.WriteCount(0);
    });
    // The recorder must exist before loading starts, as the warning is raised while the table is
    // read.
    kv::MessageBoxRecorder boxes;
    CMemFile file(bytes);
    file.SetFilePath(CString(dir / "course.ksv"));
    CArchive ar(&file, CArchive::load);
    unsigned int code = 0;
    ar >> code;
    CComponentTable table(nullptr);
    table.SetVersionRead(1000003);
    table.SerializeComponent(ar);
    EXPECT_EQ(CellText(table, 0, 0), CString(u"zero"));
    EXPECT_EQ(CellText(table, 0, 1), CString(u"one"));
    EXPECT_TRUE(CellText(table, 1, 0).IsEmpty());
    EXPECT_EQ(CellText(table, 1, 1), CString(u"three"));
    // The missing text belongs to cell (1, 0), whose index is 1 * 2 + 0 = 2. The cell after it
    // still gets its own file, so a gap does not shift the numbering.
    EXPECT_EQ(table.GetMissingCellFiles(), (std::vector<CString>{u"t3_2.rtf"}));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(u"t3_2.rtf"), -1);
    // The warning must name the missing file and not one that was found.
    EXPECT_EQ(boxes.Texts()[0].Find(u"t3_0.rtf"), -1);
}
