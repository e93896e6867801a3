#include "core/g4/TouchDisk.h"

#include "util/GameLog.h"

TouchDisk* TouchDisk::create() {
    auto* area = new TouchDisk();
    if (!area->initWithFile("game4/blue_1_R.png")) {
        GAME_LOG("option touch area image missing: game4/blue_1_R.png");
        delete area;
        return nullptr;
    }
    area->autorelease();
    return area;
}
