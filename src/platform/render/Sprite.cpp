#include "platform/render/Sprite.h"

#include "platform/render/Atlases.h"

namespace morvane {

Sprite::Sprite(std::string_view name) : sheet_(name.empty() ? nullptr : &Atlases::Named(name)) {
    // Asking now finds a wrong name even in a run that never draws. A constant made before the atlases
    // are known is checked when it is used.
    if (Atlases::Loaded()) Sheet();
}

bool Sprite::Exists(std::string_view name) {
    return !Atlases::Named(name).frames.empty();
}

std::string_view Sprite::Name() const {
    return sheet_ ? std::string_view(sheet_->name) : "";
}

Vec2 Sprite::Size() const {
    return Sheet() ? sheet_->size : Vec2(0.0f);
}

int Sprite::Frames() const {
    return Sheet() ? static_cast<int>(sheet_->frames.size()) : 1;
}

const SpriteSheet* Sprite::Sheet() const {
    if (!sheet_ || !sheet_->frames.empty()) return sheet_;
    Atlases::ReportMissing(*sheet_);
    return nullptr;
}

}  // namespace morvane
