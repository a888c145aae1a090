// The Edit view's fixture with the edit windows registered, and the menus and dialogs a test
// answers.
#pragma once

#include "editor/gui/EditViewFixture.h"

#include "platform/ui/menus/Menu.h"

#include <string>
#include <vector>

namespace kvtest {
// Answers the next popup menus with a command and keeps the top-level items they showed.
class MenuAnswers {
public:
    explicit MenuAnswers(UINT command);
    ~MenuAnswers();
    MenuAnswers(const MenuAnswers&) = delete;
    MenuAnswers& operator=(const MenuAnswers&) = delete;
    UINT command;
    std::vector<std::vector<std::string>> shown; // per menu, its items' texts
    std::vector<std::vector<bool>> greyed;
};

class EditWindowTest : public EditViewTest {
protected:
    void SetUp() override;
    // An object of the kind made for the canvas, at rect on the content screen.
    template <class T> T* AddOnScreen(const CRect& rect) {
        auto* object = new T(Canvas());
        object->SetPosition(rect, TRUE);
        screen->AddComponent(object);
        return object;
    }
    void RightClick(CPoint point);
};
} // namespace kvtest
