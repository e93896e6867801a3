/*
 * Counts frames and records the latest list's vertex and command totals without drawing.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void NullRenderer::render(const DrawList& list, float, float) {
    ++m_frames;
    m_vertices = list.vertices().size();
    m_commands = list.commands().size();
}

}  // namespace engine
