// Registers the question and activity kinds of this library with the component factory.
#pragma once

namespace kv {
void RegisterQuestionKinds();
} // namespace kv
