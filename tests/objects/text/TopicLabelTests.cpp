// The topic label: its short record, its publish snippet and copies.
#include "RecordBytes.h"

#include "objects/SnippetTemplate.h"
#include "objects/text/ComponentTopicLabel.h"
#include "objects/text/RichTextHtml.h"
#include "objects/text/TextFormatting.h"
#include "platform/base/system/MessageBox.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
// Points the application folder at a temporary folder and puts a template where the topic label
// looks for it, for the life of the object.
class ScopedTemplateFolder {
public:
    // The folder is passed on with a closing slash. It must be set before Path is called, because
    // the template path is worked out from it.
    ScopedTemplateFolder() { kv::SetAppFolder(CString(m_dir.path().string() + "/")); }
    // Removes the file only if Write was called. The body runs before m_dir is destroyed, so the
    // temporary folder still exists at this point.
    ~ScopedTemplateFolder() {
        if (!m_written.empty()) {
            std::filesystem::remove(m_written);
        }
        kv::SetAppFolder(CString());
    }
    std::filesystem::path Path() const { return kv::SnippetTemplatePath(u"mainmenu_label.txt").ToUtf8(); }
    // Creates the parent folders first, since an output stream doesn't make them. Binary mode
    // keeps the template's \r\n as given, and the temporary stream closes at the end of its
    // statement, so the file is complete before a label reads it.
    void Write(const std::string& text) {
        m_written = Path();
        std::filesystem::create_directories(m_written.parent_path());
        std::ofstream(m_written, std::ios::binary) << text;
    }

private:
    kvtest::TempDir m_dir;
    std::filesystem::path m_written;
};

TEST(TopicLabel, SnippetFillsTheTemplateOrReportsItMissing) {
    CComponentTopicLabel label(nullptr);
    label.SetDefaultFont(u"Arial", 12, 0);
    label.SetPosition(CRect(100, 200, 340, 230), TRUE);
    label.SetTopicNumber(3);
    label.GetEdit().SetWindowText(u"Safety & you");

    ScopedTemplateFolder folder;
    kv::MessageBoxRecorder boxes;
    CString output = u"unchanged";
    // No template has been written yet, so this call must report one message and leave the
    // caller's string as it was.
    label.GenerateHTML(output);
    EXPECT_EQ(output, CString(u"unchanged"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(u"FATAL Error: CComponentTopicLabel: Could not open file\n") +
                                    CString(folder.Path().string()));

    // With the rectangle above, left is 100, top 200, width 340 - 100 = 240 and height 230 - 200 =
    // 30. The counter is the topic number plus one, 4 for topic 3. The number placeholder stands
    // twice, to show that a repeat is filled too, and the line ends come out as plain \n.
    folder.Write("<p id=\"t<~num~>\" data-next=\"<~counter~>\" style=\"left:<~left~>px;top:<~top~>px;"
                 "width:<~width~>px;height:<~height~>px\" title=\"<~topiclabel~>\">\r\n"
                 "<~label~></p><~num~>\r\n");
    // The same string is passed again, and the result replaces "unchanged" instead of being added
    // to it.
    label.GenerateHTML(output);
    // The label's text comes as the body of the rich-text engine's HTML export.
    const CString labelHtml = kv::RichTextBodyHtml(label.GetEdit().GetStory());
    EXPECT_NE(labelHtml.Find(u">Safety &amp; you</span></p>"), -1) << labelHtml.ToUtf8();
    EXPECT_EQ(labelHtml.Find(u"body"), -1);
    EXPECT_EQ(output,
              CString(u"<p id=\"t3\" data-next=\"4\" style=\"left:100px;top:200px;width:240px;height:30px\" "
                      u"title=\"\">\n") +
                  labelHtml + CString(u"</p>3\n"));
}

// The record ends after the topic number, so the loader must not ask for a right-to-left flag
// here; it stays off. The rectangle moves down by 60, from top 10 to 70.
TEST(TopicLabel, OldRecordHoldsOnlyTheFileTargetAndNumber) {
    const std::string bytes = kvtest::Bytes([](CArchive& ar) {
        ar << 41u << RECT{10, 10, 20, 20} << CString(u"tb8.rtf") << 77u << 5u;
    });
    auto label = kvtest::Load<CComponentTopicLabel>(bytes, 10000031);
    EXPECT_EQ(label->GetRtfFile(), CString(u"tb8.rtf"));
    EXPECT_EQ(label->GetTargetScreen(), 77u);
    EXPECT_EQ(label->GetTopicNumber(), 5);
    EXPECT_FALSE(label->GetRightToLeft());
    EXPECT_EQ(label->GetRect(), CRect(10, 70, 20, 80));
}

// The right-to-left flag is set so that two paths can be told apart: the record keeps it, a clone
// doesn't.
TEST(TopicLabel, RecordRoundTripsAndCloneKeepsTargetAndFrameButNotNumber) {
    CComponentTopicLabel label(nullptr);
    label.SetRtfFile(u"tb2.rtf");
    label.Frame().borderStyle = u"solid";
    label.Frame().margin[1] = 6;
    label.SetTargetScreen(12);
    label.SetTopicNumber(4);
    label.SetRightToLeft(TRUE);
    label.GetEdit().SetWindowText(u"Topic four");
    const std::string bytes = kvtest::Store(label);
    auto loaded = kvtest::Load<CComponentTopicLabel>(bytes, kv::kCourseFileVersion);
    EXPECT_EQ(loaded->GetType(), 41);
    EXPECT_EQ(loaded->Frame(), label.Frame());
    EXPECT_EQ(loaded->GetTopicNumber(), 4);
    // Comparing bytes also covers the target screen, the file name and the right-to-left flag,
    // which are not checked by name after loading.
    EXPECT_EQ(kvtest::Store(*loaded), bytes);

    std::unique_ptr<CComponentBase> made(label.Clone(TRUE));
    auto* copy = dynamic_cast<CComponentTopicLabel*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetType(), 41);
    EXPECT_EQ(copy->GetTargetScreen(), 12u);
    EXPECT_EQ(copy->Frame(), label.Frame());
    // The number falls back to 0 in a copy, while the target screen, frame and text are taken
    // along.
    EXPECT_EQ(copy->GetTopicNumber(), 0);
    EXPECT_FALSE(copy->GetRightToLeft());
    EXPECT_EQ(kv::VisibleText(copy->GetEdit()), CString(u"Topic four"));
}
} // namespace
