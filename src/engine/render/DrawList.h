#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

// Red, green, blue and alpha, with the colours already multiplied by the alpha.
using Pixel = std::array<std::uint8_t, 4>;

// Triangles in screen pixels (y up), in painting order: what a painter records and a display draws.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };
    // A run of indices that share a texture, which is absent for plain colour.
    struct Batch {
        std::shared_ptr<Texture> texture;
        int firstVertex = 0;
        int firstIndex = 0;
    };

    std::vector<Vertex> vertices;
    // Counted from the batch's first vertex.
    std::vector<int> indices;
    std::vector<Batch> batches;
    Color background{0, 0, 0, 0};

    void Clear(Color color) {
        vertices.clear();
        indices.clear();
        batches.clear();
        background = color;
    }
};

} // namespace engine
