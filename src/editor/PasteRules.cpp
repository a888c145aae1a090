#include "editor/PasteRules.h"

#include "document/PageTypes.h"
#include "objects/ComponentTypes.h"

namespace kv::editor {
PasteRule PasteRuleOf(int typeCode) {
    switch (typeCode) {
    case kCrossword:
    case kWordsearch:
    case kTicTacKnow:
    case kJigsaw:
    case kSlider:
    case kHangman:
    case kMemory:
        return PasteRule::CloneOwnPlace;
    case kAudio:
    case kVideo:
    case kFlashVideo:
    case kPDF:
    case kFlashQuestion:
    case kYouTube:
    case kFacebookComments:
    case kHTML5:
    case kSilverlight:
    case kImage:
    case kTopicImage:
    case kTopicTCImage:
    case kEllipse:
    case kRectangle:
    case kLine:
        return PasteRule::Clone;
    case kTextbox:
    case kTopicLabel:
    case kTextbox2:
        return PasteRule::TextFile;
    case kTable:
        return PasteRule::CellFiles;
    case kCompleteParagraph:
    case kDropdown:
    case kFillBlanks:
    case kMatchPairs:
    case kMultipleChoice:
    case kMCBranching:
    case kFreeFormText:
    case kPartIdentification:
    case kLikert:
        return PasteRule::Question;
    default:
        return PasteRule::NotPasted;
    }
}

bool PastesInPlace(PasteRule rule, int clipboardCount) {
    if (rule == PasteRule::CloneOwnPlace || rule == PasteRule::Question) {
        return false;
    }
    return clipboardCount > 1;
}

bool TakesPastedQuestion(int screenType, int objectCount) {
    const bool kind =
        screenType == pt_document || screenType == pt_question || screenType == pt_branching_question;
    return kind && objectCount == 0;
}

int ScreenTypeForPastedQuestion(int typeCode) {
    return typeCode == kMCBranching ? pt_branching_question : pt_question;
}
} // namespace kv::editor
