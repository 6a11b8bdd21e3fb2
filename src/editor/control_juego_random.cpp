// ControlJuego: the random character. Every draw comes from the app's one
// random source, in a fixed order, so a seeded run dresses the same character.
// A locked category (CategoryLocks) keeps its part and tint; its draws are
// still made, so the unlocked ones get what they would get without locks.
#include <array>
#include <string_view>

#include "catalogue/sprite_naming.h"
#include "editor/category_locks.h"
#include "editor/category_model.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "platform/services/services.h"
#include "platform/system/random_source.h"

namespace quilmera {

namespace {

// Worn only when their roll in [1, 100) is at most 50, in the order rolled.
constexpr std::array<std::string_view, 5> kSometimesWorn = {"gorro", "lentes", "alas", "sueter", "cabelloAtras"};
// They share one random tint.
constexpr std::array<std::string_view, 4> kTinted = {"cejas", "cabelloFrente", "cabelloAtras", "cola"};
constexpr int kWornAtMost = 50;

template <std::size_t N>
int indexIn(const std::array<std::string_view, N>& list, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

void ControlJuego::generadorRandom() {
  editor::playSound(buttonClick);
  platform::RandomSource& random = scene().services().random();
  std::array<int, kSometimesWorn.size()> rolls{};
  for (int& roll : rolls) roll = random.range(1, 100);
  const float r = random.range(0, 255) / 255.0f;
  const float g = random.range(0, 255) / 255.0f;
  const float b = random.range(0, 255) / 255.0f;
  const platform::Colour tint{r, g, b, 1};

  const editor::CategoryLocks* locks = editor::CategoryLocks::instance.get();
  for (const std::string& c : categorias) {
    if (c == "fondo" || c == "pupila") continue;
    const int sometimes = indexIn(kSometimesWorn, c);
    const bool worn = c != "cuernos" && (sometimes < 0 || rolls[sometimes] <= kWornAtMost);
    const int index = random.range(0, c == "cuerpo" ? 3 : 18);
    if (locks != nullptr && locks->isLocked(c)) continue;
    ponerItem(c, worn ? catalogue::spriteName(c, index) : std::string(editor::kEmptySprite));
    if (indexIn(kTinted, c) >= 0)
      if (auto* image = editor::imageOf(currentPart(c))) image->setColour(tint);
  }
}

}  // namespace quilmera
