// Saving screens of the course into a content library and inserting its items again, through the
// Edit view's commands and their dialogs.
#include "editor/gui/EditViewFixture.h"

#include "dialogs/contentlibrary/LibraryDialogs.h"
#include "document/PageTypes.h"
#include "editor/pane/LeftPane.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using kvtest::EditViewTest;

namespace {
// Gives each test a course of four screens, a temporary folder and the path of a catalogue in it.
// The helpers read the result back from the course tree or from the catalogue on disk.
class LibraryCommandsTest : public EditViewTest {
protected:
    void SetUp() override {
        EditViewTest::SetUp();
        // A skip in the base SetUp leaves only that function, so it has to be asked for here
        // before the screen and the view are used.
        if (IsSkipped()) {
            return;
        }
        // 1 Folder (1_1 Child A, 1_2 Child B), 2 Topic.
        screen->SetType(kv::pt_folder);
        screen->SetName(u"Folder");
        // Each new screen goes in behind the one added before it, so "after" moves along: Child A
        // follows Folder, Child B follows Child A, and Topic follows Child B. Adding them all
        // behind the first screen would not keep this order.
        CMetaMPage* after = screen;
        for (auto [id, key, type, name] : {std::tuple{2, u"1_1", kv::pt_document, u"Child A"},
                                           std::tuple{3, u"1_2", kv::pt_document, u"Child B"},
                                           std::tuple{4, u"2", kv::pt_container, u"Topic"}}) {
            auto* s = new CMetaMPage(id, name, u"", u"", 0, key, type, -1);
            Course().AddScreen(s, after, FALSE, FALSE);
            after = s;
        }
        // The tree is filled once the four screens are in place, because TreeNames reads the
        // tree's items and not the course's list.
        view->PaneOps()->FillCourseTree();
        library = dir / "Demo.ksvl";
        // The tests choose their catalogue through this field and never enter a path in a dialog.
        // The file itself does not exist until the first save.
        Course().LastLibraryFilename = CString::FromUtf8(library);
    }
    // Saves with the current screen and its subtree ticked.
    void SaveCurrent() {
        // The handler must be queued before the command runs, since the command opens the dialog
        // that the handler answers. It confirms at once and leaves the choices as the dialog set
        // them up.
        kv::ui::QueueDialogHandler([](CDialog& d) { d.SendMessage(WM_COMMAND, IDOK); });
        view->Library().SaveToLibrary();
    }
    // Lists each item as outline key and name in tree order, for example "1_1 Child A", so one
    // comparison covers position, numbering and name.
    std::vector<std::string> TreeNames() {
        std::vector<std::string> out;
        for (kv::CourseTree::Item* item : view->PaneOps()->Tree().AllItems()) {
            out.push_back(item->screen->GetOutlineKey().ToUtf8() + " " + item->screen->GetName().ToUtf8());
        }
        return out;
    }
    // Opens the catalogue with a new reader on every call, so the answer comes from the file and
    // not from an earlier save. An unreadable catalogue gives an empty list, which is why tests
    // assert the size before they index into it.
    std::vector<std::string> ItemPaths() {
        ContentLibrary reader(&Course());
        std::vector<std::string> out;
        if (reader.ReadCatalogue(CString::FromUtf8(library))) {
            for (const auto& item : reader.GetLibrary()->Items()) {
                out.push_back(item->GetDepth().ToUtf8() + " " + item->GetPath().ToUtf8());
            }
        }
        return out;
    }
    kvtest::TempDir dir;
    std::string library;
};
} // namespace

TEST_F(LibraryCommandsTest, AFolderIsSavedWithItsChildrenAndLaterSavesNumberOnward) {
    SaveCurrent();
    // The leading number is the item's depth: the folder is at 0 and its two children at 1. Topic
    // lies outside the folder and is not saved.
    EXPECT_EQ(ItemPaths(), (std::vector<std::string>{"0 Demo_Library\\Demo_Item1\\Demo_Item1.kvl",
                                                     "1 Demo_Library\\Demo_Item2\\Demo_Item2.kvl",
                                                     "1 Demo_Library\\Demo_Item3\\Demo_Item3.kvl"}));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(std::filesystem::exists(dir / ("Demo_Library/Demo_Item" + std::to_string(n) +
                                                   "/Demo_Item" + std::to_string(n) + ".kvl")));
    }
    // A second save adds to the catalogue: three entries become six, and index 3 is the folder
    // again, now as item 4.
    SaveCurrent();
    ASSERT_EQ(ItemPaths().size(), 6u);
    EXPECT_EQ(ItemPaths()[3], "0 Demo_Library\\Demo_Item4\\Demo_Item4.kvl");
    // Without the catalogue, the item folders left behind are never written over.
    std::filesystem::remove(library);
    SaveCurrent();
    ASSERT_EQ(ItemPaths().size(), 3u);
    // The new catalogue starts again with three entries, but folders 1 to 6 are still on disk, so
    // the numbering goes on at 7.
    EXPECT_EQ(ItemPaths()[0], "0 Demo_Library\\Demo_Item7\\Demo_Item7.kvl");
}

TEST_F(LibraryCommandsTest, InsertedItemsTakeTheirPlacesInTheTreeAndItsNumbering) {
    SaveCurrent();
    CMetaMPage* topic = Course().FindScreenByOutlineKey(u"2");
    ASSERT_NE(topic, nullptr);
    ShowScreen(topic);
    // The current tree item decides where the insertion goes. With Topic (key 2) current, the
    // saved folder becomes 3 and its children 3_1 and 3_2.
    view->PaneOps()->SetCurrentItem(view->PaneOps()->Tree().Find(topic));
    // Cleared after the save and the change of screen, so that the check at the end can only be
    // met by the insertion itself.
    Course().SetModifiedFlag(FALSE);
    int rows = 0;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& dialog = static_cast<CDlgInsertFromLibrary&>(d);
        rows = dialog.m_list.GetItemCount();
        // Nothing is ticked when the dialog opens, so OK must be disabled. It becomes available
        // once a row is ticked.
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        // Ticking the folder ticks the two rows below it.
        dialog.m_list.SetCheck(0, 5, TRUE);
        // The tick above was set from code, so the list is told of the change before the test
        // looks at the dialog's reaction to it. Row 2 stands for the folder's second child.
        dialog.m_list.NotifyListChanged();
        EXPECT_TRUE(dialog.m_list.GetCheck(2, 5));
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        d.SendMessage(WM_COMMAND, IDOK);
    });
    view->Library().InsertFromLibrary();
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(TreeNames(), (std::vector<std::string>{"1 Folder", "1_1 Child A", "1_2 Child B", "2 Topic",
                                                     "3 Folder", "3_1 Child A", "3_2 Child B"}));
    // Four screens were there and three were inserted. The originals keep their keys, and the
    // copies may carry the same names.
    EXPECT_EQ(Course().Screens.GetCount(), 7);
    EXPECT_TRUE(Course().IsModified());
}

// The catalogue's one item points outside its own folder. Paths are taken from where the catalogue
// lies, so from "inner" the two steps up lead to the parent of the temporary folder.
TEST_F(LibraryCommandsTest, AnItemPathLeavingTheLibraryFolderIsRefused) {
    std::filesystem::create_directories(dir / "inner");
    const std::string catalogue = dir / "inner/Evil.ksvl";
    std::ofstream(catalogue) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<library><librarydescription>d</librarydescription>"
                                "<libraryitem depth=\"0\"><name>x</name><pagetype>pt_document</pagetype>"
                                "<libraryitempath>..\\..\\x.kvl</libraryitempath></libraryitem></library>\n";
    SaveCurrent(); // a real item file one folder up, where the path points
    // Puts a genuine item file exactly where the path leads, so a refusal cannot be explained by a
    // missing file. Overwriting allows for a file already lying in that outer folder.
    std::filesystem::copy_file(dir / "Demo_Library/Demo_Item2/Demo_Item2.kvl",
                               dir.path().parent_path() / "x.kvl",
                               std::filesystem::copy_options::overwrite_existing);
    // Switched only after SaveCurrent, which would otherwise have saved into this catalogue
    // instead of the Demo one.
    Course().LastLibraryFilename = CString::FromUtf8(catalogue);
    kv::MessageBoxRecorder boxes;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& dialog = static_cast<CDlgInsertFromLibrary&>(d);
        ASSERT_EQ(dialog.m_list.GetItemCount(), 1);
        dialog.m_list.SetCheck(0, 5, TRUE);
        dialog.m_list.NotifyListChanged();
        d.SendMessage(WM_COMMAND, IDOK);
    });
    view->Library().InsertFromLibrary();
    // This file lies outside the temporary folder, so the test removes it itself, and does so
    // before the assertions, which may end the test early.
    std::filesystem::remove(dir.path().parent_path() / "x.kvl");
    // The count is still the four screens from SetUp, so the refused item added nothing to the
    // course.
    EXPECT_EQ(Course().Screens.GetCount(), 4);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              CString(u"Unable to insert library item.\n\nCheck that the library folder is present."));
}
