/*
 * Builds the inputs for the course-table tests and turns the results into text that can be
 * compared. Screens and questions go into a FixtureCourse, the script writers then print its
 * document into memory, and UnderPlayer evaluates expressions against those scripts in node.
 * TablesInstall has to exist before a publish that needs the snippet templates.
 */
#include "publish/tables/TablesFixture.h"

#include "document/MetaMPage.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/TextEscaping.h"
#include "publish/scripts/ScriptNode.h"
#include "publish/tables/KeysScript.h"
#include "publish/tables/PagesScript.h"
#include "questions/ComponentQuestion.h"
#include "support/TempDir.h"

#include <filesystem>

namespace kvtest {
TablesInstall::TablesInstall() {
    // The installed snippet templates: a question whose templates are missing fails the run.
    const std::filesystem::path from = std::filesystem::path(KV_DATA_DIR) / "source/PlaceHolderText";
    const std::filesystem::path to = std::filesystem::path(Root()) / "source/PlaceHolderText";
    std::filesystem::create_directories(to);
    // Overwriting lets the copy succeed when a template of the same name is already in the folder.
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

CComponentBase* AddComplete(CMetaMPage* screen, CComponentBase* question) {
    // A component of another kind is added to the screen without being marked.
    if (auto* q = dynamic_cast<CComponentQuestion*>(question)) {
        q->SetValid(TRUE, FALSE);
    }
    screen->Components.AddTail(question);
    return question;
}

CMetaMPage* AddScreen(FixtureCourse& course, const char* key, int type, const char* id, const char* name) {
    CMetaMPage* screen = course.Add(key, type, FixtureCourse::List::Main, name);
    screen->SetPublishId(CString(id));
    return screen;
}

CString PagesScriptOf(FixtureCourse& course) {
    // A tree that the caller has already filled and rearranged is written as it stands.
    if (course.tree.IsEmpty()) {
        course.FillTree();
    }
    kv::StringOutput out;
    kv::tables::WritePagesScript(course.doc, &course.tree, out);
    return out.Text();
}

CString KeysScriptOf(const CKestrovaDoc& doc) {
    kv::StringOutput out;
    kv::tables::WriteKeysScript(doc, out);
    return out.Text();
}

std::vector<std::string> UnderPlayer(const std::vector<CString>& scripts,
                                     const std::vector<std::string>& expressions) {
    const std::string player = ReadBytes(KV_DATA_DIR "/source/publish/content/scripts/ksv.js");
    // Node has no browser window, so the global object plays both the window and its parent. The
    // var line runs through vm because a var in the driver itself could stay local to its module,
    // out of the player's sight.
    CString driver = u"const vm = require('vm');\nglobalThis.window = globalThis;\nwindow.parent = window;\n"
                     u"vm.runInThisContext('var ksv = {}, ksvObj = {}, ksvPrefs = {};');\n";
    auto run = [&driver](const CString& text) {
        // The script text is escaped into a string literal and run as a script of its own, so its
        // top-level variables become globals that the next script can see.
        driver += u"vm.runInThisContext(\"" + kv::JsStringEscape(text) + u"\");\n";
    };
    // The player core goes first because the course scripts add to the ksv object it sets up.
    run(CString::FromUtf8(player));
    for (const CString& script : scripts) {
        run(script);
    }
    std::vector<std::string> wrapped;
    for (const std::string& e : expressions) {
        // Results come back as JSON text, so the number 1 reads as 1 while a string keeps its
        // quotes.
        wrapped.push_back("JSON.stringify(" + e + ")");
    }
    return NodeValues(driver, wrapped);
}
} // namespace kvtest
