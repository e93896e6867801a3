#include "core/MainScene.h"

// Without a host call the launch runs game 2.
int MainScene::s_gameId = 2;
