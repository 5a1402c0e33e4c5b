/*
 * Turns a JSON file of flight paths into scene objects, one child with a NamedPath for each
 * record. Records are handled in file order, so that a mirrored path can read the finished nodes
 * of an earlier one. The anchors are looked up last, when all the paths exist.
 */
#include "scenes/gameplay/enemies/FlightPaths.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>
#include <vector>

#include "enemies/waves/PathGroup.h"
#include "platform/animation/NamedPath.h"
#include "platform/storage/Json.h"
#include "platform/storage/Resources.h"
#include "scenes/gameplay/enemies/EnemyParts.h"

namespace morvane::scenes {
namespace {

struct PathRecord {
    std::string name;
    std::vector<std::vector<float>> nodes;
    std::string mirrorOf;  // In place of nodes: an earlier path, flipped left to right.
    JSON_FIELDS(name, nodes, mirrorOf)
};

struct PathFile {
    std::vector<PathRecord> paths;
    std::vector<std::string> anchors;  // The path at each entry of the group's list.
    JSON_FIELDS(paths, anchors)
};

SceneObject& PathIn(const SceneObject& group, const std::string& name) {
    SceneObject* path = group.Find(name);
    if (!path) throw std::runtime_error(fmt::format("{} has no path {}", group.Name(), name));
    return *path;
}

std::vector<Vec2> NodesOf(const PathRecord& record, const SceneObject& group) {
    std::vector<Vec2> nodes;
    // at() throws if a node has fewer than two numbers; further ones are ignored.
    for (const auto& node : record.nodes) nodes.emplace_back(node.at(0), node.at(1));
    if (record.mirrorOf.empty()) return nodes;

    // Flipping negates x only, so (1.5, 2) becomes (-1.5, 2), and the nodes keep their order.
    for (const Vec2 node : PathIn(group, record.mirrorOf).Get<NamedPath>().Nodes()) {
        nodes.emplace_back(-node.x, node.y);
    }
    return nodes;
}

}  // namespace

SceneObject& AddPathGroup(SceneObject& parent, std::string name, std::string_view file) {
    const auto content = Json::Parse<PathFile>(Resources::Text(fmt::format("paths/{}", file)));
    SceneObject& object = AddSwitchedOff(parent, std::move(name));
    for (const PathRecord& record : content.paths) {
        object.AddChild(record.name).Add<NamedPath>(record.name, NodesOf(record, object));
    }
    auto& group = object.Add<PathGroup>();
    // The order of the anchors is kept and a path may appear more than once; an unknown name
    // throws.
    for (const std::string& path : content.anchors) group.pathList.emplace_back(PathIn(object, path));
    return object;
}

}  // namespace morvane::scenes
