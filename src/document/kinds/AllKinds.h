// Registers every page-object, question and activity kind with the component factory, once per
// process; later calls do nothing. Course documents call it when they are made, so a loaded
// course finds every kind; tests that stand in kinds of their own call it before replacing them.
#pragma once

namespace kv {
void RegisterAllKinds();
} // namespace kv
