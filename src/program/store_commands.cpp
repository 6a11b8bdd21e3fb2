// The preference store as the driver sees it: print key, keys, character,
// and `store set|set-int|delete`, which write it as damaged or old data would be found.
#include <climits>

#include "platform/store/preference_store.h"
#include "program/command_support.h"
#include "records/manejador_datos.h"

namespace quilmera {
namespace {

std::string key(DriverSession&, Arguments a) {
  const auto value = platform::preferenceStore().rawValue(a[0]);
  return value ? value->text : "absent";
}

std::string keys(DriverSession&, Arguments) {
  std::string out;
  for (const auto& k : platform::preferenceStore().keys()) {
    if (!out.empty()) out += '\n';
    out += k;
  }
  return out;
}

std::string character(DriverSession&, Arguments a) {
  return ManejadorDatos::Instance().storedCharacterDocument(a[0]).value_or("absent");
}

void store(DriverSession&, Arguments a) {
  const std::string& action = a[0];
  auto& prefs = platform::preferenceStore();
  if (action == "set") {
    checkArity("store set KEY TEXT", 3, 3, a);
    prefs.setString(a[1], a[2]);
  } else if (action == "set-int") {
    checkArity("store set-int KEY N", 3, 3, a);
    const long long n = driver::integerArgument(a[2], "the value");
    if (n < INT32_MIN || n > INT32_MAX) throw CommandFailure("the value " + a[2] + " does not fit in 32 bits");
    prefs.setInt(a[1], static_cast<std::int32_t>(n));
  } else if (action == "delete") {
    checkArity("store delete KEY", 2, 2, a);
    prefs.deleteKey(a[1]);
  } else {
    throw CommandFailure("store wants set, set-int or delete, not \"" + action + "\"");
  }
}

}  // namespace

void addStoreCommands(CommandTable& table) {
  table.addCommand("store", {"store set KEY TEXT | store set-int KEY N | store delete KEY", 2, 3, store});
  table.addPrintForm("key", {"key KEY", 1, 1, key});
  table.addPrintForm("keys", {"keys", 0, 0, keys});
  table.addPrintForm("character", {"character NAME", 1, 1, character});
}

}  // namespace quilmera
