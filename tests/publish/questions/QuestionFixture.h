// A question screen for the question-writer tests: the installed templates, the layout pictures
// of a question screen, question objects placed on it, and its fragment, scripts and page file.
#pragma once

#include "publish/pages/PageFixture.h"

#include "platform/base/system/MessageBox.h"
#include "publish/pages/StoryMaker.h"

#include <string>

class CComponentQuestion;

namespace kvtest {
// Where the layout pictures of the fixture screen lie.
extern const CRect kBarBox, kTopBox, kBottomBox, kDoneBox;

// A stored rich text: the story's RTF.
CString StoredRtf(const std::vector<Para>& paras);

struct QuestionPage {
    QuestionPage();

    // A layout picture of the part at the rectangle.
    void AddPart(int part, const CRect& rect);
    // The question bar, the top panel (part 21 or 22), the bottom panel and the Done button.
    void StandardLayout(int topPart);
    // Places the question over the page, valid.
    template <class T> T* Add(T* question) {
        AddQuestion(question);
        return question;
    }
    void AddQuestion(CComponentQuestion* question);

    // The registered writers' output for the object.
    std::string Fragment(CComponentBase& object);
    std::string Scripts(CComponentBase& object);
    // The screen's page file as written, and the path it was written to.
    std::string PageFile();
    std::string PagePath() const;

    PageInstall install;
    FixtureCourse course;
    CMetaMPage* screen;
    kv::PageContext context;
    kv::MessageBoxRecorder boxes;
};

// Compares with golden/<name>; KV_UPDATE_GOLDEN=1 rewrites it.
void ExpectGolden(const std::string& text, const std::string& name);
bool Has(const std::string& text, const std::string& part);
int Count(const std::string& text, const std::string& part);
} // namespace kvtest
