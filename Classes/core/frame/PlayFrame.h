#pragma once
// The frame every level follows, written once for the ten games:
//   StartCountdown  the turning card 3-2-1 (ticks at 1.0 s, 2.2 s, 3.4 s)
//   TopBarProgress  the progress bar on the top bar
//   LevelEnd        the level's outcome, the end-of-level request (sent once), the host's reply
//   LevelClock      the level clock and its time bar on the top bar
//   TaskIcons       form A's row of task icons on the top bar
//   MissionBanner   the mission banner of form-A games
//   ResultCard      the result screen: common frame + form A, B1 or B2, gate update, IQ badge
//   PlayFrameTable  what differs per game, as data (title, id sent, grade rule, end teardown, form, ...)
// Navigation (callNextGate, backSelectMap, RestartGame, back key) is in GameLayer and PlayLayer.
//
// Ownership: the pieces are plain members of the level skeleton (PlayLayer), which is how games
// use them. The nodes they build belong to the scene graph; the pointers they keep are non-owning
// and valid while the layer lives. Timers they schedule (the result screen, the end bar's
// watcher) are scheduled on the layer, so they stop when the layer goes.

#include "core/frame/GateProgress.h"
#include "core/frame/LevelEnd.h"
#include "core/frame/PlayFrameTable.h"
#include "core/frame/ResultCard.h"
#include "core/frame/StartCountdown.h"
#include "core/frame/TopBarProgress.h"
