#pragma once
// The "no stale frame" comparison mode. The engine skips a frame when it believes nothing shown
// changed; this proves it. The check is the frames' renderer: it keeps what the last drawn frame
// handed the backend. After every frame that ran but drew nothing, the scene is drawn anyway and
// compared with the last drawn picture: when the two draw lists are identical (same triangles,
// same textures with the same pixels) the pictures are identical by construction; otherwise both
// are rasterised offscreen and compared pixel for pixel. A skipped frame whose picture differs is
// a missed invalidation; its report names the node types whose own drawing changed.
//
// Ownership: the check owns its offscreen targets and keeps a reference on every texture of the
// last drawn frame (so its pixels stay comparable); the glue holds it as a non-owning renderer,
// so it must outlive glue::shutdown().

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {
class Texture2D;
}  // namespace engine

namespace player {
class OffscreenTarget;
}  // namespace player

namespace mgtest {

class StaleFrameCheck : public engine::Renderer {
public:
    // At most this many faults keep their full report (the count goes on).
    static constexpr size_t kKeptReports = 5;

    // Pictures are compared at `width` x `height` pixels (the window's size).
    StaleFrameCheck(int width, int height);
    ~StaleFrameCheck() override;
    StaleFrameCheck(const StaleFrameCheck&) = delete;
    StaleFrameCheck& operator=(const StaleFrameCheck&) = delete;

    // True when the mode is asked for by the environment (MG_CHECK_STALE_FRAMES=1).
    static bool wantedByEnvironment();

    // Renderer: a drawn frame becomes the last drawn picture.
    void render(const engine::DrawList& list, float designWidth, float designHeight) override;

    // Call right after each frame that ran, with what the glue answered.
    void afterFrame(bool drew);
    // The screen was drawn outside a frame (a capture): the scene as it stands is the picture.
    void pictureRedrawn();

    long drawnFrames() const { return m_drawn; }
    // Frames that were skipped and compared, and those of them that differed.
    long comparedFrames() const { return m_compared; }
    long staleFrames() const { return m_stale; }
    // The first faults' reports (each names the frame, the differing area and the node types).
    const std::vector<std::string>& reports() const { return m_reports; }
    // "" when no skipped frame differed; otherwise every kept report and the total.
    std::string summary() const;

private:
    struct Picture;  // a draw list with its textures held and their pixel generations
    struct Drawn;    // one node's own drawing

    void remember(const engine::DrawList& list, float designWidth, float designHeight);
    // Pixels that differ between the last picture and `now` (0: none), and their box.
    int differingPixels(const engine::DrawList& now, int box[4]);
    std::string nodesThatChanged() const;

    int m_width;
    int m_height;
    std::unique_ptr<Picture> m_last;
    std::vector<Drawn> m_lastNodes;
    std::unique_ptr<player::OffscreenTarget> m_target;  // rasterises both pictures, on a mismatch
    engine::DrawList m_scratch;
    long m_frames = 0;
    long m_drawn = 0;
    long m_compared = 0;
    long m_stale = 0;
    std::vector<std::string> m_reports;
};

}  // namespace mgtest
