#pragma once
// One frame's geometry: coloured, textured triangles in design points (origin bottom-left).
// Nodes append to it while the scene is visited; a backend turns it into pixels.
// The list owns nothing: texture pointers are kept alive by the nodes (and the texture cache)
// until the frame has been drawn.

#include <cstdint>
#include <vector>

namespace engine {

class Texture2D;

struct DrawVertex {
    float x, y;          // design points
    uint8_t r, g, b, a;  // premultiplied by nothing: straight alpha
    float u, v;          // normalised texture coordinates (0,0 top-left of the image)
};

// A run of indices that share one texture (null: untextured, colour only).
struct DrawCommand {
    Texture2D* texture;
    uint32_t firstIndex;
    uint32_t indexCount;
};

class DrawList {
public:
    void clear();

    // Appends a quad. corners: bottom-left, bottom-right, top-right, top-left in design points;
    // uv: the texture rectangle in normalised coordinates (u0,v0 top-left, u1,v1 bottom-right).
    void addQuad(Texture2D* texture, const float corners[8], float u0, float v0, float u1, float v1, uint8_t r,
                 uint8_t g, uint8_t b, uint8_t a);

    // Appends arbitrary triangles (indices relative to the given vertices).
    void addTriangles(Texture2D* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                      int indexCount);

    const std::vector<DrawVertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    const std::vector<DrawCommand>& commands() const { return m_commands; }
    bool empty() const { return m_commands.empty(); }

private:
    void beginCommand(Texture2D* texture);

    std::vector<DrawVertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<DrawCommand> m_commands;
};

}  // namespace engine
