// One page file per published screen: the tree walk of the run step, the page header with its
// scripts and data blocks, and the contents expression built by the object writers.
#pragma once

#include "publish/pages/PageContext.h"

class CPublish;

namespace kv {
// The run step: the background screen's page file, then those of the course tree. A page file
// that cannot be written fails the step (PublishFileError naming the screens).
BOOL BuildContents(CPublish& engine);
// Makes BuildContents the engine's page-file step. The question kinds' writers are installed
// with it by InstallPageFileWriters (publish/questions/PageFileWriters.h).
void InstallScreenPageStep();

// Writes one screen's page file; nothing for a null screen. An incomplete question or activity
// screen gets no file and is listed. Raises PublishFileError when the file cannot be written.
void WriteScreenPageFile(PageContext& context, CMetaMPage* screen);
void WriteScreenPageFile(CPublish& engine, CMetaMPage* screen);

// The path of a screen's page file.
CString PageFilePath(const PageContext& context, const CMetaMPage& screen);
// The header lines and the contents member (the parts of the file between its first and last line).
void WriteScreenHeader(TextOutput& out, PageState& page);
void WriteScreenContents(TextOutput& out, PageState& page);
} // namespace kv
