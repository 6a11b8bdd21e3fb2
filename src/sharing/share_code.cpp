// Index: the alphabet and the check character; the mixed-radix number; the
// versions' sprite tables; the choices in the order they are written (the
// same in every version so far); encode; decode.
#include "sharing/share_code.h"

#include <algorithm>
#include <optional>

#include "catalogue/sprite_naming.h"
#include "catalogue/sprites.h"
#include "editor/default_look.h"
#include "platform/system/translations.h"

namespace quilmera::sharing {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr unsigned kBase = 36;
// A short code is padded with leading zeros, so no two-letter word is a code.
constexpr std::size_t kMinPayload = 6;

int digitValue(char c) {
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// ---- the mixed-radix number (little-endian 32-bit limbs)

class BigNumber {
 public:
  bool zero() const { return limbs_.empty(); }

  void multiplyAdd(std::uint32_t factor, std::uint32_t add) {
    std::uint64_t carry = add;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t v = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(v);
      carry = v >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  // Divides in place and returns the remainder.
  std::uint32_t divide(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      const std::uint64_t v = (rest << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(v / divisor);
      rest = v % divisor;
    }
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    return static_cast<std::uint32_t>(rest);
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

// Choices are written first to last and read first to last: the first one
// is the number's lowest digit.
class ChoiceWriter {
 public:
  void put(std::uint32_t value, std::uint32_t radix) {
    if (radix > 1) choices_.push_back({value, radix});
  }
  std::string payload() const {
    BigNumber n;
    for (auto it = choices_.rbegin(); it != choices_.rend(); ++it) n.multiplyAdd(it->radix, it->value);
    std::string digits;
    while (!n.zero()) digits.push_back(kAlphabet[n.divide(kBase)]);
    while (digits.size() < kMinPayload) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    return digits;
  }

 private:
  struct Choice {
    std::uint32_t value, radix;
  };
  std::vector<Choice> choices_;
};

class ChoiceReader {
 public:
  explicit ChoiceReader(BigNumber n) : n_(std::move(n)) {}
  std::uint32_t take(std::uint32_t radix) { return radix > 1 ? n_.divide(radix) : 0; }
  // Everything was read: nothing is left over.
  bool finished() const { return n_.zero(); }

 private:
  BigNumber n_;
};

// ---- the versions

constexpr std::uint32_t kParts = kSharedParts;
// The sprites a code can hold per part, in part order: the sizes of each
// category's first and second set when its version was made. A catalogue
// that grows past the last table needs a new version with its own.
struct SetSizes {
  std::uint32_t first, second;
};
using SetTable = std::array<SetSizes, kSharedParts>;
constexpr SetTable kVersion1Sets = {{
    {6, 0},  {48, 0}, {18, 6}, {18, 0}, {18, 6}, {18, 6}, {44, 6},  // cuerpo .. cabelloFrente
    {18, 6}, {18, 6}, {18, 0}, {18, 6}, {18, 6}, {18, 6}, {18, 6},  // cabelloAtras .. cuernos
    {18, 6}, {18, 6}, {18, 6}, {18, 0}, {18, 6}, {18, 6}, {18, 6},  // pupila .. vestido
}};
// Version 2: the base sets doubled (hair 72, eyes with their pupils 48).
constexpr SetTable kVersion2Sets = {{
    {6, 0},  {48, 0}, {48, 6}, {36, 0}, {36, 6}, {36, 6}, {72, 6},  // cuerpo .. cabelloFrente
    {72, 6}, {36, 6}, {36, 0}, {36, 6}, {36, 6}, {36, 6}, {36, 6},  // cabelloAtras .. cuernos
    {48, 6}, {36, 6}, {36, 6}, {36, 0}, {36, 6}, {36, 6}, {36, 6},  // pupila .. vestido
}};

struct Version {
  char id;
  const SetTable& sets;
};
// Oldest first: a look is written in the oldest version that holds it, so
// the code of a look made of older sprites stays what it was.
const std::array<Version, 2> kVersions = {{{'1', kVersion1Sets}, {'2', kVersion2Sets}}};

std::uint32_t spriteRadix(const Version& v, std::size_t part) { return 1 + v.sets[part].first + v.sets[part].second; }
// Tint precisions, in the order of their choice.
constexpr std::array<int, 4> kTintBits = {8, 6, 5, 4};

const Tint8 kWhite{};

std::string defaultSprite(std::string_view category) {
  for (const editor::DefaultOption& option : editor::kDefaultLook)
    if (option.category == category) return std::string(option.sprite);
  return std::string(catalogue::kEmptySprite);
}

std::size_t eyesPart() {
  static const std::size_t at = static_cast<std::size_t>(
      std::find(sharedCategories().begin(), sharedCategories().end(), "ojos") - sharedCategories().begin());
  return at;
}

// The pupils follow the eyes (ojos_N shows pupila_N), so they are written
// against the pupil the eyes give.
std::string referenceSprite(std::size_t part, const SharedLook& look) {
  const std::string_view category = sharedCategories()[part];
  if (category == "pupila") {
    if (const auto eyes = catalogue::splitSpriteName(look[eyesPart()].sprite); eyes && eyes->category == "ojos")
      return catalogue::spriteName(eyes->compra ? "pupilaCompra" : "pupila", eyes->index);
  }
  return defaultSprite(category);
}

// 0: the empty sprite, then the first set's sprites, then the second's.
std::optional<std::uint32_t> spriteValue(const Version& v, std::size_t part, const std::string& sprite) {
  if (sprite == catalogue::kEmptySprite) return 0;
  const auto name = catalogue::splitSpriteName(sprite);
  if (!name || name->category != sharedCategories()[part] || name->index < 0) return std::nullopt;
  const auto index = static_cast<std::uint32_t>(name->index);
  const SetSizes sets = v.sets[part];
  if (!name->compra && index < sets.first) return 1 + index;
  if (name->compra && index < sets.second) return 1 + sets.first + index;
  return std::nullopt;
}

std::string spriteOf(const Version& v, std::size_t part, std::uint32_t value) {
  if (value == 0) return std::string(catalogue::kEmptySprite);
  const std::string category(sharedCategories()[part]);
  const std::uint32_t first = v.sets[part].first;
  if (value <= first) return catalogue::spriteName(category, static_cast<int>(value - 1));
  return catalogue::spriteName(category + std::string(catalogue::kCompra), static_cast<int>(value - 1 - first));
}

std::uint32_t levels(int bits) { return (1u << bits) - 1; }  // the top level
std::uint32_t toLevel(std::uint8_t channel, int bits) {
  // Nearest level, halves up: integers only, so every platform agrees.
  return (2 * std::uint32_t{channel} * levels(bits) + 255) / 510;
}
std::uint8_t fromLevel(std::uint32_t level, int bits) {
  return static_cast<std::uint8_t>((2 * level * 255 + levels(bits)) / (2 * levels(bits)));
}
// A translucent alpha: any level but the top one, which is full opacity's.
std::uint32_t alphaLevel(std::uint8_t alpha, int bits) { return std::min(toLevel(alpha, bits), levels(bits) - 1); }

// n choose k, for n up to 21 (at most 352716).
std::uint32_t choose(std::uint32_t n, std::uint32_t k) {
  if (k > n) return 0;
  std::uint64_t c = 1;
  for (std::uint32_t i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return static_cast<std::uint32_t>(c);
}

// A set of parts: its size, then its rank among the sets of that size
// (combinatorial number system: sorted parts p0 < p1 < ... rank as the sum
// of choose(p_i, i + 1)).
void putParts(ChoiceWriter& out, const std::vector<std::uint32_t>& sorted) {
  const auto k = static_cast<std::uint32_t>(sorted.size());
  std::uint32_t rank = 0;
  for (std::uint32_t i = 0; i < k; ++i) rank += choose(sorted[i], i + 1);
  out.put(k, kParts + 1);
  out.put(rank, choose(kParts, k));
}

std::vector<std::uint32_t> takeParts(ChoiceReader& in) {
  const std::uint32_t k = in.take(kParts + 1);
  std::uint32_t rank = in.take(choose(kParts, k));
  std::vector<std::uint32_t> sorted(k);
  // The largest part first: the greatest p with choose(p, i + 1) <= rank.
  std::uint32_t below = kParts;
  for (std::uint32_t i = k; i-- > 0;) {
    std::uint32_t p = below - 1;
    while (choose(p, i + 1) > rank) --p;
    sorted[i] = p;
    rank -= choose(p, i + 1);
    below = p;
  }
  return sorted;
}

// Nudges: zigzag (0, -1, 1, -2, ...), then its bit length and the bits below the top one.
void putNudge(ChoiceWriter& out, int nudge) {
  const auto z = static_cast<std::uint32_t>(nudge < 0 ? -2 * nudge - 1 : 2 * nudge);
  std::uint32_t length = 0;
  while ((z + 1) >> (length + 1)) ++length;  // z + 1 in [2^length, 2^(length+1))
  out.put(length, 16);
  out.put((z + 1) - (1u << length), 1u << length);
}

int takeNudge(ChoiceReader& in) {
  const std::uint32_t length = in.take(16);
  const std::uint32_t z = (1u << length) + in.take(1u << length) - 1;
  return (z & 1) != 0 ? -static_cast<int>((z + 1) / 2) : static_cast<int>(z / 2);
}

std::string encodeIn(const Version& v, const SharedLook& look, const std::array<std::uint32_t, kSharedParts>& sprites,
                     std::size_t precision) {
  const int bits = kTintBits[precision];
  ChoiceWriter out;
  out.put(static_cast<std::uint32_t>(precision), kTintBits.size());

  for (std::size_t p = 0; p < kSharedParts; ++p) {
    // A reference the version cannot hold (none today) is never matched.
    const std::uint32_t reference = spriteValue(v, p, referenceSprite(p, look)).value_or(spriteRadix(v, p));
    const bool asReference = sprites[p] == reference;
    out.put(asReference ? 0 : 1, 2);
    if (!asReference) out.put(sprites[p], spriteRadix(v, p));
  }

  // Tints: the distinct ones in order of first use, then which parts wear which.
  std::vector<Tint8> palette;
  std::vector<std::uint32_t> tinted, paletteIndex;
  for (std::uint32_t p = 0; p < kParts; ++p) {
    const Tint8 t = tintAtPrecision(look[p].tint, bits);
    if (t == kWhite) continue;
    auto found = std::find(palette.begin(), palette.end(), t);
    if (found == palette.end()) found = palette.insert(palette.end(), t);
    tinted.push_back(p);
    paletteIndex.push_back(static_cast<std::uint32_t>(found - palette.begin()));
  }
  out.put(static_cast<std::uint32_t>(palette.size()), kParts + 1);
  for (const Tint8 t : palette) {
    for (const std::uint8_t channel : {t.r, t.g, t.b}) out.put(toLevel(channel, bits), levels(bits) + 1);
    out.put(t.a == 255 ? 0 : 1, 2);
    if (t.a != 255) out.put(alphaLevel(t.a, bits), levels(bits));
  }
  if (!palette.empty()) {
    putParts(out, tinted);
    for (const std::uint32_t i : paletteIndex) out.put(i, static_cast<std::uint32_t>(palette.size()));
  }

  std::vector<std::uint32_t> mirrored, nudged;
  for (std::uint32_t p = 0; p < kParts; ++p) {
    if (look[p].mirrored) mirrored.push_back(p);
    if (look[p].nudge != 0) nudged.push_back(p);
  }
  putParts(out, mirrored);
  putParts(out, nudged);
  for (const std::uint32_t p : nudged) putNudge(out, look[p].nudge);

  std::string text(1, v.id);
  text += out.payload();
  text.push_back(shareCodeCheckCharacter(text));
  return text;
}

const char* const kDamaged =
    platform::translatable("This code is damaged: it holds no character. Check it and try again.");

Result<SharedLook> decodeIn(const Version& v, ChoiceReader in) {
  SharedLook look = defaultSharedLook();
  const std::uint32_t precision = in.take(kTintBits.size());
  const int bits = kTintBits[precision];

  for (std::size_t p = 0; p < kSharedParts; ++p) {
    // The reference of the pupils is known once the eyes are read (they come first).
    if (in.take(2) == 0) {
      look[p].sprite = referenceSprite(p, look);
    } else {
      look[p].sprite = spriteOf(v, p, in.take(spriteRadix(v, p)));
    }
  }

  const std::uint32_t colours = in.take(kParts + 1);
  std::vector<Tint8> palette;
  for (std::uint32_t i = 0; i < colours; ++i) {
    Tint8 t;
    t.r = fromLevel(in.take(levels(bits) + 1), bits);
    t.g = fromLevel(in.take(levels(bits) + 1), bits);
    t.b = fromLevel(in.take(levels(bits) + 1), bits);
    t.a = in.take(2) == 0 ? 255 : fromLevel(in.take(levels(bits)), bits);
    palette.push_back(t);
  }
  if (!palette.empty()) {
    for (const std::uint32_t p : takeParts(in))
      look[p].tint = palette[in.take(static_cast<std::uint32_t>(palette.size()))];
  }

  for (const std::uint32_t p : takeParts(in)) look[p].mirrored = true;
  for (const std::uint32_t p : takeParts(in)) {
    look[p].nudge = takeNudge(in);
    if (look[p].nudge == 0) return fail(kDamaged);
  }
  if (!in.finished()) return fail(kDamaged);
  return look;
}

}  // namespace

const std::vector<std::string>& sharedCategories() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> parts;
    for (const std::string& c : catalogue::partCategories())
      if (c != "fondo") parts.push_back(c);
    return parts;
  }();
  return list;
}

SharedLook defaultSharedLook() {
  SharedLook look;
  for (std::size_t p = 0; p < kSharedParts; ++p) look[p].sprite = defaultSprite(sharedCategories()[p]);
  return look;
}

Tint8 tintAtPrecision(Tint8 t, int bits) {
  const auto at = [bits](std::uint8_t c) { return fromLevel(toLevel(c, bits), bits); };
  // The opaque flag keeps full opacity exact at every precision.
  return {at(t.r), at(t.g), at(t.b), t.a == 255 ? std::uint8_t{255} : fromLevel(alphaLevel(t.a, bits), bits)};
}

char shareCodeCheckCharacter(std::string_view text) {
  // ISO 7064 MOD 37,36 (hybrid system, M = 36).
  unsigned p = kBase;
  for (const char c : text) {
    unsigned s = (p + static_cast<unsigned>(digitValue(c))) % kBase;
    if (s == 0) s = kBase;
    p = (2 * s) % (kBase + 1);
  }
  return kAlphabet[(kBase + 1 - p) % kBase];
}

Result<ShareCode> encodeShareCode(const SharedLook& look) {
  for (std::size_t p = 0; p < kSharedParts; ++p)
    if (look[p].nudge < -kMaxNudge || look[p].nudge > kMaxNudge)
      return fail(platform::fill(platform::translatable("The {} part is moved too far to be put in a code."),
                                 {sharedCategories()[p]}));
  std::optional<std::size_t> unheld;  // a part the latest version cannot hold
  for (const Version& v : kVersions) {
    std::array<std::uint32_t, kSharedParts> sprites{};
    unheld.reset();
    for (std::size_t p = 0; p < kSharedParts && !unheld; ++p) {
      const std::optional<std::uint32_t> value = spriteValue(v, p, look[p].sprite);
      if (value) sprites[p] = *value;
      else unheld = p;
    }
    if (unheld) continue;
    ShareCode code;
    for (std::size_t precision = 0; precision < kTintBits.size(); ++precision) {
      code = {encodeIn(v, look, sprites, precision), kTintBits[precision]};
      if (code.text.size() <= kShareCodeTarget) break;
    }
    return code;
  }
  return fail("The " + std::string(sharedCategories()[*unheld]) + " part (\"" + look[*unheld].sprite +
              "\") cannot be put in a code.");
}

Result<SharedLook> decodeShareCode(std::string_view typed) {
  if (typed.size() > kShareCodeMaxTyped)
    return fail(platform::translatable("This is too long to be a character code."));
  std::string code;
  for (const char c : typed) {
    if (c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r') continue;
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (digitValue(upper) < 0) return fail(platform::translatable("A character code holds only letters and digits."));
    code.push_back(upper);
  }
  if (code.empty()) return fail(platform::translatable("Type or paste a character code first."));
  if (code.size() < 2 + kMinPayload)
    return fail(platform::translatable("This code is too short: check it and try again."));
  const std::string_view body = std::string_view(code).substr(0, code.size() - 1);
  if (shareCodeCheckCharacter(body) != code.back()) {
    return fail(platform::translatable("This code has a typing mistake: check it and try again."));
  }
  const auto version =
      std::find_if(kVersions.begin(), kVersions.end(), [&](const Version& v) { return v.id == body.front(); });
  if (version == kVersions.end()) {
    return digitValue(body.front()) > digitValue(kVersions.back().id)
               ? fail(platform::translatable("This code comes from a newer Quilmera: update the app to open it."))
               : fail(kDamaged);
  }
  BigNumber n;
  for (const char c : body.substr(1)) n.multiplyAdd(kBase, static_cast<std::uint32_t>(digitValue(c)));
  return decodeIn(*version, ChoiceReader(std::move(n)));
}

}  // namespace quilmera::sharing
