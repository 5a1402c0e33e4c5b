/*
 * Keeps a per-run table from each name to the path that was last built or switched on under it.
 */
#include "platform/animation/NamedPath.h"

#include <map>

#include "platform/base/PerRun.h"

namespace morvane {
namespace {

auto& paths = PerRun<std::map<std::string, Ref<NamedPath>, std::less<>>>();

}  // namespace

// line_ reads the member nodes_, so nodes_ must stay declared before it.
NamedPath::NamedPath(std::string name, std::vector<Vec2> nodes)
    : name_(std::move(name)), nodes_(std::move(nodes)), line_(nodes_) {
    paths[name_] = this;
}

void NamedPath::OnEnable() {
    paths[name_] = this;
}

NamedPath* NamedPath::Find(std::string_view name) {
    const auto found = paths.find(name);
    return found == paths.end() ? nullptr : found->second.Get();
}

}  // namespace morvane
