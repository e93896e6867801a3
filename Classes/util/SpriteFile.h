#pragma once
// The create pattern for a sprite class shown from one image file: allocate, take the image,
// hand the sprite to the autorelease pool; null and a log line when the image cannot be read.
// T derives from engine::Sprite and is default-constructible from here.

#include <string>

#include "util/GameLog.h"

template <typename T>
T* createFromFile(const std::string& file) {
    T* sprite = new T();
    if (!sprite->initWithFile(file)) {
        GAME_LOG("image missing: " + file);
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
