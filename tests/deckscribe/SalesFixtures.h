// The decks of tests/deckscribe/fixtures/make-sales.py (python3 alone), written once per test
// program, and the slide extractor programs of the build run on them.
#pragma once

#include <string>

namespace kvtest {
// The folder of Sales.pptx and Empty.pptx, or "" with the reason in why.
const std::string& SalesDecks(std::string* why = nullptr);
// Runs the program with the one argument "<deck> _%_ <folder>", its standard input from the
// text; its exit code (-1: not started), standard error and output into the strings when given.
int RunExtractor(const std::string& program, const std::string& tail, std::string* errors = nullptr,
                 const std::string& input = std::string(), std::string* output = nullptr);
} // namespace kvtest
