#include "questions/quiz/QuizQuestionKinds.h"

#include "objects/ComponentFactory.h"

namespace kv {
void RegisterQuizQuestionKinds() {}
} // namespace kv
