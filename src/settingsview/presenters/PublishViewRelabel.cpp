/*
 * Holds a single relabel callback in a function-local static, so registering replaces the previous
 * one and a call without one does nothing.
 */
#include "settingsview/presenters/PublishViewRelabel.h"

#include <utility>

namespace kv::settings {
namespace {
std::function<void()>& RelabelSlot() {
    static std::function<void()> relabel;
    return relabel;
}
} // namespace

void SetPublishViewRelabel(std::function<void()> relabel) {
    RelabelSlot() = std::move(relabel);
}

void RelabelPublishView() {
    if (const std::function<void()>& relabel = RelabelSlot()) {
        relabel();
    }
}
} // namespace kv::settings
