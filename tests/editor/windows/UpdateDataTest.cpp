// UpdateData(FALSE) pushes an object's values into its edit window: a rectangle given without
// moving the window reaches it, for every kind that keeps a window on the canvas.
#include "editor/windows/WindowFixture.h"

#include "document/MetaMPage.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTopicLabel.h"

#include <functional>

namespace kvtest {
namespace {
// One object kind under test: the name shown in a failure's trace, and a factory that makes the
// object for a given canvas.
struct Kind {
    const char* name;
    std::function<CComponentBase*(CScrollViewEx*)> make;
};

// The test below runs once per row, so a further kind with a window on the canvas is covered by
// adding a row here.
const Kind kKinds[] = {
    {"Silverlight", [](CScrollViewEx* c) { return new CComponentSilverlight(c); }},
    {"picture", [](CScrollViewEx* c) { return new CComponentImage(c); }},
    {"video", [](CScrollViewEx* c) { return new CComponentVideo(c); }},
    {"sound", [](CScrollViewEx* c) { return new CComponentAudio(c); }},
    {"slideshow", [](CScrollViewEx* c) { return new CComponentSlideshow(c); }},
    {"HTML5 package", [](CScrollViewEx* c) { return new CComponentHTML5(c); }},
    {"topic label", [](CScrollViewEx* c) { return new CComponentTopicLabel(c); }},
};
} // namespace

class UpdateDataTest : public EditWindowTest {
protected:
    // The window's rectangle in the canvas's client coordinates. An object without a window gives
    // an empty rectangle, which is why the test asserts the window before it measures.
    CRect WindowRect(CComponentBase* object) {
        CRect at;
        if (CWnd* window = object->GetWnd()) {
            window->GetWindowRect(&at);
            Canvas()->ScreenToClient(&at);
        }
        return at;
    }
};

TEST_F(UpdateDataTest, ARectangleGivenWithoutMovingTheWindowReachesItThroughUpdateData) {
    const CRect first(100, 120, 300, 260);
    const CRect second(340, 300, 540, 440);
    ShowScreen(screen);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        CComponentBase* object = kind.make(Canvas());
        object->SetPosition(first, TRUE);
        ASSERT_TRUE(screen->AddComponent(object));
        object->Show();
        Pump();
        ASSERT_NE(object->GetWnd(), nullptr);

        // Where the object's own move puts the window at the second rectangle.
        object->SetPosition(second, TRUE);
        Pump();
        // Measured and not assumed to equal second, so the test makes no claim about how a kind
        // places its window within its rectangle.
        const CRect expected = WindowRect(object);
        object->SetPosition(first, TRUE);
        Pump();
        // Guards the check below: if the window had not gone back to the first place, the last
        // comparison would pass even with an UpdateData that does nothing.
        ASSERT_NE(WindowRect(object), expected);

        // FALSE changes the object's rectangle and leaves the window behind; UpdateData(FALSE)
        // then has to bring it along.
        object->SetPosition(second, FALSE);
        object->UpdateData(FALSE);
        Pump();
        EXPECT_EQ(WindowRect(object), expected);
    }
}
} // namespace kvtest
