// What the page-file writers share while one run writes its page files: the run's place and mode,
// the course's text settings, and the values kept while one page file is written.
#pragma once

#include "publish/engine/PublishFile.h"
#include "publish/richhtml/RichHtml.h"

#include <vector>

class CKestrovaDoc;
class CMetaMPage;
class CPublish;

namespace kv {
struct PageContext {
    CKestrovaDoc* doc = nullptr;
    CString targetFolder;
    CString prefix;
    int mode = 0;
    bool preview = false;
    RichHtmlSettings rich;
    // Where incomplete screens are listed and a left-out background video is noted.
    std::vector<CString>* incompleteScreens = nullptr;
    BOOL* backgroundVideoSkipped = nullptr;

    // The publish id of a screen of any list; empty when there is none.
    CString PublishIdOf(int screenId) const;
    CMetaMPage* ScreenOf(int screenId) const;
    // target folder + "/content/" + relative
    CString ContentPath(const CString& relative) const;
};

// The context of an engine's run.
PageContext MakePageContext(CPublish& engine);
// The text settings of a course (body font, list alignment, the application's table, page size,
// glossary names).
RichHtmlSettings CourseRichSettings(const CKestrovaDoc* doc);

// Extra header blocks of one page: each kind's entries are merged into one block.
struct ExtraHeader {
    std::vector<CString> slideshows; // one configuration object each
    std::vector<CString> argues;     // "key": value members of the "argues" block
    CString Text() const;
};

// The values kept while one page file is written.
struct PageState {
    explicit PageState(PageContext& c, CMetaMPage* s) : context(c), screen(s) {}
    PageContext& context;
    CMetaMPage* screen;
    CString scripts; // the entries of "scriptstorun"
    ExtraHeader extra;
    CString bubbles;
    int audioNumber = 0;
    int shapeCount = 0;
    // Appends one quoted entry (or entries) to the scripts, after ", " when there are some.
    void AddScript(const CString& quotedEntry);
};

// A script string literal holding text: "..." with the text escaped.
CString Literal(const CString& text);
// A filled snippet as literals of the contents, one a line of its HTML. The snippet is plain HTML,
// or a sum of literals (it begins with a double quote), which is read back first, so that values
// the filler put in unescaped cannot end a literal.
CString SnippetLiterals(const CString& snippet);
// A value put into an attribute of markup inside a literal.
CString AttributeInLiteral(const CString& value);
} // namespace kv
