#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace bingo::platform {

class Engine;
class GameObject;

// Finds objects by the script interface's paths: names separated by '/', "name[k]"
// for the k-th sibling of that name, a leading '/' for the top level (loaded scene,
// then kept objects); otherwise the first name matches anywhere, depth first.
std::vector<GameObject*> queryObjects(Engine& engine, std::string_view path);
// A path that finds this object again.
std::string pathOf(const GameObject& object);
// The `find` description of one object.
nlohmann::ordered_json describeObject(const GameObject& object);

}  // namespace bingo::platform
