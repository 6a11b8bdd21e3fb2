// Feeds arbitrary text to the stored-value reader's numbers: as a float and
// an integer alone, and as every coordinate and colour channel of the
// documents that hold them. A number that reads must be one the app can
// use (finite, within kStoredCoordinateLimit for a place), and its written
// form must read back as the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/helper.h"
#include "records/value_text.h"

namespace {

using quilmera::Helper;

[[noreturn]] void fault(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

void usablePlace(float v, std::string_view text) {
  if (!(std::fabs(v) <= quilmera::kStoredCoordinateLimit)) fault("an unusable place was read", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<float> f = quilmera::parseFloat(text); f && !std::isnan(*f)) {
    const std::optional<float> again = quilmera::parseFloat(quilmera::formatFloat(*f));
    if (!again || *again != *f) fault("a float does not read back from its written form", text);
  }
  if (const std::optional<std::int32_t> i = quilmera::parseInt(text)) {
    if (quilmera::parseInt(quilmera::formatInt(*i)) != i) fault("an integer does not read back", text);
  }
  const std::string number(text);
  const auto positions = Helper::Deserialize<std::vector<quilmera::StoredPosition>>(
      "<ArrayOfVector3><Vector3><x>" + number + "</x><y>" + number + "</y><z>1</z></Vector3></ArrayOfVector3>");
  if (positions)
    for (const quilmera::StoredPosition& p : *positions) usablePlace(p.x, text), usablePlace(p.y, text);
  const auto props = Helper::Deserialize<quilmera::ListaDragables>(
      "<ArrayOfObjetoDragable><ObjetoDragable><X>" + number + "</X><Y>0</Y></ObjetoDragable></ArrayOfObjetoDragable>");
  if (props)
    for (const quilmera::DragableEntry& e : *props)
      std::visit([&](const auto& o) { usablePlace(o.X, text), usablePlace(o.Y, text); }, e);
  const auto colours = Helper::Deserialize<std::vector<quilmera::StoredColour>>("<ArrayOfColor><Color><r>" + number +
                                                                                "</r></Color></ArrayOfColor>");
  if (colours)
    for (const quilmera::StoredColour& c : *colours)
      if (!std::isfinite(c.r)) fault("a colour channel that is not finite was read", text);
  const auto figure =
      Helper::Deserialize<quilmera::Personaje>("<Personaje><X>" + number + "</X><Elementos><Elemento><Posicion><x>" +
                                               number + "</x></Posicion></Elemento></Elementos></Personaje>");
  if (figure) {
    usablePlace(figure->X, text);
    for (const quilmera::Elemento& e : figure->Elementos.value_or(std::vector<quilmera::Elemento>{}))
      usablePlace(e.Posicion.x, text);
  }
  return 0;
}
