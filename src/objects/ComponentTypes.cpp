/*
 * Answers questions about a type code from one name table and two switches, without needing an
 * object. A code counts as a kind exactly when the table has a name for it, so the table also
 * decides IsComponentType. The switches are separate lists that must be kept in step with the enum
 * by hand.
 */
#include "objects/ComponentTypes.h"

#include <array>
#include <cstddef>

namespace kv {
namespace {
// The position is the code, so the nullptr entries hold the places of 25, 27 and 28; dropping the
// one at 25 would give code 25 the name CComponentPDF, which belongs to 26.
constexpr std::array<const char*, kHighestComponentType + 1> kClassNames = {
    "CComponentCompleteParagraph", // 0
    "CComponentFillBlanks",
    "CComponentMatchPairs",
    "CComponentMultipleChoice",
    "CComponentPartIdentification",
    "CComponentButton", // 5
    "CComponentTextbox",
    "CComponentImage",
    "CComponentVideo",
    "CComponentAudio",
    "CComponentRectangle", // 10
    "CComponentLine",
    "CComponentEllipse",
    "CComponentSmallTopic",
    "CComponentLargeTopic",
    "CComponentLink", // 15
    "CComponentTable",
    "CComponentMedia",
    "CComponentFreeFormText",
    "CComponentHTMLEditor",
    "CComponentFlashQuestion", // 20
    "CComponentYouTube",
    "CComponentRemediation",
    "CComponentFlashVideo",
    "CComponentLikert",
    nullptr, // 25
    "CComponentPDF",
    nullptr,
    nullptr,
    "CComponentCrossword",
    "CComponentTrueFalse", // 30
    "CComponentWordsearch",
    "CComponentTicTacKnow",
    "CComponentJigsaw",
    "CComponentSlider",
    "CComponentHangman", // 35
    "CComponentMemory",
    "CComponentSilverlight",
    "CComponentTextbox2",
    "CComponentBackgroundImage",
    "CComponentTopicImage", // 40
    "CComponentTopicLabel",
    "CComponentTopicTCImage",
    "CComponentComposeImage",
    "CComponentDropdown",
    "CComponentSlideshow", // 45
    "CComponentFacebookComments",
    "CComponentHTML5",
    "CComponentMagnifier",
    "CComponentMCBranching",
};
} // namespace

const char* ComponentClassName(int code) {
    if (code < 0 || code > kHighestComponentType) {
        return nullptr;
    }
    return kClassNames[static_cast<std::size_t>(code)];
}

bool IsComponentType(int code) {
    return ComponentClassName(code) != nullptr;
}

// The codes are scattered (0 to 4, 18, 20, 24, 29 to 36, 44, 49), so a range test would not do. A
// new kind is answered false until it is listed here.
bool IsQuestionOrActivityType(int code) {
    switch (code) {
    case kCompleteParagraph:
    case kFillBlanks:
    case kMatchPairs:
    case kMultipleChoice:
    case kPartIdentification:
    case kFreeFormText:
    case kFlashQuestion:
    case kLikert:
    case kCrossword:
    case kTrueFalse:
    case kWordsearch:
    case kTicTacKnow:
    case kJigsaw:
    case kSlider:
    case kHangman:
    case kMemory:
    case kDropdown:
    case kMCBranching:
        return true;
    default:
        return false;
    }
}

// Judges the kind only; the file version is tested in LoadRect. No question or activity kind is
// listed, nor is kLine, whose record holds end points instead of a rectangle.
bool MovesDownInOldFiles(int code) {
    switch (code) {
    case kAudio:
    case kBackgroundImage:
    case kButton:
    case kComposeImage:
    case kEllipse:
    case kRectangle:
    case kFlashVideo:
    case kImage:
    case kLargeTopic:
    case kSmallTopic:
    case kLink:
    case kMedia:
    case kPDF:
    case kVideo:
    case kSilverlight:
    case kTextbox:
    case kTextbox2:
    case kTopicImage:
    case kTopicLabel:
    case kTopicTCImage:
    case kYouTube:
        return true;
    default:
        return false;
    }
}
} // namespace kv
