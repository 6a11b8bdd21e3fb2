// The preference store as the driver sees it: print key, keys, character,
// and `store set|set-int|delete`, which write it as damaged or old data would be found.
#include <climits>

#include "platform/store/preference_store.h"
#include "program/command_support.h"
#include "records/manejador_datos.h"

namespace quilmera {
namespace {

// The value of a store read, or a failure of the command with its reason.
template <class T>
T checked(Result<T> result) {
  if (!result) throw CommandFailure(result.error());
  return std::move(*result);
}

void checked(const Status& status) {
  if (!status) throw CommandFailure(status.error());
}

std::string key(DriverSession& s, Arguments a) {
  const auto value = checked(driver::app(s).services().store().rawValue(a[0]));
  return value ? value->text : "absent";
}

std::string keys(DriverSession& s, Arguments) {
  return driver::joined(checked(driver::app(s).services().store().keys()), '\n');
}

std::string character(DriverSession&, Arguments a) {
  return checked(ManejadorDatos::Instance().storedCharacterDocument(a[0])).value_or("absent");
}

void store(DriverSession& s, Arguments a) {
  const std::string& action = a[0];
  platform::PreferenceStore& prefs = driver::app(s).services().store();
  if (action == "set") {
    checkArity("store set KEY TEXT", 3, 3, a);
    checked(prefs.setString(a[1], a[2]));
  } else if (action == "set-int") {
    checkArity("store set-int KEY N", 3, 3, a);
    const long long n = driver::integerArgument(a[2], "the value");
    if (n < INT32_MIN || n > INT32_MAX) throw CommandFailure("the value " + a[2] + " does not fit in 32 bits");
    checked(prefs.setInt(a[1], static_cast<std::int32_t>(n)));
  } else if (action == "delete") {
    checkArity("store delete KEY", 2, 2, a);
    checked(prefs.deleteKey(a[1]));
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
