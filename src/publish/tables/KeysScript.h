// The keys script: for every content screen its branches of each branching tree
// (ksv.branches), for every screen but the question screens its search words (ksv.searching),
// keyed by publish id.
#pragma once

class CKestrovaDoc;

namespace kv {
class TextOutput;

namespace tables {
void WriteKeysScript(const CKestrovaDoc& doc, TextOutput& out);
} // namespace tables
} // namespace kv
