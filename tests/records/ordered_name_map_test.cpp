// The scene map's order rule: re-entered names keep their place; a new name
// takes the most recently freed place.
#include "records/ordered_name_map.h"

#include <gtest/gtest.h>

namespace quilmera {
namespace {

// Joins the names in visiting order with no separator, which is why the order cases use one-letter
// names.
std::string order(const OrderedNameMap& map) {
  std::string names;
  map.forEach([&](const std::string& name, const StoredPosition&) { names += name; });
  return names;
}

struct Step {
  char op;  // '+' add, '-' remove
  const char* name;
};

struct OrderCase {
  const char* what;
  std::vector<Step> steps;
  const char* expected;
};

TEST(OrderedNameMap, OrderAfterRemovalsAndEntries) {
  // In the fourth case A frees the first place and then C the third, so D goes into the third and
  // E into the first, which reads EBD.
  const OrderCase cases[] = {
      {"entry order", {{'+', "A"}, {'+', "B"}, {'+', "C"}}, "ABC"},
      {"remove and re-enter keeps the place", {{'+', "A"}, {'+', "B"}, {'+', "C"}, {'-', "B"}, {'+', "B"}}, "ABC"},
      {"a new name takes the freed place", {{'+', "A"}, {'+', "B"}, {'+', "C"}, {'-', "A"}, {'+', "D"}}, "DBC"},
      {"most recently freed first",
       {{'+', "A"}, {'+', "B"}, {'+', "C"}, {'-', "A"}, {'-', "C"}, {'+', "D"}, {'+', "E"}},
       "EBD"},
      {"then last", {{'+', "A"}, {'+', "B"}, {'-', "A"}, {'+', "C"}, {'+', "D"}}, "CBD"},
      {"removing an absent name frees nothing", {{'+', "A"}, {'-', "X"}, {'+', "B"}}, "AB"},
  };
  for (const OrderCase& c : cases) {
    // A fresh map per case, because places freed in one case would steer where the names of the
    // next one land.
    OrderedNameMap map;
    for (const Step& s : c.steps) {
      // The result of remove is ignored here, since one case removes an absent name on purpose.
      if (s.op == '+') map.add(s.name, {});
      else map.remove(s.name);
    }
    EXPECT_EQ(order(map), c.expected) << c.what;
  }
}

TEST(OrderedNameMap, LookupReplaceAndDuplicates) {
  OrderedNameMap map;
  map.add("Ana", {1, 2, 0});
  map.add("Luz", {3, 4, 0});
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(*map.find("Ana"), (StoredPosition{1, 2, 0}));
  // Lookup is case-sensitive, and a miss gives a null pointer.
  EXPECT_EQ(map.find("ana"), nullptr);
  // add refuses a name that is present, while set below overwrites it.
  EXPECT_THROW(map.add("Ana", {}), std::invalid_argument);

  map.set("Ana", {5, 6, 0});  // in place
  map.set("Sol", {7, 8, 0});  // new, last
  EXPECT_EQ(order(map), "AnaLuzSol");
  EXPECT_EQ(*map.find("Ana"), (StoredPosition{5, 6, 0}));

  EXPECT_TRUE(map.remove("Luz"));
  // The second removal reports false and must not lower the size again.
  EXPECT_FALSE(map.remove("Luz"));
  EXPECT_EQ(map.size(), 2u);
  map.clear();
  EXPECT_TRUE(map.empty());
  map.add("X", {});
  EXPECT_EQ(order(map), "X");
}

}  // namespace
}  // namespace quilmera
