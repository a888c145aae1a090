/*
 * Gives each screen test an emptied course with a fixed page size and the Classical theme. SetUp
 * names the data folder and installs the builders before it makes the document, then sets page and
 * theme on it. The page size and the application folder are set outside the document, so TearDown
 * puts them back.
 */
#include "editor/screens/ScreensFixture.h"

#include "document/builders/DocumentBuilders.h"
#include "settings/themes/ThemeButtonSets.h"
#include "shell/CoursePage.h"
#include "shell/ProgramInfo.h"

namespace kvtest {
void ScreensTest::SetUp() {
    kv::SetAppFolder(CString(KV_DATA_DIR));
    kv::InstallDocumentBuilders();
    doc.OnNewDocument();
    doc.DeleteContents();
    UsePage(1008, 680);
    UseTheme("Classical");
}

void ScreensTest::TearDown() {
    // The tree is cleared first, so that it does not refer to screens the document has already
    // given up.
    tree.Clear();
    doc.DeleteContents();
    kv::SetCoursePageSize(1008, 680);
    kv::SetAppFolder(CString());
}

void ScreensTest::UsePage(int width, int height) {
    kv::SetCoursePageSize(width, height);
    doc.CourseWidth = width;
    doc.CourseHeight = height;
    state.width = width;
    state.height = height;
    state.reset = FALSE;
}

void ScreensTest::UseTheme(const char* theme) {
    doc.Theme = theme;
    kv::ThemeButtonSettings s;
    s.NavButtonSize = doc.NavButtonSize;
    s.SundryButtonSize = doc.SundryButtonSize;
    const CString themes = CString(KV_DATA_DIR) + "/Themes";
    kv::LoadThemeButtonSets(themes, doc.Theme, s);
    doc.NavButtonSet = std::move(s.NavButtonSet);
    doc.SundryButtonSet = std::move(s.SundryButtonSet);
    std::unique_ptr<SundryControlsFromXML> controls;
    CString message;
    kv::LoadSundryControls(themes, controls, message);
    doc.SundryControls = std::move(controls);
}

CMetaMPage* ScreensTest::Add(const char* key, int type, const char* name) {
    auto* s = new CMetaMPage(m_nextId++, name ? CString(name) : CString(key), u"", u"", 0, key, type, -1);
    doc.Screens.AddTail(s);
    return s;
}
} // namespace kvtest
