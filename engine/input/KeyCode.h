#pragma once
// Keys the engine reports. The glue maps platform keys onto these.

namespace engine {

enum class KeyCode {
    Other,
    Back,  // the Android back key
    Escape,
    Backspace,
    Enter,
    Space,
    Menu,
    Up,
    Down,
    Left,
    Right,
};

}  // namespace engine
