// Text box windows that go while a failed allocation unwinds, with every further allocation
// failing as well: nothing their destructors do throws, so the failure reaches its handler instead
// of ending the program.
#include "editor/windows/WindowFixture.h"

#include "document/MetaMPage.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/ui/window/Wnd.h"
#include "support/AllocationFailure.h"

#include <memory>
#include <new>

namespace kvtest {
namespace {
TEST_F(EditWindowTest, TextBoxWindowsGoWithoutAllocatingWhileAFailedAllocationUnwinds) {
    auto* box = AddOnScreen<CComponentTextbox>(CRect(100, 100, 300, 200));
    box->GetEdit().SetSel(0, -1);
    box->GetEdit().ReplaceSel(u"Hello");
    box->UpdateData(FALSE);
    auto* box2 = AddOnScreen<CComponentTextbox2>(CRect(400, 100, 700, 300));
    box2->SetContent(u"{\\rtf1 World}");
    box2->UpdateData(FALSE);
    ShowScreen(screen);
    ASSERT_NE(box->GetWnd(), nullptr);
    ASSERT_NE(box2->GetWnd(), nullptr);
    ASSERT_TRUE(::IsWindow(box->GetWnd()->m_hWnd));
    ASSERT_TRUE(::IsWindow(box2->GetWnd()->m_hWnd));
    screen->RemoveComponent(box, FALSE, FALSE);
    screen->RemoveComponent(box2, FALSE, FALSE);

    int failedWhileUnwinding = 0;
    const auto command = [&] {
        std::unique_ptr<CComponentBase> first(box);
        std::unique_ptr<CComponentBase> second(box2);
        AllocationFailure outOfMemory;
        try {
            throw std::bad_alloc();
        } catch (...) {
            // The objects and their windows go while allocations keep failing.
            second.reset();
            first.reset();
            failedWhileUnwinding = outOfMemory.Failed();
            throw;
        }
    };
    // The failure reaches its handler; allocations did fail on the way (the toolkit's own are
    // given up).
    EXPECT_THROW(command(), std::bad_alloc);
    EXPECT_GT(failedWhileUnwinding, 0);
}
} // namespace
} // namespace kvtest
