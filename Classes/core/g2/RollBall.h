#pragma once
// One ball of game 2: its face (one of the 90 ball images) with three hidden children at its
// centre: the cover every ball shows while the player answers (z 1), the wrong mark and the
// right mark (z 2). Its pace and body live in the physics world (g2::BallWorld) under the id
// the ball carries; the ball holds no pointer into the world, so it may outlive it safely.
// Made only through create(); the scene graph (the game layer) keeps it alive.

#include <string>

#include "core/g2/G2World.h"
#include "engine/scene/Sprite.h"

class RollBall : public engine::Sprite {
public:
    // The ball wearing `image`, autoreleased; null when the image or an overlay cannot load.
    static RollBall* create(const std::string& image, bool);
    static RollBall* create(const std::string& image);

    // The three hidden children, not selected.
    bool init() override;
    const char* typeName() const override { return "RollBall"; }

    virtual int getStage() const { return m_stage; }
    virtual void setStage(int stage) { m_stage = stage; }
    virtual bool getIsSelected() const { return m_selected; }
    virtual void setIsSelected(bool selected) { m_selected = selected; }
    // The id of its body in the world; 0 before it rolls and after its body is gone.
    virtual g2::BallId getBallBody() const { return m_body; }
    virtual void setBallBody(g2::BallId id) { m_body = id; }

    void showMaskSprite(bool show);
    // The cover fades out in 0.2 s.
    void showNormalSpire();
    // The cover and the wrong mark fade out in 1 s.
    void rollBallFadeOut();
    // Upright again; right: the right mark, then after 0.3 s no marks and the cover fades out in
    // 0.2 s, showing the face; wrong: the wrong mark.
    void showResoultSprite(bool right);

    engine::Sprite* maskSprite() const { return m_mask; }

private:
    RollBall() = default;
    bool initWithImage(const std::string& image);

    engine::Sprite* m_mask = nullptr;
    engine::Sprite* m_wrong = nullptr;
    engine::Sprite* m_right = nullptr;
    int m_stage = 1;
    bool m_selected = false;
    g2::BallId m_body = 0;
};
