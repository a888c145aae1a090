// A course opened in the program: the windows of its text boxes, tables, buttons, shapes and media
// are made when their screen is first shown, not when the course is read, and the course saves the
// same either way.
#include "ShellFixture.h"

#include "dialogs/controls/ControlMessages.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/RecentScreens.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PaneIds.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentPDF.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/ComponentTopicLabel.h"
#include "objects/text/TableWindow.h"
#include "objects/text/Textbox2Window.h"
#include "objects/text/TextboxWindow.h"
#include "qeditors/FlashQuestionIds.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ListActivityPanel.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/activities/ComponentHangman.h"

#include <filesystem>

namespace kvtest {
namespace {
// Writes courses with known objects to a file, opens them in the Edit view and counts, screen by
// screen, which objects have a window. WriteCourse builds the file for the first two tests, while
// the last test builds its own from activities. Windowed, SimpleWindowed and HasPanelWindow look
// at a screen without showing it, and ChooseThumbnail switches screens through the thumbnail list.
// The last two tests turn on the order of those switches, because kv::kScreensKeepingWindows sets
// how many of the screens left keep their windows. The first and last tests also save a copy and
// check what is read back from it.
constexpr int kScreens = 6;

bool HasWindow(CComponentBase* object) {
    // Both the object window and the window inside it must be there, as either can be null. An
    // object of any other kind gives false.
    if (auto* text = dynamic_cast<CComponentTextbox2*>(object)) {
        return text->GetObjectWindow() != nullptr && text->GetObjectWindow()->GetWindow() != nullptr;
    }
    if (auto* table = dynamic_cast<CComponentTable*>(object)) {
        return table->GetObjectWindow() != nullptr && table->GetObjectWindow()->GetWindow() != nullptr;
    }
    return false;
}

// The text boxes and tables of a screen, and how many of them have their window.
std::pair<int, int> Windowed(CMetaMPage* screen) {
    int objects = 0;
    int windowed = 0;
    // GetNext hands back the object at pos and moves pos on, so the loop ends once the tail has
    // been read. An empty screen gives {0, 0}.
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen->Components.GetNext(pos);
        if (dynamic_cast<CComponentTextbox2*>(c) != nullptr || dynamic_cast<CComponentTable*>(c) != nullptr) {
            ++objects;
            windowed += HasWindow(c) ? 1 : 0;
        }
    }
    return {objects, windowed};
}

// The buttons, shapes, media objects and topic labels of a screen, and how many of them have
// their window.
std::pair<int, int> SimpleWindowed(CMetaMPage* screen) {
    int objects = 0;
    int windowed = 0;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen->Components.GetNext(pos);
        // The casts form one else-if chain, so an object is counted once at most. The first test
        // expects exactly 4 from here and 2 from Windowed for the same screen, so a kind that
        // starts to match in both would upset the counts.
        if (auto* simple = dynamic_cast<CComponentWindowed*>(c)) {
            ++objects;
            windowed += simple->GetObjectWindow() && simple->GetObjectWindow()->GetWindow() ? 1 : 0;
        } else if (auto* media = dynamic_cast<CComponentVideo*>(c)) {
            ++objects;
            windowed += media->GetEditWindow() && media->GetEditWindow()->GetWindow() ? 1 : 0;
        } else if (auto* label = dynamic_cast<CComponentTopicLabel*>(c)) {
            ++objects;
            windowed += label->GetTextboxWindow() && label->GetTextboxWindow()->GetWindow() ? 1 : 0;
        }
    }
    return {objects, windowed};
}

// The screens of the thumbnail list, in its order, that the test's objects are on.
template <class Pick> std::vector<CMetaMPage*> ScreensInListOrder(CEditFrmVw* ev, Pick pick) {
    CDragDropListCtrl* list = ev->PaneOps()->ThumbList();
    std::vector<CMetaMPage*> order;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        CMetaMPage* screen = list->ScreenAt(i);
        // Entries without a screen are dropped before pick is called, so pick can use its argument
        // unchecked.
        if (screen != nullptr && pick(screen)) {
            order.push_back(screen);
        }
    }
    return order;
}

// Shows the screen by choosing its thumbnail.
void ChooseThumbnail(CEditFrmVw* ev, CMetaMPage* screen) {
    CDragDropListCtrl* list = ev->PaneOps()->ThumbList();
    const int at = ev->PaneOps()->FindThumbIndex(screen);
    // The same bits are given as value and as mask, which turns on selection and focus and leaves
    // the other states alone. The screen has to change before the call returns, since the next
    // line checks it without pumping messages.
    list->SetItemState(at, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // A failed ASSERT leaves this function only, and the caller goes on. It also needs a function
    // that returns nothing, so the return type must stay void.
    ASSERT_EQ(ev->GetCurrentPage(), screen);
}

// Returns the path of the course it wrote. The checks inside are EXPECTs because an ASSERT cannot
// stand in a function that returns a value, so a path comes back even when saving failed.
std::string WriteCourse(const std::filesystem::path& folder, int screens = kScreens,
                        bool simpleObjects = false) {
    const std::string path = (folder / "Windows.ksv").string();
    CKestrovaDoc course;
    EXPECT_TRUE(course.OnNewDocument());
    CMetaMPage* after = nullptr;
    for (int i = 1; i <= screens; ++i) {
        // The number goes into the screen's name and into its texts, so a check can build the
        // expected text from the name alone: Screen 3 must hold "Cell of Screen 3". A text that
        // ended up on the wrong screen is noticed.
        CString key;
        key.Format(u"%d", i);
        auto* screen = new CMetaMPage(i, u"Screen " + key, u"", u"", 0, key, kv::pt_document, -1);
        // after is null for the first screen and from then on the screen added just before, which
        // chains the screens in number order.
        course.AddScreen(screen, after, FALSE, FALSE);
        after = screen;
        auto* text = new CComponentTextbox(nullptr);
        text->SetPosition(CRect(40, 20, 600, 90), FALSE);
        text->GetEdit().SetWindowText(u"Text of Screen " + key);
        screen->Components.AddTail(text);
        auto* table = new CComponentTable(nullptr, 2, 2, 1, 1, 1, RGB(255, 255, 255), u"", 0, FALSE,
                                          RGB(255, 255, 255), FALSE, 0, 0);
        table->SetPosition(CRect(40, 200, 500, 400), FALSE);
        table->SetCellText(u"Cell of Screen " + key, 0, 0);
        screen->Components.AddTail(table);
        // A screen has two objects without simpleObjects and six with it. The tests count on these
        // numbers, so an object added here changes their expected totals.
        if (!simpleObjects) {
            continue;
        }
        auto* button = new CComponentButton(nullptr);
        button->SetPosition(CRect(520, 20, 620, 50), FALSE);
        button->SetCaption(u"Button of Screen " + key);
        screen->Components.AddTail(button);
        auto* shape = new CComponentRectangle(nullptr);
        shape->SetPosition(CRect(520, 60, 620, 120), FALSE);
        shape->SetFillColour(RGB(10, 20, 30));
        screen->Components.AddTail(shape);
        auto* pdf = new CComponentPDF(nullptr);
        pdf->SetPosition(CRect(520, 200, 700, 400), FALSE);
        pdf->SetDocumentFile(u"Document" + key + u".pdf");
        screen->Components.AddTail(pdf);
        auto* label = new CComponentTopicLabel(nullptr);
        label->SetPosition(CRect(40, 420, 400, 460), FALSE);
        label->GetEdit().SetWindowText(u"Label of Screen " + key);
        screen->Components.AddTail(label);
    }
    EXPECT_TRUE(course.SaveCourseFile(CString(path.c_str())));
    return path;
}
} // namespace

// Looks at the windows of all screens right after opening, then chooses one other thumbnail and
// looks again, and last saves a copy while most screens have still not been shown.
TEST_F(ShellTest, ObjectsGetTheirWindowsWhenTheirScreenIsFirstShown) {
    const std::string path = WriteCourse(m_program->path(), kScreens, true);
    ASSERT_TRUE(Start({path}));
    m_app->OnWindowsEdit();
    Pump();
    CEditFrmVw* ev = m_app->m_pEditView;
    CKestrovaDoc& course = m_app->GetCourseDocument()->Course();
    CMetaMPage* shown = ev->GetCurrentPage();
    ASSERT_NE(shown, nullptr);
    int screens = 0;
    for (POSITION pos = course.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = course.Screens.GetNext(pos);
        const auto [objects, windowed] = Windowed(screen);
        // Screens holding neither a text box nor a table are not the test's own and are passed
        // over.
        if (objects == 0) {
            continue;
        }
        ++screens;
        EXPECT_EQ(objects, 2) << screen->GetName().ToUtf8();
        // The screen shown must have 2 windows of 2, and every other screen 0 of 2.
        EXPECT_EQ(windowed, screen == shown ? objects : 0) << screen->GetName().ToUtf8();
        const auto [simple, simpleWindowed] = SimpleWindowed(screen);
        EXPECT_EQ(simple, 4) << screen->GetName().ToUtf8();
        EXPECT_EQ(simpleWindowed, screen == shown ? simple : 0) << screen->GetName().ToUtf8();
    }
    // The loop would pass without checking anything if no screen held objects, so this makes sure
    // that all six were met.
    EXPECT_EQ(screens, kScreens);

    // A thumbnail chosen shows its screen, whose objects now have their windows.
    CDragDropListCtrl* list = ev->PaneOps()->ThumbList();
    const int current = ev->PaneOps()->FindThumbIndex(shown);
    // Takes the thumbnail after the current one, or the one before when the current is last: in a
    // list of 6, index 0 leads to 1 and index 5 to 4.
    const int next = current + 1 < list->GetItemCount() ? current + 1 : current - 1;
    CMetaMPage* chosen = list->ScreenAt(next);
    ASSERT_NE(chosen, nullptr);
    // No windows may exist before the choice, or the counts of 2 and 4 after it would not show
    // that choosing made them.
    ASSERT_EQ(Windowed(chosen).second, 0);
    ASSERT_EQ(SimpleWindowed(chosen).second, 0);
    list->SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ASSERT_EQ(ev->GetCurrentPage(), chosen);
    EXPECT_EQ(Windowed(chosen).second, 2);
    EXPECT_EQ(SimpleWindowed(chosen).second, 4);
    // The windows made late stand where their objects are and show.
    for (POSITION pos = chosen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = chosen->Components.GetNext(pos);
        CWnd* window = nullptr;
        if (auto* table = dynamic_cast<CComponentTable*>(c)) {
            window = table->GetObjectWindow()->GetWindow();
        } else if (auto* text = dynamic_cast<CComponentTextbox2*>(c)) {
            window = text->GetObjectWindow()->GetWindow();
        } else if (auto* simple = dynamic_cast<CComponentWindowed*>(c)) {
            window = simple->GetObjectWindow()->GetWindow();
        } else if (auto* media = dynamic_cast<CComponentVideo*>(c)) {
            window = media->GetEditWindow()->GetWindow();
        } else if (auto* label = dynamic_cast<CComponentTopicLabel*>(c)) {
            window = label->GetTextboxWindow()->GetWindow();
        }
        // An object of a kind not listed above leaves window null and has nothing to compare.
        if (window == nullptr) {
            continue;
        }
        EXPECT_TRUE(window->IsWindowVisible());
        CRect at;
        // The rectangle comes in screen coordinates, and the canvas turns it into its own before
        // the size is compared with the object's.
        window->GetWindowRect(&at);
        ev->GetCanvas()->ScreenToClient(&at);
        EXPECT_EQ(at.Size(), c->GetRect().Size());
    }

    // Saved, the screens never shown keep their texts.
    CKestrovaDoc saved;
    ASSERT_TRUE(SaveCopyAndRead("Saved.ksv", saved));
    int texts = 0;
    // The checks run on the document read back, not on the open course, so each text must have
    // gone through the file, including those of screens that never had a window.
    for (POSITION pos = saved.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = saved.Screens.GetNext(pos);
        for (POSITION at = screen->Components.GetHeadPosition(); at != nullptr;) {
            CComponentBase* c = screen->Components.GetNext(at);
            if (auto* table = dynamic_cast<CComponentTable*>(c)) {
                ASSERT_NE(table->GetCell(0, 0), nullptr);
                // A search is used, not a comparison, so the cell may hold more than the text. The
                // six screens have one-digit numbers, so no name is the beginning of another and a
                // match cannot come from the wrong screen.
                EXPECT_NE(table->GetCell(0, 0)->Edit().GetText().Find(u"Cell of " + screen->GetName()), -1);
                ++texts;
            } else if (auto* text = dynamic_cast<CComponentTextbox2*>(c)) {
                // The search runs over the RTF source, so the words must stand there unbroken,
                // with no formatting code between them.
                EXPECT_NE(text->GetRtf().Find(u"Text of " + screen->GetName()), -1);
                ++texts;
            } else if (auto* button = dynamic_cast<CComponentButton*>(c)) {
                EXPECT_EQ(button->GetCaption(), u"Button of " + screen->GetName());
                ++texts;
            } else if (auto* shape = dynamic_cast<CComponentRectangle*>(c)) {
                EXPECT_EQ(shape->GetFillColour(), RGB(10, 20, 30));
                ++texts;
            } else if (auto* label = dynamic_cast<CComponentTopicLabel*>(c)) {
                EXPECT_NE(label->GetRtf().Find(u"Label of " + screen->GetName()), -1);
                ++texts;
            } else if (auto* pdf = dynamic_cast<CComponentPDF*>(c)) {
                // Mid(7) cuts off "Screen " with its blank, so Screen 3 gives "3" and the file
                // Document3.pdf. Only the end of the stored name is compared, and without regard
                // to case, so a folder may stand before it.
                const CString file = u"Document" + screen->GetName().Mid(7) + u".pdf";
                EXPECT_EQ(pdf->GetFileName().Right(file.GetLength()).CompareNoCase(file), 0)
                    << pdf->GetFileName().ToUtf8();
                EXPECT_EQ(pdf->GetRect(), CRect(520, 200, 700, 400));
                ++texts;
            }
        }
    }
    // Six objects on each of six screens make 36. The branches above check only what they find, so
    // an object lost in saving shows up here alone.
    EXPECT_EQ(texts, 6 * kScreens);
}

// Screens left long ago give their windows up; shown again, they get them back with their texts
// and what the text box's window held of its own.
TEST_F(ShellTest, ScreensLeftLongAgoGiveUpTheirWindowsUntilShownAgain) {
    // Four more screens than may keep their windows after being left: with the one shown also
    // keeping its own, exactly three have to give theirs up.
    constexpr int kCourseScreens = static_cast<int>(kv::kScreensKeepingWindows) + 4;
    const std::string path = WriteCourse(m_program->path(), kCourseScreens);
    ASSERT_TRUE(Start({path}));
    m_app->OnWindowsEdit();
    Pump();
    CEditFrmVw* ev = m_app->m_pEditView;
    // The screens in the order they are shown.
    const std::vector<CMetaMPage*> order =
        ScreensInListOrder(ev, [](CMetaMPage* screen) { return Windowed(screen).first == 2; });
    ASSERT_EQ(static_cast<int>(order.size()), kCourseScreens);
    auto show = [ev](CMetaMPage* screen) { ChooseThumbnail(ev, screen); };
    // Finds the window of the first text box on a screen, or null if there is none or it is of
    // another type. The return type is written out because the two returns, a pointer and nullptr,
    // would otherwise not agree.
    auto textWindow = [](CMetaMPage* screen) -> kv::Textbox2Window* {
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            if (auto* text = dynamic_cast<CComponentTextbox2*>(screen->Components.GetNext(pos))) {
                return dynamic_cast<kv::Textbox2Window*>(text->GetObjectWindow());
            }
        }
        return nullptr;
    };
    show(order[0]);
    ASSERT_EQ(Windowed(order[0]).second, 2);
    ASSERT_NE(textWindow(order[0]), nullptr);
    const kv::Textbox2WindowState held{true, 5, 17};
    // The state is put into the window itself, not into the object. It can be read back below only
    // if it outlives the window that took it here.
    textWindow(order[0])->TakeKeptState(held);

    // Starts again at order[0], the screen already shown, and ends on the last one, so the screens
    // are left in list order and order[0] is left longest ago.
    for (CMetaMPage* screen : order) {
        show(screen);
    }
    // The screen shown and the ones left last keep their windows; those before give them up.
    const int kept = static_cast<int>(kv::kScreensKeepingWindows);
    for (int i = 0; i < kCourseScreens; ++i) {
        // If 10 screens kept their windows, there would be 14 screens and the border would be 14 -
        // 1 - 10 = 3. Screens 0 to 2 have then lost their windows, 3 to 12 are the ten left last
        // and 13 is shown. The border is 3 for any other limit too.
        const bool keeps = i >= kCourseScreens - 1 - kept;
        EXPECT_EQ(Windowed(order[static_cast<size_t>(i)]).second, keeps ? 2 : 0) << i;
    }

    show(order[0]);
    EXPECT_EQ(Windowed(order[0]).second, 2);
    // The window is looked up afresh, because the one that took the state was given up during the
    // loop.
    kv::Textbox2Window* again = textWindow(order[0]);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->GetWindow(), nullptr);
    EXPECT_TRUE(again->GetWindow()->IsWindowVisible());
    const kv::Textbox2WindowState now = again->KeptState();
    EXPECT_EQ(now.rulerShown, held.rulerShown);
    EXPECT_EQ(now.numberingFormat, held.numberingFormat);
    EXPECT_EQ(now.nextTableId, held.nextTableId);
    for (POSITION pos = order[0]->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = order[0]->Components.GetNext(pos);
        if (auto* table = dynamic_cast<CComponentTable*>(c)) {
            EXPECT_NE(table->GetCell(0, 0)->Edit().GetText().Find(u"Cell of " + order[0]->GetName()), -1);
        } else if (auto* text = dynamic_cast<CComponentTextbox2*>(c)) {
            EXPECT_NE(text->GetRtf().Find(u"Text of " + order[0]->GetName()), -1);
        }
    }
    // One more switch gives up the windows of the screen now left longest ago, and no other.
    const size_t oldestKept = static_cast<size_t>(kCourseScreens - kept);
    ASSERT_EQ(Windowed(order[oldestKept]).second, 2);
    // Leaving order[0] puts it among the screens left last, and order[4] must make room for it.
    show(order[1]);
    EXPECT_EQ(Windowed(order[oldestKept]).second, 0);
    EXPECT_EQ(Windowed(order[0]).second, 2);
}

namespace {
CComponentActivity* ActivityOf(CMetaMPage* screen) {
    // Returns the first activity on the screen, or null if it has none. The last test puts one
    // activity on each of its screens.
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        if (auto* activity = dynamic_cast<CComponentActivity*>(screen->Components.GetNext(pos))) {
            return activity;
        }
    }
    return nullptr;
}

bool HasPanelWindow(CMetaMPage* screen) {
    CComponentActivity* activity = ActivityOf(screen);
    // A screen without an activity, an activity without a panel and a panel without a window all
    // count as having none.
    return activity != nullptr && activity->GetPanel() != nullptr && activity->GetPanel()->HasPanelWindow();
}
} // namespace

// Activity panels on screens left long ago go too, made again from their objects when shown, with
// the rows the author typed that the object does not keep; a panel whose number box holds no number
// stays.
TEST_F(ShellTest, ActivityPanelsLeftLongAgoGoAndComeBackAsTheAuthorLeftThem) {
    // The order matters: the test relies on a hangman on the first screen, a Flash question on the
    // second and a crossword on the third.
    const int kinds[] = {kv::kHangman,    kv::kFlashQuestion, kv::kCrossword, kv::kWordsearch,
                         kv::kTicTacKnow, kv::kMemory,        kv::kJigsaw,    kv::kSlider};
    constexpr int kCourseScreens = static_cast<int>(kv::kScreensKeepingWindows) + 4;
    const std::string path = (m_program->path() / "Activities.ksv").string();
    const CString movie((m_program->path() / "movie.swf").string().c_str());
    m_program->Write("movie.swf", "FWS");
    {
        // The block ends the life of this document before the program opens the file written from
        // it.
        CKestrovaDoc course;
        ASSERT_TRUE(course.OnNewDocument());
        CMetaMPage* after = nullptr;
        for (int i = 0; i < kCourseScreens; ++i) {
            CString key;
            key.Format(u"%d", i + 1);
            auto* screen = new CMetaMPage(i + 1, u"Screen " + key, u"", u"", 0, key, kv::pt_document, -1);
            course.AddScreen(screen, after, FALSE, FALSE);
            after = screen;
            // The kinds repeat after eight screens, so Screen 9 is a hangman again, as Screen 1
            // is.
            CComponentBase* activity = kv::CreateComponent(kinds[i % std::size(kinds)], nullptr);
            ASSERT_NE(activity, nullptr);
            if (auto* hangman = dynamic_cast<CComponentHangman*>(activity)) {
                hangman->SetTitle(u"Title of Screen " + key);
                // The row is given as number, clue and word, while the panel's list has the word
                // in column 1 and the clue in column 2, as the checks on the rows below show.
                hangman->SetRows({{u"1", u"It roars", u"lion"}});
            } else if (auto* flash = dynamic_cast<CComponentFlashQuestion*>(activity)) {
                flash->SetSWFFile(movie);
            }
            screen->Components.AddTail(activity);
        }
        ASSERT_TRUE(course.SaveCourseFile(CString(path.c_str())));
    }
    ASSERT_TRUE(Start({path}));
    m_app->OnWindowsEdit();
    Pump();
    CEditFrmVw* ev = m_app->m_pEditView;
    const std::vector<CMetaMPage*> order =
        ScreensInListOrder(ev, [](CMetaMPage* screen) { return ActivityOf(screen) != nullptr; });
    ASSERT_EQ(static_cast<int>(order.size()), kCourseScreens);
    auto show = [ev](CMetaMPage* screen) { ChooseThumbnail(ev, screen); };
    // Gives null when the activity's window is not a list panel. The screen must hold an activity,
    // which the filter for order makes sure of.
    auto listOf = [](CMetaMPage* screen) {
        return dynamic_cast<CListActivityPanel*>(ActivityOf(screen)->GetWnd());
    };

    // On the first screen the author types a word too long for the game into the hangman's list.
    show(order[0]);
    CListActivityPanel* list = listOf(order[0]);
    ASSERT_NE(list, nullptr);
    // Rows count from 0, so this fills the second row, below "lion". The word has 15 letters, one
    // more than the game takes.
    list->List().SetItemText(1, 1, u"Extraordinarily");
    list->List().SetItemText(1, 2, u"Very");
    // The message tells the panel that its list has changed. It is sent, not posted, so the
    // hangman can be checked on the next lines without pumping.
    list->SendMessage(UWM_LIST_CHANGED, 0, 0);
    auto* hangman = dynamic_cast<CComponentHangman*>(ActivityOf(order[0]));
    ASSERT_NE(hangman, nullptr);
    // The object still has only the "lion" row, so the long word lives in the panel alone. That
    // makes it the row that could be lost when the panel goes.
    ASSERT_EQ(hangman->GetRowCount(), 1) << "the game takes words of up to 14 letters";
    EXPECT_FALSE(hangman->IsValid());
    // On the third, minutes that are no number into the crossword's box.
    show(order[2]);
    // The pointer is kept so that the later comparison can tell the same window from a new one
    // with equal contents.
    CWnd* crossword = ActivityOf(order[2])->GetWnd();
    ASSERT_NE(crossword, nullptr);
    crossword->SetDlgItemText(kv::qeditors::act::IDC_EDIT_1325, u"ten");
    // The typing above may have marked the course as changed. Clearing the mark here means that
    // the later check speaks only of the screen switches.
    m_app->GetCourseDocument()->SetModifiedFlag(FALSE);

    for (CMetaMPage* screen : order) {
        show(screen);
    }
    const int kept = static_cast<int>(kv::kScreensKeepingWindows);
    for (int i = 0; i < kCourseScreens; ++i) {
        // As before, the border works out at 3, so the panels of screens 0, 1 and 2 would go.
        // Screen 2 is the exception, because its box holds "ten", and it stays in addition to the
        // usual number.
        const bool keeps = i == 2 || i >= kCourseScreens - 1 - kept;
        EXPECT_EQ(HasPanelWindow(order[static_cast<size_t>(i)]), keeps) << i;
    }
    EXPECT_EQ(ActivityOf(order[2])->GetWnd(), crossword) << "the panel holding no number stays";
    EXPECT_EQ(crossword->GetDlgItemText(kv::qeditors::act::IDC_EDIT_1325), u"ten");
    EXPECT_FALSE(m_app->GetCourseDocument()->IsModified()) << "panels given up change nothing";
    // The hangman must remain invalid although its panel is gone and the one row it holds is good,
    // so the unfinished row has to count without a window.
    EXPECT_FALSE(hangman->IsValid());

    // Shown again, the hangman shows its title, its word and the word too long, still incomplete.
    show(order[0]);
    // The list is looked up again because the earlier pointer belonged to the panel given up in
    // the loop.
    list = listOf(order[0]);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsWindowVisible());
    // The same control number is the title box here and the minutes box in the crossword, so it
    // means something only together with its panel.
    EXPECT_EQ(list->GetDlgItemText(kv::qeditors::act::IDC_EDIT_1325), u"Title of Screen 1");
    const kv::qeditors::ListRows rows = list->ReadRows();
    // At least two rows are needed before rows[0] and rows[1] are read, and the list may have
    // more.
    ASSERT_GE(rows.size(), 2U);
    EXPECT_EQ(kv::qeditors::CellOf(rows[0], 1), u"lion");
    EXPECT_EQ(kv::qeditors::CellOf(rows[0], 2), u"It roars");
    EXPECT_EQ(kv::qeditors::CellOf(rows[1], 1), u"Extraordinarily");
    EXPECT_EQ(kv::qeditors::CellOf(rows[1], 2), u"Very");
    EXPECT_EQ(list->GetStatusText(), u"Incomplete");
    EXPECT_FALSE(hangman->IsValid());
    // The Flash question's panel is made again with its movie.
    ASSERT_FALSE(HasPanelWindow(order[1]));
    show(order[1]);
    ASSERT_TRUE(HasPanelWindow(order[1]));
    auto* flash = dynamic_cast<CComponentFlashQuestion*>(ActivityOf(order[1]));
    ASSERT_NE(flash, nullptr);
    // "/movie.swf" has 10 characters. With the slash included the whole file name must match,
    // while the folder before it is left open.
    EXPECT_EQ(flash->GetSWFFile().Right(10), u"/movie.swf");
    EXPECT_EQ(flash->GetWnd()->GetDlgItemText(kv::qeditors::flash::IDC_MOVIE), flash->GetSWFFile());
    EXPECT_TRUE(ActivityOf(order[1])->IsValid());

    // Saved, every hangman keeps its title and the row the game takes.
    CKestrovaDoc saved;
    ASSERT_TRUE(SaveCopyAndRead("Saved.ksv", saved));
    int hangmen = 0;
    for (POSITION pos = saved.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = saved.Screens.GetNext(pos);
        // ActivityOf gives null for a screen without an activity, and the cast of null is null, so
        // such screens are passed over.
        if (auto* h = dynamic_cast<CComponentHangman*>(ActivityOf(screen))) {
            ++hangmen;
            EXPECT_EQ(h->GetTitle(), u"Title of " + screen->GetName());
            // The first hangman's overlong word must not reach the file, so it too comes back with
            // one row.
            ASSERT_EQ(h->GetRowCount(), 1) << screen->GetName().ToUtf8();
            EXPECT_EQ(h->GetRows()[0].word, u"lion");
        }
    }
    // Hangmen stand on Screens 1, 9, 17 and so on, so two of them means a course of 9 to 16
    // screens. The number holds only while kScreensKeepingWindows lies between 5 and 12, and has
    // to be changed if the limit leaves that range.
    EXPECT_EQ(hangmen, 2);
}
} // namespace kvtest
