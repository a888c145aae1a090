/*
 * Runs both registrations in one call, the page step before the writers.
 */
#include "publish/questions/PageFileWriters.h"

#include "publish/pages/ScreenPageFile.h"
#include "publish/questions/QuestionWriters.h"

namespace kv {
void InstallPageFileWriters() {
    InstallScreenPageStep();
    InstallQuestionWriters();
}
} // namespace kv
