// CComponentDataActivity: an activity whose published player reads a data file beside the page
// (crossword, hangman, word search, tic-tac-toe quiz, memory). The publisher names the file
// <publish folder>/content/media/activities/<course prefix><screen id><suffix> and asks for the
// data file first and the snippet second; <~data~> is that file's title.
#pragma once

#include "questions/ComponentActivity.h"

class CComponentDataActivity : public CComponentActivity {
    DECLARE_DYNAMIC(CComponentDataActivity)

public:
    // "_crossword.txt", "_hangman.txt", "_wordsearch.txt", "_tictacknow.txt" or "_memory.xml".
    virtual CString GetDataFileSuffix() const = 0;
    // The data file's text: UTF-8 with a byte-order mark on disk, LF line ends.
    virtual CString GetDataFileText() = 0;
    // Remembers path and writes the file (an existing one is replaced). FALSE, after the message
    // "Unable to write activity data file: <path>", when it cannot be written.
    BOOL WriteDataFile(const CString& path);

protected:
    using CComponentActivity::CComponentActivity;

    // The data file's name without folder and extension, "" before the first WriteDataFile.
    CString GetDataFileTitle() const;
};
