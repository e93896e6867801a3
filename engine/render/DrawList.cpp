/*
 * Collects triangles in one shared vertex array and one shared index array, with commands that
 * mark which run of indices uses which texture. Both add methods first call beginCommand, then
 * append vertices and indices, then raise the last command's index count. Indices are stored
 * relative to the whole vertex array, not to the batch.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::clear() {
    m_vertices.clear();
    m_indices.clear();
    m_commands.clear();
}

// Only the last command can grow, which keeps each run contiguous and preserves drawing order:
// textures A, A, B, A give three commands.
void DrawList::beginCommand(Texture2D* texture) {
    if (!m_commands.empty() && m_commands.back().texture == texture) return;
    m_commands.push_back(DrawCommand{texture, static_cast<uint32_t>(m_indices.size()), 0});
}

void DrawList::addQuad(Texture2D* texture, const float corners[8], float u0, float v0, float u1, float v1, uint8_t r,
                       uint8_t g, uint8_t b, uint8_t a) {
    beginCommand(texture);
    int base = static_cast<int>(m_vertices.size());
    // Bottom corners take v1 because y grows upwards while v grows downwards.
    m_vertices.push_back(DrawVertex{corners[0], corners[1], r, g, b, a, u0, v1});
    m_vertices.push_back(DrawVertex{corners[2], corners[3], r, g, b, a, u1, v1});
    m_vertices.push_back(DrawVertex{corners[4], corners[5], r, g, b, a, u1, v0});
    m_vertices.push_back(DrawVertex{corners[6], corners[7], r, g, b, a, u0, v0});
    // Two triangles share the diagonal from corner 0 to corner 2. With base 4 the stored indices
    // are 4, 5, 6, 4, 6, 7.
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int i : quad) m_indices.push_back(base + i);
    m_commands.back().indexCount += 6;
}

void DrawList::addTriangles(Texture2D* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return;
    int valid = 0;
    for (int i = 0; i < indexCount; ++i) {
        // Checked before anything is appended, so a refused batch leaves the list untouched.
        if (indices[i] < 0 || indices[i] >= vertexCount) return;  // refuse the whole batch
        ++valid;
    }
    beginCommand(texture);
    int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) m_indices.push_back(base + indices[i]);
    m_commands.back().indexCount += static_cast<uint32_t>(valid);
}

}  // namespace engine
