/*
 * Turns a draw into coins by rising upper bounds: of the draws 1 to 99, 50 give 10, 20 give 15, 25
 * give 30 and 4 give 40.
 */
#include "rewards/prize_table.h"

namespace quilmera::rewards {

int coinsForDraw(int r) {
  if (r <= 50) return 10;
  if (r <= 70) return 15;
  if (r <= 95) return 30;
  return 40;
}

}  // namespace quilmera::rewards
