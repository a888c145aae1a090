// The Word documents of tests/import/fixtures/make-fixtures.py and the decks of make-deck.py, written once
// per test program into a temporary folder; .doc and .rtf variants made from them by LibreOffice on demand.
#pragma once

#include <string>

namespace kvtest {
// The folder of the generated documents, or "" with the reason in why (python3-docx missing).
const std::string& WordFixtures(std::string* why = nullptr);
// The fixture converted to the format ("doc" or "rtf") by soffice; "" with the reason.
std::string ConvertedFixture(const std::string& name, const std::string& format, std::string* why);
// The import cases of tests/import/fixtures/make-import-cases.py (python3-docx), written once per
// test program; "" with the reason in why.
const std::string& ImportCaseFixtures(std::string* why = nullptr);
// The decks of tests/import/fixtures/make-deck.py (python3 alone), written once per test program;
// "" with the reason in why.
const std::string& DeckFixtures(std::string* why = nullptr);
// The deck saved as .ppt by soffice; "" with the reason.
std::string ConvertedDeckFixture(const std::string& name, std::string* why);
} // namespace kvtest
