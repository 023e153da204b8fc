#pragma once

namespace tide {

/// How much the renderer spends on a frame.
class Quality {
public:
    enum class Level {
        Low = 1,
        Medium = 2, ///< Finer shadows, with soft edges.
        High = 3,   ///< Smooth edges as well.
    };

    /// `Low` until it is set.
    [[nodiscard]] static Level GetLevel();
    static void SetLevel(Level level);

    /// Edges are not smoothed below `FINE_SHADER_DETAIL`.
    static constexpr int FINE_SHADER_DETAIL = 400;
    [[nodiscard]] static int GetMaximumShaderDetail();
    static void SetMaximumShaderDetail(int detail);
};

} // namespace tide
