// The glossary script: the glossary's font, then one ksvGlossary entry per glossary screen with
// page objects: the term, ":::", and the plain text of each of its text boxes followed by a blank.
#pragma once

class CKestrovaDoc;

namespace kv {
class TextOutput;
}

namespace kv::scripts {
void WriteGlossaryScript(const CKestrovaDoc& doc, TextOutput& out);
} // namespace kv::scripts
