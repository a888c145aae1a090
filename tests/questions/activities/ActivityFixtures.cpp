/*
 * Gives the activity tests a screen whose heading pictures are looked up by style, and a table
 * that pairs hand-built stored records with the field dump each must load as. A record begins with
 * the type code and the rectangle, then holds the fields in stream order without names, so a
 * change to a stored layout must change the record and its dump together. The order of the table
 * matters as well: the course dump test matches it by position with a list of class names.
 */
#include "ActivityFixtures.h"

#include "questions/activities/ActivityKinds.h"
#include "support/TempDir.h"

namespace kvtest {
namespace {
// A stand-in for the composed heading picture: only its rectangle matters.
class HeadingStub : public CComponentBase {
public:
    // Writes the rectangle straight into the base's m_rect, which Clone passes on to the copy.
    // There is no window behind it, so GetWnd gives null.
    explicit HeadingStub(const CRect& rect) : CComponentBase(43) { m_rect = rect; }
    void UpdateData(BOOL) override {}
    void Show() override {}
    void Hide() override {}
    CWnd* GetWnd() override { return nullptr; }
    CComponentBase* Clone(BOOL) override { return new HeadingStub(m_rect); }
};
} // namespace

// The screen keeps ownership. The pointer is good until AddHeading replaces that style or the
// screen is destroyed, and a style without a heading gives null.
CComponentBase* ActivityScreen::FindComposeImage(int part) const {
    auto it = m_headings.find(part);
    return it == m_headings.end() ? nullptr : it->second.get();
}

// A second heading for the same style replaces the first and destroys it, so pointers fetched
// earlier for that style must not be used again.
void ActivityScreen::AddHeading(int style, const CRect& rect) {
    m_headings[style] = std::make_unique<HeadingStub>(rect);
}

// Builds a fresh table on each call, so callers may loop over the returned temporary. A new kind
// needs its class name at the same position in the course dump test.
std::vector<RecordCase> RecordCases() {
    std::vector<RecordCase> cases;
    // After the rectangle come the row count 2 and the minutes 5, then the switches with the solve
    // label between them. Row 2 carries the number 4, which shows that numbers are kept as stored
    // and not recounted.
    cases.push_back({"crossword",
                     RecordBytes()
                         .U32(29)
                         .Rect(0, 0, 1008, 680)
                         .U32(2)
                         .U32(5)
                         .Flag(false)
                         .Flag(true)
                         .Str(u"Check")
                         .Flag(true)
                         .Flag(false)
                         .Str(u"1")
                         .Str(u"A tree")
                         .Str(u"MAPLE")
                         .Str(u"4")
                         .Str(u"Salt & pepper")
                         .Str(u"SEASONING")
                         .Bytes(),
                     "row count: 2\nminutes: 5\ntimer: 0\nsolve button: 1\nsolve label: Check\n"
                     "sound effects: 1\nrestart button: 0\n"
                     "row 1 number: 1\nrow 1 clue: A tree\nrow 1 answer: MAPLE\n"
                     "row 2 number: 4\nrow 2 clue: Salt & pepper\nrow 2 answer: SEASONING\n"});
    // The title follows the row count directly, and there is no minutes field. The empty hint is
    // still a string in the record and still a line in the dump; leaving it out would make "owl"
    // load as the hint.
    cases.push_back({"hangman",
                     RecordBytes()
                         .U32(35)
                         .Rect(0, 0, 1008, 680)
                         .U32(2)
                         .Str(u"Animals")
                         .Flag(true)
                         .Flag(false)
                         .Flag(true)
                         .Str(u"1")
                         .Str(u"Big cat")
                         .Str(u"tiger")
                         .Str(u"3")
                         .Str(u"")
                         .Str(u"owl")
                         .Bytes(),
                     "row count: 2\ntitle: Animals\nnext button: 1\nclue button: 0\nsound effects: 1\n"
                     "row 1 number: 1\nrow 1 hint: Big cat\nrow 1 word: tiger\n"
                     "row 2 number: 3\nrow 2 hint: \nrow 2 word: owl\n"});
    // Rows have two strings here, not three. The four switches alternate between 1 and 0, so two
    // neighbours read in the wrong order would show in the dump.
    cases.push_back({"word search",
                     RecordBytes()
                         .U32(31)
                         .Rect(0, 0, 1008, 680)
                         .U32(2)
                         .U32(7)
                         .Flag(true)
                         .Flag(false)
                         .Flag(true)
                         .Flag(false)
                         .Str(u"1")
                         .Str(u"CAT")
                         .Str(u"2")
                         .Str(u"DOG")
                         .Bytes(),
                     "row count: 2\nminutes: 7\ntimer: 1\nscoring: 0\nsound effects: 1\nrestart button: 0\n"
                     "row 1 number: 1\nrow 1 word: CAT\nrow 2 number: 2\nrow 2 word: DOG\n"});
    // The restart switch comes before the sound switch, the reverse of the crossword and the word
    // search. A row is seven strings long; the empty option D must be there, or the answer B would
    // be read as option D.
    cases.push_back({"tic-tac-toe quiz",
                     RecordBytes()
                         .U32(32)
                         .Rect(0, 0, 1008, 680)
                         .U32(1)
                         .Flag(false)
                         .Flag(true)
                         .Str(u"1")
                         .Str(u"Capital of Italy?")
                         .Str(u"Paris")
                         .Str(u"Rome")
                         .Str(u"Oslo")
                         .Str(u"")
                         .Str(u"B")
                         .Bytes(),
                     "row count: 1\nrestart button: 0\nsound effects: 1\n"
                     "row 1 number: 1\nrow 1 question: Capital of Italy?\nrow 1 option A: Paris\n"
                     "row 1 option B: Rome\nrow 1 option C: Oslo\nrow 1 option D: \nrow 1 answer: B\n"});
    // Holds two background strings, one right after the picture count and one at the end. With a
    // count of 0 the record stops there; with pictures, their names follow that last background.
    cases.push_back({"memory without pictures",
                     RecordBytes()
                         .U32(36)
                         .Rect(0, 0, 1008, 680)
                         .U32(0)
                         .Str(u"")
                         .Flag(true)
                         .Flag(false)
                         .U32(3)
                         .U32(2)
                         .Str(u"Find the pairs")
                         .Str(u"")
                         .Bytes(),
                     "picture count: 0\nbackground as entered: \nsound effects: 1\ninstruction shown: 0\n"
                     "columns: 3\ntile colour: 2\ninstruction: Find the pairs\nbackground: \n"});
    // Three switches come before the texts and the sound switch after them. Pieces across and down
    // differ, 4 and 5, so a swap would be noticed.
    cases.push_back({"jigsaw without a picture",
                     RecordBytes()
                         .U32(33)
                         .Rect(0, 0, 1008, 680)
                         .Flag(false)
                         .Flag(true)
                         .Flag(false)
                         .Str(u"Put it together")
                         .Str(u"")
                         .Flag(true)
                         .U32(4)
                         .U32(5)
                         .Bytes(),
                     "instruction shown: 0\nclue button: 1\npreview shown: 0\ninstruction: Put it together\n"
                     "picture: \nsound effects: 1\npieces across: 4\npieces down: 5\n"});
    // The jigsaw's layout without the clue button: two switches come before the texts here, not
    // three.
    cases.push_back({"sliding puzzle without a picture",
                     RecordBytes()
                         .U32(34)
                         .Rect(0, 0, 1008, 680)
                         .Flag(true)
                         .Flag(false)
                         .Str(u"Slide")
                         .Str(u"")
                         .Flag(false)
                         .U32(3)
                         .U32(4)
                         .Bytes(),
                     "instruction shown: 1\npreview shown: 0\ninstruction: Slide\npicture: \n"
                     "sound effects: 0\npieces across: 3\npieces down: 4\n"});
    // Has no row count; the window mode comes right after the rectangle. The colour keeps red in
    // its lowest byte, so 0x0080FF reads as red FF, green 80, blue 00 and is dumped as #ff8000.
    cases.push_back({"Flash question without a movie",
                     RecordBytes()
                         .U32(20)
                         .Rect(0, 0, 1008, 680)
                         .Str(u"opaque")
                         .Str(u"a=1&b=2")
                         .U32(0x0080FF)
                         .U32(9)
                         .Str(u"")
                         .Flag(true)
                         .Bytes(),
                     "window mode: opaque\nFlashVars: a=1&b=2\nbackground: #ff8000\nFlash version: 9\n"
                     "SWF file: \nnon-assessable: 1\n"});
    return cases;
}

// Passes each call straight on without a guard of its own, and the picture fixture calls it again
// for each of its tests.
void UseActivityKinds() {
    kv::RegisterActivityKinds();
}

// KV_DATA_DIR is a string fixed at build time. The relative path is appended as given, so it must
// not rely on the test's working directory.
std::string InstalledTemplate(const std::string& relativePath) {
    return ReadBytes(std::string(KV_DATA_DIR) + "/source/PlaceHolderText/" + relativePath);
}
} // namespace kvtest
