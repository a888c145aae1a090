/*
 * Maps the activity panels' string ids to fixed English texts, which the live panels and their
 * painters both fetch through the one function, so a dialog and its picture show the same
 * description.
 */
#include "qeditors/activities/ActivityStrings.h"

#include "qeditors/activities/ActivityIds.h"

namespace kv::qeditors::act {
// Each call builds a new string from a literal. An id added to ActivityIds.h needs a case here as
// well, or it falls through to the empty string.
CString ActivityString(UINT id) {
    switch (id) {
    case IDS_CROSSWORD_DESCRIPTION:
        // Adjacent literals are joined with nothing between them, so each piece but the last must
        // end in its own space. The two newlines leave a blank line before the instructions. Less
        // than 15 characters means that 14 is the longest answer the text allows.
        return u"A crossword is a puzzle in which words, corresponding to numbered clues, are fitted to a grid of "
               u"crossing vertical and horizontal squares.\n\nEnter the crossword answers and clues below.  Answers "
               u"must be less than 15 characters long and not include any spaces or other punctuation.";
    // The limits quoted to the user are plain text and are not read by any code here, so a change
    // to the kind's rule in Validate has to be carried over by hand. The question limit of less
    // than 140 means at most 139 characters.
    case IDS_TICTACKNOW_DESCRIPTION:
        return u"Tic Tac Know is similar to normal tic tac toe (noughts and crosses) except that only the user has "
               u"any goes and, for the user's go to be accepted, the user must correctly answer a question.  An "
               u"incorrect response counts as the computer's go.  Enter the Tic Tac Know questions, up to 4 possible "
               u"answers per question, and select the correct answer ('A', 'B', 'C', 'D') below.  There must be at "
               u"least 9 questions for a valid activity.  Each question must be less than 140 characters long and "
               u"have at least one valid option of < 25  characters (16 characters in some cases).  The 'Answer' "
               u"column must match a valid option.";
    case IDS_WORDSEARCH_DESCRIPTION:
        return u"Word search is a puzzle in which the user is to locate ten words 'hidden' within a matrix of "
               u"letters.\n\nThe ten words are randomly selected from a word bank.  Create the word bank by entering "
               u"at least ten words below, each no longer than 12 letters, and do not include any numbers, spaces, "
               u"or other punctuation in the words.";
    case IDS_JIGSAW_DESCRIPTION:
        return u"A jigsaw is a puzzle in which an image has been cut into a set of irregularly shaped pieces and the "
               u"user is required to re-form the original image by fitting the pieces back together.";
    case IDS_SLIDER_DESCRIPTION:
        return u"A sliding puzzle is where an image has been cut into a set of regular pieces that the user is "
               u"required to re-form into the original image by sliding the pieces back to their correct positions.";
    // This text counts the other way from the crossword's: "no longer than 14" includes 14 itself,
    // so both texts name the same longest word.
    case IDS_HANGMAN_DESCRIPTION:
        return u"Hangman is a puzzle in which the user attempts to build a hidden word by quessing the letters.  At "
               u"least one word must be supplied and it must consist entirely of alphabetic characters, with no "
               u"spaces or punctuation, and be no longer than 14 characters.  It is invalid to provide a clue on a "
               u"line where no word is specified.";
    case IDS_MEMORY_DESCRIPTION:
        return u"A memory game hides pairs of matching images beneath a grid of tiles.  The user turns the tiles "
               u"over two at a time: a matching pair is removed, tiles that do not match are hidden again, until "
               u"all the pairs have been matched.";
    // A file dialog filter in the usual form: the shown label, a bar, the patterns separated by
    // semicolons, and two bars to close the list. The label repeats the patterns because only the
    // label is seen by the user.
    case IDS_JPEG_FILTER:
        return u"Jpeg File (*.jpg,*.jpeg)|*.jpg;*.jpeg||";
    case IDS_CARD_PICTURE_FILTER:
        // Only the kinds the picture list takes.
        return u"Picture Files (*.jpg,*.jpeg,*.png,*.wmf)|*.jpg;*.jpeg;*.png;*.wmf||";
    // Callers put the result straight into a control, so an unknown id shows as a blank text and
    // not as an error.
    default:
        return CString();
    }
}
} // namespace kv::qeditors::act
