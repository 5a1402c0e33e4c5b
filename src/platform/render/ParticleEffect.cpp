/*
 * Reads particle files into emitters and keeps each effect by name. Named looks in the cache and
 * otherwise has Parse read the text, which calls ReadEmitter for each entry; the Convert overloads
 * handle the value types. Malformed input travels up as an exception, and Named confines it with
 * Guarded.
 */
#include "platform/render/ParticleEffect.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/storage/Resources.h"

namespace morvane {
namespace {

using Json = nlohmann::json;

template <class T>
void Convert(const Json& json, T& value) {
    json.get_to(value);
}

void Convert(const Json& json, Vec2& value) {
    value = {json.at(0).get<float>(), json.at(1).get<float>()};
}

void Convert(const Json& json, ParticleEmitter::Range& value) {
    const bool pair = json.is_array();
    // A single number becomes both ends, so 3 reads as [3, 3].
    value = {(pair ? json.at(0) : json).get<float>(), (pair ? json.at(1) : json).get<float>()};
}

void Convert(const Json& json, std::vector<Color>& colors) {
    colors.clear();
    for (const Json& text : json) {
        const auto color = Color::Parse(text.get<std::string>());
        if (!color) throw std::runtime_error("not a colour: " + text.dump());
        colors.push_back(*color);
    }
    // ColorAt in Particles.cpp indexes the list without a check, so it must hold at least one
    // colour.
    if (colors.empty()) throw std::runtime_error("no colours");
}

ParticleEmitter ReadEmitter(const Json& json) {
    const auto read = [&](const char* key, auto& value) {
        // The key must be looked for first, since indexing a const object with an absent key is
        // undefined. An absent key leaves the field's default.
        if (json.contains(key)) Convert(json[key], value);
    };
    ParticleEmitter emitter{.sprite = json.at("sprite").get<std::string>()};
    read("additive", emitter.additive);
    read("burst", emitter.burst);
    read("rate", emitter.rate);
    read("delay", emitter.delay);
    read("duration", emitter.duration);
    read("loop", emitter.loop);
    read("life", emitter.life);
    read("speed", emitter.speed);
    read("angle", emitter.angle);
    read("area", emitter.area);
    read("at", emitter.at);
    read("gravity", emitter.gravity);
    read("drag", emitter.drag);
    read("size", emitter.size);
    read("growth", emitter.growth);
    read("rotation", emitter.rotation);
    read("spin", emitter.spin);
    read("align", emitter.align);
    read("colors", emitter.colors);
    read("local", emitter.local);
    // A particle's age is divided by its life, so life must be above zero. Negative counts would
    // upset both the emission and the capacity.
    if (emitter.burst < 0 || emitter.rate < 0.0f || emitter.duration < 0.0f || emitter.life.low <= 0.0f ||
        emitter.life.high < emitter.life.low) {
        throw std::runtime_error("burst, rate, duration or life is out of range");
    }
    return emitter;
}

}  // namespace

const ParticleEffect& ParticleEffect::Named(std::string_view name) {
    // A map never moves its entries, so references handed out earlier survive later insertions;
    // Particles holds on to them.
    static auto& effects = PerRun<std::map<std::string, ParticleEffect, std::less<>>>();
    if (const auto known = effects.find(name); known != effects.end()) return known->second;
    // The entry is made before the file is read. If reading fails it stays empty, and later calls
    // find it instead of trying again.
    ParticleEffect& effect = effects[std::string(name)];
    const std::string path = fmt::format("particles/{}", name);
    Guarded(path, [&] { effect = Parse(Resources::Text(path)); });
    return effect;
}

ParticleEffect ParticleEffect::Parse(std::string_view json) {
    const Json root = Json::parse(json);
    ParticleEffect effect;
    for (const Json& emitter : root.at("emitters")) effect.emitters.push_back(ReadEmitter(emitter));
    return effect;
}

std::size_t ParticleEffect::Capacity() const {
    float most = 0.0f;
    for (const ParticleEmitter& emitter : emitters) {
        const float life = emitter.life.high;
        // A loop of 2 seconds with a life of up to 3, a burst of 10 and a rate of 5 counts 2.5
        // bursts, so 25 + 15 + 1 = 41. Without a duration there is one burst and no division by
        // zero.
        const float bursts = emitter.loop && emitter.duration > 0.0f ? 1.0f + life / emitter.duration : 1.0f;
        const float streaming = emitter.loop ? life : std::min(life, emitter.duration);
        most += static_cast<float>(emitter.burst) * bursts + std::ceil(emitter.rate * streaming) + 1.0f;
    }
    return static_cast<std::size_t>(most);
}

}  // namespace morvane
