#pragma once
// The frame every level follows, written once for the ten games:
//   StartCountdown  the turning card 3-2-1 (ticks at 1.0 s, 2.2 s, 3.4 s)
//   TopBarProgress  the progress bar on the top bar
//   LevelEnd        the end-of-level request (sent once) and the host's reply
//   ResultCard      the result screen: common frame + form A, B1 or B2, gate update, IQ badge
//   PlayFrameTable  what differs per game, as data (title, id sent, grade rule, form, ...)
// Navigation (callNextGate, backSelectMap, RestartGame, back key) is in GameLayer.
//
// Ownership: the pieces are plain members of the game layer. The nodes they build belong to the
// scene graph; the pointers they keep are non-owning and valid while the layer lives. Timers they
// schedule (the result screen, the end bar's watcher) are scheduled on the layer, so they stop
// when the layer goes.
//
// How a game uses it (game 3, in short):
//
//   class G3_ColorMixture : public GameLayer, public PlatformDelegate {
//       const frame::PlayFrameValues& m_values = frame::playFrameValues(3);
//       frame::StartCountdown m_countdown;  frame::TopBarProgress m_progress;
//       frame::LevelEnd m_end;  frame::EndBar m_endBar;
//   };
//   init:          m_countdown.start(m_bg, [this](Node* n) { reverseTime(n); });
//   reverseTime:   if (m_countdown.tick()) { initPauseUI(true); ...build the board... }
//   level start:   m_progress.build(topBar, target, task, true);
//   on progress:   m_progress.refresh(done, task);
//   level end:     if (!m_end.request(this, m_values, right, task, target)) return;  // once
//   onResponse():  m_end.onResponse(this, [this] { finish(0); });
//   finish:        frame::showResultScreen(this, m_bg, topBar, m_values,
//                      frame::summaryFromCounts(gate, right, task, target), &m_endBar);
//   ExitGame():    m_end.markLeft(); backSelectMap(nullptr);
//
// Form A games fill ResultSummary::marks (one bool per task) and set passed / fullScore by their
// own rule; form B games can use summaryFromCounts.

#include "core/frame/GateProgress.h"
#include "core/frame/LevelEnd.h"
#include "core/frame/PlayFrameTable.h"
#include "core/frame/ResultCard.h"
#include "core/frame/StartCountdown.h"
#include "core/frame/TopBarProgress.h"
