// Type codes of the page-object and question kinds: the first value of every object record in a
// course file, the key of the screen loader and of the publisher's writers.
#pragma once

namespace kv {
enum ComponentType : int {
    kCompleteParagraph = 0,
    kFillBlanks = 1,
    kMatchPairs = 2,
    kMultipleChoice = 3,
    kPartIdentification = 4,
    kButton = 5,
    kTextbox = 6,
    kImage = 7,
    kVideo = 8,
    kAudio = 9,
    kRectangle = 10,
    kLine = 11,
    kEllipse = 12,
    kSmallTopic = 13,
    kLargeTopic = 14,
    kLink = 15,
    kTable = 16,
    kMedia = 17,
    kFreeFormText = 18,
    kHTMLEditor = 19,
    kFlashQuestion = 20,
    kYouTube = 21,
    kRemediation = 22,
    kFlashVideo = 23,
    kLikert = 24,
    kPDF = 26,
    kCrossword = 29,
    kTrueFalse = 30,
    kWordsearch = 31,
    kTicTacKnow = 32,
    kJigsaw = 33,
    kSlider = 34,
    kHangman = 35,
    kMemory = 36,
    kSilverlight = 37,
    kTextbox2 = 38,
    kBackgroundImage = 39,
    kTopicImage = 40,
    kTopicLabel = 41,
    kTopicTCImage = 42,
    kComposeImage = 43,
    kDropdown = 44,
    kSlideshow = 45,
    kFacebookComments = 46,
    kHTML5 = 47,
    kMagnifier = 48,
    kMCBranching = 49,
};

constexpr int kHighestComponentType = 49;

// The class name of the kind behind a code ("CComponentImage"), or nullptr for 25, 27, 28 and
// codes outside 0..49.
const char* ComponentClassName(int code);

// True for a code that names a kind (0..49 without 25, 27 and 28).
bool IsComponentType(int code);

// The question and activity kinds: the objects that a question, branching-question or activity
// screen shows outside composition mode.
bool IsQuestionOrActivityType(int code);

// The kinds whose rectangle moves 60 pixels down when read from a file older than 10000062.
bool MovesDownInOldFiles(int code);
} // namespace kv
