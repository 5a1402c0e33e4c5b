#include "core/tables/LoadJsonQuest.h"

#include <fmt/format.h>

#include "core/tables/LoadJson.h"
#include "core/tables/LoadTable.h"
#include "platform/scene/Persistent.h"

namespace morvane {

void LoadJsonQuest::LoadJsonDataQuest(std::string_view questLevel) {
    LoadTable(fmt::format("{}/Quest/{}", LoadJson::pathJson, questLevel), quest);
}

void LoadJsonQuest::OnCreate() {
    ClaimPersistent(instance, *this);
}

}  // namespace morvane
