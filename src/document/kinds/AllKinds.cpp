/*
 * Calls the registration function of each group of kinds in a fixed order behind a process-wide
 * once flag, so threads that arrive during the first call wait until every group is registered.
 */
#include "document/kinds/AllKinds.h"

#include "objects/media/MediaObjectKinds.h"
#include "objects/pictures/PictureObjectKinds.h"
#include "objects/simple/SimpleObjectKinds.h"
#include "objects/text/TextObjectKinds.h"
#include "questions/QuestionKinds.h"
#include "questions/activities/ActivityKinds.h"
#include "questions/quiz/QuizQuestionKinds.h"

#include <mutex>

namespace kv {
void RegisterAllKinds() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterSimpleObjectKinds();
        RegisterTextObjectKinds();
        RegisterPictureObjectKinds();
        RegisterMediaObjectKinds();
        RegisterQuestionKinds();
        RegisterQuizQuestionKinds();
        RegisterActivityKinds();
    });
}
} // namespace kv
