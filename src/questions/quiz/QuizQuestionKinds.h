// Registers the question kinds (multiple choice to part identification) with the component factory.
#pragma once

namespace kv {
void RegisterQuizQuestionKinds();
} // namespace kv
