#pragma once

#include <gmock/gmock.h>

#include "core/Constants.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Json.h"
#include "support/EngineTest.h"

namespace morvane {

class CoreFixture : public EngineTest, public Tracked {
protected:
    // A component on an object of its own, started.
    template <class T>
    static Ref<T> Add() {
        const Ref<T> component = Make<T>();
        Wake();
        return component;
    }

    // Writes the services.json that the next launch reads.
    static void UseServices(const JsonMembers<std::string>& entries) {
        DataFolder::Write("services.json", Json::Write(entries));
    }
};

}  // namespace morvane
