/*
 * Decides for each object kind whether a renderer draws it. One function maps the type code to a
 * PageRule, and the canvas, page and print answers all come from that rule, so moving a kind to
 * another rule can change all three. Background images alone also depend on their part number.
 */
#include "editor/RenderKinds.h"

#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"

namespace kv::editor {
namespace {
enum class PageRule { Never, Always, PlainOnly, BackgroundPart };

PageRule PageRuleOf(int type) {
    switch (type) {
    case kTextbox2:
    case kImage:
    case kAudio:
    case kTable:
    case kHTMLEditor:
    case kVideo:
    case kFlashVideo:
    case kPDF:
    case kYouTube:
    case kFacebookComments:
    case kSilverlight:
        return PageRule::PlainOnly;
    case kBackgroundImage:
        return PageRule::BackgroundPart;
    case kButton:
    case kLink:
    case kComposeImage:
    case kMagnifier:
    case kSmallTopic:
    case kLargeTopic:
    case kRemediation:
    case kMedia:
        return PageRule::Never;
    default:
        // Known kinds not listed above are drawn by every renderer; codes that IsComponentType
        // rejects are drawn by none.
        return IsComponentType(type) ? PageRule::Always : PageRule::Never;
    }
}

bool HiddenWithoutButtons(int part) {
    return (part >= 0 && part <= 8) || part == 13 || part == 14 || part == 17 || part == 18 || part == 19 ||
           part == 32;
}

bool HiddenWithoutBars(int part) {
    return HiddenWithoutButtons(part) || part == 10 || part == 11 || part == 16;
}
} // namespace

bool DrawnInCanvasRender(int type) {
    return PageRuleOf(type) != PageRule::Never;
}

bool DrawnInPageRender(int type, int part, int withoutButtons, int withoutBars) {
    switch (PageRuleOf(type)) {
    case PageRule::Always:
        return true;
    case PageRule::PlainOnly:
        return withoutButtons == 0 && withoutBars == 0;
    case PageRule::BackgroundPart:
        // The bars flag is tested first because its set contains the buttons set: part 10 goes
        // only with the bars, part 3 with either flag.
        if (withoutBars != 0) {
            return !HiddenWithoutBars(part);
        }
        return withoutButtons == 0 || !HiddenWithoutButtons(part);
    case PageRule::Never:
        break;
    }
    return false;
}

bool DrawnInPageRender(CComponentBase& object, int withoutButtons, int withoutBars) {
    // -1 is in neither hidden set, and for kinds other than the background the part is not looked
    // at.
    int part = -1;
    if (auto* background = dynamic_cast<CComponentBackgroundImage*>(&object)) {
        part = background->GetPartNumber();
    }
    return DrawnInPageRender(object.GetType(), part, withoutButtons, withoutBars);
}

bool DrawnInPrintRender(int type) {
    const PageRule rule = PageRuleOf(type);
    return rule == PageRule::Always || rule == PageRule::PlainOnly;
}

bool ShownBeforeDrawing(int type) {
    return type == kLine;
}
} // namespace kv::editor
