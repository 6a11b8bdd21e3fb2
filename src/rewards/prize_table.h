// The chest's prize: one draw r in [1, 100) gives 10, 15, 30 or 40 coins.
#pragma once

namespace quilmera::rewards {

inline constexpr int kFirstDraw = 1, kDrawEnd = 100;  // r is drawn in [1, 100)

int coinsForDraw(int r);

}  // namespace quilmera::rewards
