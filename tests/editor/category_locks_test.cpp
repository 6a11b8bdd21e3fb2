// Locks on the category tabs: the dice leaves locked parts and tints as they
// are, rolls the others exactly as without locks, and the locks are kept.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/category_locks.h"
#include "figure_fixture.h"
#include "platform/engine/ui/toggle.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "platform/system/random_source.h"

namespace quilmera::editor::testing {
namespace {

// The tests turn the dice by calling generadorRandom on the controller that FigureFixture has
// already started, and set locks through the toggles found under the bar's tabs. Reseeding the
// random source makes a roll repeatable, so the same seed can be compared with and without locks.
// The locks behaviour is made in each test by makeLocks, after the controller, and the stored list
// of locks is the state that outlives it.
class CategoryLocksTest : public FigureFixture {
 protected:
  // The bar with a tab per part category and the lock template, as the scene has them.
  CategoryLocks& makeLocks() {
    // The three roots of one call share a number, raised only when the last is made, so a test may
    // call this twice in one scene: "bar0" first, then "bar1".
    platform::SceneObject& bar = s.engine->scenes().createRoot("bar" + std::to_string(made_));
    for (const auto& c : partCategories()) bar.createChild("Btn" + c);
    platform::SceneObject& tmpl = s.engine->scenes().createRoot("lockTemplate" + std::to_string(made_));
    tmpl.add<platform::Toggle>();
    tmpl.setActive(false);
    platform::SceneObject& holder = s.engine->scenes().createRoot("CategoryLocks" + std::to_string(made_++));
    auto& locks = holder.add<CategoryLocks>();
    // Both references must be set before the single frame run below, because tests look up the
    // toggles as soon as this returns.
    locks.bar = &bar;
    locks.lockTemplate = &tmpl;
    s.runSeconds(0.05);
    return locks;
  }
  // Asks for a category that has a lock: the result of the search is dereferenced unchecked, and
  // "fondo" and "pupila" have none.
  platform::Toggle& lockOf(CategoryLocks& locks, const std::string& c) {
    return *locks.bar.get()->findDescendant("lock" + c)->get<platform::Toggle>();
  }
  // A text of the whole figure for comparing two rolls. It holds sprite names and the red and
  // green of each tint, so a change in blue, alpha or position alone doesn't show in it.
  std::string look() {
    std::string out;
    for (const auto& c : partCategories()) {
      const platform::Colour t = image(part(c)).colour();
      out += c + "=" + spriteOn(part(c)) + "/" + std::to_string(t.r) + "," + std::to_string(t.g) + " ";
    }
    return out;
  }
  int made_ = 0;
};

TEST_F(CategoryLocksTest, LockedPartsAndTintsStayOverFiftyRollsWhileTheOthersFollowTheDice) {
  CategoryLocks& locks = makeLocks();
  // Both have a tab in the bar, yet neither gets a lock.
  EXPECT_EQ(locks.bar.get()->findDescendant("lockfondo"), nullptr);
  EXPECT_EQ(locks.bar.get()->findDescendant("lockpupila"), nullptr);
  const std::vector<std::vector<std::string>> tables = {
      {"cabelloFrente"}, {"ojos", "gorro"}, {"cuerpo", "cabelloAtras", "cola", "cejas"}, {"sueter", "boca", "alas"}};
  // Seeded once for all four tables, so their 200 counted rolls come out the same on each run.
  s.engine->services().random().reseed(5);
  for (const auto& locked : tables) {
    // Rolled before locking, so the looks to be kept are ones the dice gave.
    s.control->generadorRandom();
    for (const auto& c : locked) lockOf(locks, c).setOn(true);
    std::map<std::string, std::string> sprites;
    std::map<std::string, platform::Colour> tints;
    for (const auto& c : locked) sprites[c] = spriteOn(part(c)), tints[c] = image(part(c)).colour();
    const std::string pupils = spriteOn(part("pupila"));
    std::map<std::string, int> changes;
    for (int roll = 0; roll < 50; ++roll) {
      // Taken anew in each round: a roll is compared with the one just before it, not with the
      // first.
      const std::string before = look();
      s.control->generadorRandom();
      for (const auto& c : locked) {
        EXPECT_EQ(spriteOn(part(c)), sprites[c]) << c;
        EXPECT_EQ(image(part(c)).colour(), tints[c]) << c;
      }
      // The pupils follow the eyes, so locked eyes keep them too.
      if (locks.isLocked("ojos")) {
        EXPECT_EQ(spriteOn(part("pupila")), pupils);
      }
      EXPECT_EQ(spriteOn(part("cuernos")), "mascara");
      // The unlocked hair parts still share one tint.
      std::vector<platform::Colour> hair;
      // The third table locks three of these and leaves only cabelloFrente, so the comparison has
      // something to tell in the other tables.
      for (const char* c : {"cejas", "cabelloFrente", "cabelloAtras", "cola"})
        if (!locks.isLocked(c)) hair.push_back(image(part(c)).colour());
      for (const auto& t : hair) EXPECT_EQ(t, hair.front());
      for (const auto& c : {"boca", "zapatos", "cabelloFrente"})
        if (!locks.isLocked(c) && spriteOn(part(c)) != sprites[c]) ++changes[c];
      EXPECT_NE(look(), before);
    }
    for (const auto& [c, n] : changes) EXPECT_GT(n, 0) << c;
    // The same toggles serve the next table, which must begin with nothing locked.
    for (const auto& c : locked) lockOf(locks, c).setOn(false);
  }
}

// A lock must not shift the random sequence: with two parts locked, seed 7 has to give the others
// the sprites it gave them when nothing was locked.
TEST_F(CategoryLocksTest, UnlockedCategoriesGetTheSameDrawsAsWithoutLocks) {
  CategoryLocks& locks = makeLocks();
  const auto roll = [this](std::uint64_t seed) {
    s.engine->services().random().reseed(seed);
    s.control->generadorRandom();
  };
  roll(7);
  const std::string unlocked = look();
  lockOf(locks, "cabelloFrente").setOn(true);
  lockOf(locks, "cuerpo").setOn(true);
  // Another seed in between moves the unlocked parts on, so a match after the second roll with 7
  // comes from that roll and not from sprites left standing.
  roll(8);
  const std::string kept = spriteOn(part("cabelloFrente")) + spriteOn(part("cuerpo"));
  roll(7);
  for (const auto& c : partCategories()) {
    if (c == "cabelloFrente" || c == "cuerpo") continue;
    // The entry ends before the slash, as in "boca=boca_3", so the sprite is compared and the tint
    // is not.
    const std::string entry = c + "=" + spriteOn(part(c));
    EXPECT_NE(unlocked.find(entry), std::string::npos) << entry;
  }
  EXPECT_EQ(spriteOn(part("cabelloFrente")) + spriteOn(part("cuerpo")), kept);
}

TEST_F(CategoryLocksTest, LocksAreKeptAndReadBackWhileUnknownNamesAreDropped) {
  CategoryLocks& first = makeLocks();
  lockOf(first, "gorro").setOn(true);
  lockOf(first, "ojos").setOn(true);
  lockOf(first, "gorro").setOn(false);
  lockOf(first, "cola").setOn(true);
  // Unlocking gorro takes it out of the stored list. The names aren't in locking order: ojos was
  // locked before cola but follows it.
  EXPECT_EQ(*s.store.services().store().getString(kLockedCategoriesKey).value(), "cola,ojos");
  // The first instance goes, and a frame runs, before the second is made, so what the second knows
  // must come from the store.
  first.object().destroy();
  s.runSeconds(0.05);

  // The good names stand among an empty entry, a category without a lock, an unknown name and a
  // trailing comma; none of these may stop ojos and cola from being read.
  ASSERT_TRUE(s.store.services().store().setString(kLockedCategoriesKey, "ojos,,fondo,nonsense,cola,"));
  CategoryLocks& next = makeLocks();
  EXPECT_TRUE(next.isLocked("ojos"));
  EXPECT_TRUE(next.isLocked("cola"));
  EXPECT_FALSE(next.isLocked("fondo"));
  EXPECT_FALSE(next.isLocked("nonsense"));
  // The toggles must show the restored state too, not just isLocked.
  EXPECT_TRUE(lockOf(next, "ojos").isOn());
  EXPECT_FALSE(lockOf(next, "gorro").isOn());
}

}  // namespace
}  // namespace quilmera::editor::testing
