// New question screens: one question object over the whole base page with its panel placeholders,
// inserted into the main screens after a given screen (at the end when none). Texts may be plain
// or RTF; each builder returns the new screen.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <array>
#include <vector>

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
using FiveTexts = std::array<CString, 5>;
using FiveFlags = std::array<BOOL, 5>;
using TenTexts = std::array<CString, 10>;

CMetaMPage* AddMultipleChoiceScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                    CMetaMPage* after, const CString& question, const FiveTexts& choices,
                                    const FiveFlags& correct, const CString& correctFeedback,
                                    const CString& wrongFeedback, BOOL trueFalse);
CMetaMPage* AddTrueFalseScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                               CMetaMPage* after, const CString& statement, const FiveTexts& choices,
                               const FiveFlags& correct, const CString& correctFeedback,
                               const CString& wrongFeedback, BOOL trueFalse, const CString& instruction);
// The question text marks its blanks with "****".
CMetaMPage* AddCompleteParagraphScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                       CMetaMPage* after, const CString& instruction, const CString& question,
                                       const TenTexts& missingWords, const CString& correctFeedback,
                                       const CString& wrongFeedback);
CMetaMPage* AddDropdownScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                              CMetaMPage* after, const CString& instruction, const CString& question,
                              const TenTexts& answerLists, const CString& correctFeedback,
                              const CString& wrongFeedback);
CMetaMPage* AddFillBlanksScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                CMetaMPage* after, const CString& instruction, const CString& question,
                                const TenTexts& words, const CString& correctFeedback,
                                const CString& wrongFeedback);
CMetaMPage* AddMatchPairsScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                CMetaMPage* after, const CString& question, const FiveTexts& leftTexts,
                                const FiveTexts& leftPictures, const FiveTexts& rightTexts,
                                const FiveTexts& rightPictures, const CString& correctFeedback,
                                const CString& wrongFeedback, BOOL zoomPictures);
// As many targets as the count (at most the rectangles given and the kind's ten) are set.
CMetaMPage* AddPartIdentificationScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                        CMetaMPage* after, const CString& question,
                                        const CString& pictureFile, const std::vector<CRect>& targets,
                                        const CString& correctFeedback, const CString& wrongFeedback,
                                        int targetCount, int targetsToMatch, BOOL reduceToFit,
                                        COLORREF highlight);
// A screen of type 12.
CMetaMPage* AddBranchingQuestionScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                       CMetaMPage* after, const CString& question, const FiveTexts& options,
                                       const FiveTexts& branchTargets, const CString& feedback);

struct LikertSettings {
    CString Question;
    BOOL Horizontal = TRUE;
    BOOL ShowFill = TRUE;
    BOOL ShowValue = TRUE;
    BOOL NumbersAsValues = TRUE;
    float Start = 0.0f;
    float End = 0.0f;
    CString StartLabel;
    CString EndLabel;
    BOOL SnapToWhole = TRUE;
    BOOL Evaluate = TRUE;
    float CorrectValue = 0.0f;
    int Decimals = 0;
    CString CorrectFeedback;
    CString WrongFeedback;
    CString WordValues;
    float Tolerance = 0.0f;
    int Markers = 10;
};
CMetaMPage* AddLikertScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                            CMetaMPage* after, const LikertSettings& settings);
// A Flash question (no question font) with its single panel.
CMetaMPage* AddFlashQuestionScreen(CKestrovaDoc& doc, const CString& name, const CString& pageName,
                                   CMetaMPage* after, const CString& swfFile, int flashVersion,
                                   const CString& windowMode, COLORREF background, const CString& flashVars);
// Named "Free form text question", with the instruction "Please type your response below." and
// the course's default feedbacks.
CMetaMPage* AddFreeFormTextScreen(CKestrovaDoc& doc, CMetaMPage* after, const CString& pageName);
} // namespace kv
