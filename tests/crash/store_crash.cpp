// The crash harness behind `make crash-test` (not part of the suite):
//
//   store_crash kill-rounds DIR ROUNDS [QUILMERA]
//     Each round starts a writer process on the store in DIR (single keys
//     and whole scenes, each value carrying its key, a generation and a
//     checksum), kills it with SIGKILL at a random moment, and checks the
//     store as the next start would: it opens without being set aside, it
//     passes the integrity check, every key holds the last value whose
//     write returned or the one being written (never an older one, never a
//     mix), and the scene's names, positions and background agree. Every
//     fifth round, with QUILMERA given, the program itself runs editor
//     actions (backgrounds; characters saved, saved again and deleted, with
//     their icons), is killed, and must then start again, leaving the names
//     list and the saved records in agreement and no icon of another look.
//   store_crash power-loss DIR ROUNDS
//     The same writes through an SQLite VFS that keeps every write in memory
//     until it is synced and drops the unsynced ones at a simulated power
//     loss; every value whose write returned must survive it.
//
// Prints one summary line per run and exits 1 when anything was lost, torn
// or failed to start.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "crash/power_loss_vfs.h"
#include "media/icon_stamp.h"
#include "platform/store/preference_store.h"
#include "records/manejador_datos.h"

namespace quilmera::crash {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 24;
const std::string kScene = "scene";

std::uint32_t checksum(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// "key|gen|padding|checksum": a value that says whose it is and whether it is whole.
std::string valueFor(const std::string& key, long gen, std::mt19937& random) {
  const std::string body = key + "|" + std::to_string(gen) + "|" + std::string(random() % 3000, 'a' + gen % 26);
  return body + "|" + std::to_string(checksum(body));
}

// The generation of a whole value of `key`, or -1 when torn or foreign.
long genOf(const std::string& key, const std::string& value) {
  const std::size_t last = value.rfind('|');
  if (last == std::string::npos || value.substr(last + 1) != std::to_string(checksum(value.substr(0, last)))) return -1;
  std::istringstream in(value);
  std::string owner, gen;
  std::getline(in, owner, '|');
  std::getline(in, gen, '|');
  return owner == key ? std::stol(gen) : -1;
}

std::string keyName(int i) { return "k" + std::to_string(i); }

Personajes sceneFor(long gen, std::mt19937& random) {
  Personajes scene;
  const int count = 1 + static_cast<int>(random() % 12);
  for (int i = 0; i < count; ++i) {
    scene.PersonajesLista.add("g" + std::to_string(gen) + "-" + std::to_string(i),
                              {static_cast<float>(gen), static_cast<float>(i), 0});
  }
  scene.Fondo = "fondo_" + std::to_string(gen);
  return scene;
}

// A write that was begun: `done` when the writer went on to a later write,
// so this one returned; the last write of a run may have been cut short
// anywhere, even before it started.
struct Intent {
  long gen;
  bool done;
};

// The writes begun, one line "KEY GEN" each, synced before the write
// starts; each writer run starts with a line "run". A line cut short by the
// kill was never begun.
std::map<std::string, std::vector<Intent>> readIntents(const fs::path& file) {
  std::map<std::string, std::vector<Intent>> intents;
  std::ifstream in(file);
  std::string line;
  Intent* lastOfRun = nullptr;
  while (std::getline(in, line)) {
    if (in.eof()) break;  // no line break: cut short
    if (line == "run") {
      lastOfRun = nullptr;  // the previous run's last write stays uncertain
      continue;
    }
    if (lastOfRun) lastOfRun->done = true;  // (marked before the push below can move it)
    std::istringstream words(line);
    std::string key;
    long gen = 0;
    if (words >> key >> gen) {
      intents[key].push_back({gen, false});
      lastOfRun = &intents[key].back();
    }
  }
  return intents;
}

class IntentLog {
 public:
  explicit IntentLog(const fs::path& file) : out_(std::fopen(file.c_str(), "a")) {}
  ~IntentLog() {
    if (out_) std::fclose(out_);
  }
  void begin(const std::string& key, long gen) { line(key + " " + std::to_string(gen)); }
  void startRun() { line("run"); }

 private:
  void line(const std::string& text) {
    std::fprintf(out_, "%s\n", text.c_str());
    std::fflush(out_);
    ::fsync(::fileno(out_));
  }

 public:
 private:
  std::FILE* out_;
};

std::unique_ptr<platform::PreferenceStore> openStore(const fs::path& dir, platform::Log& log, std::string& why) {
  auto store = platform::PreferenceStore::open(dir / "prefs.sqlite3", 0, log);
  if (!store) {
    why = store.error();
    return nullptr;
  }
  return std::move(store).value();
}

// Writes until killed (or, with a limit, that many writes).
int writer(const fs::path& dir, unsigned seed, long limit) {
  std::map<std::string, std::vector<Intent>> intents = readIntents(dir / "intents.log");
  std::map<std::string, long> next;
  for (const auto& [key, begun] : intents) next[key] = begun.back().gen + 1;
  platform::Log log;
  log.setEcho(false);
  std::string why;
  std::unique_ptr<platform::PreferenceStore> store = openStore(dir, log, why);
  if (!store) return 3;
  ManejadorDatos datos(*store);
  IntentLog intentLog(dir / "intents.log");
  intentLog.startRun();
  std::mt19937 random(seed);
  for (long n = 0; limit < 0 || n < limit; ++n) {
    const bool scene = random() % 4 == 0;
    const std::string key = scene ? kScene : keyName(static_cast<int>(random() % kKeys));
    const long gen = next[key]++;
    intentLog.begin(key, gen);
    const Status written =
        scene ? datos.guardarPersonajes(sceneFor(gen, random)) : store->setString(key, valueFor(key, gen, random));
    if (!written) return 4;  // the power-loss run's failing disk
  }
  return 0;
}

struct Tally {
  long rounds = 0, keysChecked = 0, lost = 0, torn = 0, failedStarts = 0;
};

// The value of `key` is the last one whose write returned, or one begun
// after it whose run was cut short: never older, never another.
void judge(const std::string& key, long stored, const std::vector<Intent>& begun, Tally& tally, const char* where) {
  ++tally.keysChecked;
  long lastDone = -1;
  for (const Intent& i : begun) {
    if (i.done) lastDone = i.gen;
  }
  if (stored == lastDone) return;
  for (const Intent& i : begun) {
    if (!i.done && i.gen > lastDone && i.gen == stored) return;
  }
  ++tally.lost;
  std::fprintf(stderr, "%s: %s holds generation %ld, the last one written is %ld\n", where, key.c_str(), stored,
               lastDone);
}

// Checks the store as the next start finds it.
void check(const fs::path& dir, Tally& tally, const char* where) {
  const std::map<std::string, std::vector<Intent>> intents = readIntents(dir / "intents.log");
  platform::Log log;
  log.setEcho(false);
  std::string why;
  std::unique_ptr<platform::PreferenceStore> store = openStore(dir, log, why);
  const std::vector<std::string> lines = log.takeLines();
  if (!store || !lines.empty()) {
    ++tally.failedStarts;
    std::fprintf(stderr, "%s: start failed: %s%s\n", where, why.c_str(), lines.empty() ? "" : lines.front().c_str());
    return;
  }
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = keyName(i);
    const auto begun = intents.find(key);
    const Result<std::optional<std::string>> value = store->getString(key);
    if (!value) {
      ++tally.torn;
      continue;
    }
    const long stored = value->has_value() ? genOf(key, **value) : -1;
    if (value->has_value() && stored < 0) {
      ++tally.torn;
      std::fprintf(stderr, "%s: %s holds a torn value\n", where, key.c_str());
      continue;
    }
    judge(key, stored, begun == intents.end() ? std::vector<Intent>{} : begun->second, tally, where);
  }
  ManejadorDatos datos(*store);
  const Result<std::optional<Personajes>> scene = datos.CargarPersonajes();
  if (!scene) {
    ++tally.torn;
    std::fprintf(stderr, "%s: the scene does not read: %s\n", where, scene.error().c_str());
    return;
  }
  long gen = -1;
  if (scene->has_value()) {
    const std::string fondo = (*scene)->Fondo.value_or("");
    gen = fondo.starts_with("fondo_") ? std::stol(fondo.substr(6)) : -2;
    bool agree = true;
    (*scene)->PersonajesLista.forEach([&](const std::string& name, const StoredPosition& p) {
      agree = agree && name.starts_with("g" + std::to_string(gen) + "-") && static_cast<long>(p.x) == gen;
    });
    if (!agree) {
      ++tally.torn;
      std::fprintf(stderr, "%s: the scene's names, positions and background disagree\n", where);
      return;
    }
  }
  const auto begun = intents.find(kScene);
  judge(kScene, gen, begun == intents.end() ? std::vector<Intent>{} : begun->second, tally, where);
}

std::string self;

pid_t spawn(const std::vector<std::string>& args) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

int exitCode(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a program round finds after its kill and the start after it.
struct AppTally {
  long rounds = 0, failedStarts = 0, charactersChecked = 0, stale = 0, torn = 0;
};

// The saved characters as the store keeps them: the names list and the
// record keys ("personaje:NAME"), which must agree (a save or delete is one
// transaction with the list); and every icon's stamp must be its record's
// digest (an icon of another look is removed by the start). Names here are
// lower-case letters and digits, so a name's icon file is NAME.JPG.
std::vector<std::string> judgeCharacters(const fs::path& data, AppTally& tally, long round) {
  platform::Log log;
  log.setEcho(false);
  Result<std::unique_ptr<platform::PreferenceStore>> store =
      platform::PreferenceStore::open(data / "prefs.sqlite3", 0, log);
  if (!store) {
    ++tally.failedStarts;
    return {};
  }
  ManejadorDatos datos(**store);
  Result<std::optional<std::vector<std::string>>> listed = datos.storedNames();
  std::vector<std::string> names = listed && *listed ? **listed : std::vector<std::string>{};
  std::vector<std::string> records;
  const std::vector<std::string> keys = (*store)->keys().valueOr(std::vector<std::string>{});
  for (const std::string& key : keys)
    if (key.starts_with(ManejadorDatos::kCharacterKeyPrefix))
      records.push_back(key.substr(ManejadorDatos::kCharacterKeyPrefix.size()));
  std::vector<std::string> sortedNames = names;
  std::sort(sortedNames.begin(), sortedNames.end());
  if (sortedNames != records) {
    ++tally.torn;
    std::fprintf(stderr, "round %ld: the names list and the saved records disagree\n", round);
  }
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(data / "files", ec)) {
    const std::string file = entry.path().filename().string();
    if (!file.ends_with(".JPG") || file == "sendFile.JPG" || file == "LoadedFondo.JPG") continue;
    const std::string name = file.substr(0, file.size() - 4);
    std::ifstream in(entry.path(), std::ios::binary);
    std::array<std::uint8_t, media::kStampBytes> start{};
    in.read(reinterpret_cast<char*>(start.data()), start.size());
    const std::optional<std::string> stamp =
        media::jpgStamp(std::span(start.data(), static_cast<std::size_t>(in.gcount())));
    const std::optional<std::string> record = datos.storedCharacterDocument(name).valueOr(std::nullopt);
    ++tally.charactersChecked;
    if (!stamp || !record || *stamp != media::recordDigest(*record)) {
      ++tally.stale;
      std::fprintf(stderr, "round %ld: the icon of \"%s\" is not its record's\n", round, name.c_str());
    }
  }
  return names;
}

// The program itself: editor actions that store (backgrounds, characters
// saved, saved again over their old look and deleted, icons taken 2 seconds
// after each save), killed part way; then it must start again, and the
// start leaves no icon of another look and a names list that fits the records.
void appRound(const std::string& quilmera, const fs::path& data, std::mt19937& random, AppTally& tally, long round) {
  ++tally.rounds;
  fs::create_directories(data / "files");
  std::vector<std::string> saved = judgeCharacters(data, tally, round);
  const fs::path script = data.parent_path() / "actions.qs";
  {
    std::ofstream out(script);
    out << "load Editor\npress tienda/Card/btnClose\nwait 1\n";
    bool sceneMode = false;
    for (int i = 0; i < 12; ++i) {
      const bool remove = !saved.empty() && sceneMode && random() % 3 == 0;
      if (remove) {
        const std::size_t which = random() % saved.size();
        out << "press " << saved[which] << "Panel/btnBorrar\npress btnConfirmar\nwait 0.1\n";
        saved.erase(saved.begin() + static_cast<long>(which));
        continue;
      }
      if (sceneMode) out << "press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem\n";
      const unsigned background = random() % 9, mouth = 1 + random() % 8;
      const std::string name = "c" + std::to_string(random() % 6);
      out << "press Btnfondo\npress panelfondo_" << background << "/fondo_" << background << "\n";
      out << "press Btnboca\npress panelboca_" << mouth << "/boca_" << mouth << "\n";
      out << "press btnSave\ntype inputNombre " << name << "\npress btnConfirmar\n";
      if (std::find(saved.begin(), saved.end(), name) != saved.end()) out << "press btnConfirmar\n";
      else saved.push_back(name);
      out << "wait 2.1\npress btnCerrar\nwait 1\n";
      sceneMode = true;
    }
  }
  const pid_t app = spawn({quilmera, "--headless", "--data-dir", data.string(), "--script", script.string()});
  std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 900));
  ::kill(app, SIGKILL);
  exitCode(app);
  {
    std::ofstream out(script);
    out << "load Editor\nquit\n";
  }
  const pid_t again = spawn({quilmera, "--headless", "--data-dir", data.string(), "--script", script.string()});
  if (exitCode(again) != 0) {
    ++tally.failedStarts;
    std::fprintf(stderr, "round %ld: the program did not start after a kill\n", round);
  }
  judgeCharacters(data, tally, round);
}

int killRounds(const fs::path& dir, long rounds, const std::string& quilmera) {
  fs::create_directories(dir / "store");
  std::mt19937 random(20261223);
  Tally tally;
  AppTally app;
  for (long r = 0; r < rounds; ++r) {
    if (!quilmera.empty() && r % 5 == 4) {
      appRound(quilmera, dir / "app", random, app, r);
      continue;
    }
    const pid_t child = spawn({self, "write", (dir / "store").string(), std::to_string(random())});
    std::this_thread::sleep_for(std::chrono::microseconds(5000 + random() % 60000));
    ::kill(child, SIGKILL);
    exitCode(child);
    ++tally.rounds;
    check(dir / "store", tally, ("round " + std::to_string(r)).c_str());
  }
  std::printf(
      "kill -9: %ld store rounds, %ld keys checked, %ld lost, %ld torn, %ld failed starts; "
      "%ld program rounds, %ld failed starts, %ld icons checked, %ld stale icons, %ld torn names lists\n",
      tally.rounds, tally.keysChecked, tally.lost, tally.torn, tally.failedStarts, app.rounds, app.failedStarts,
      app.charactersChecked, app.stale, app.torn);
  return tally.lost + tally.torn + tally.failedStarts + app.failedStarts + app.stale + app.torn == 0 ? 0 : 1;
}

int powerLoss(const fs::path& dir, long rounds) {
  Tally tally;
  std::mt19937 random(7);
  long droppedWrites = 0;
  for (long r = 0; r < rounds; ++r) {
    const fs::path store = dir / ("round-" + std::to_string(r));
    fs::remove_all(store);
    fs::create_directories(store);
    // A few clean writes, then a run that loses power after a random number
    // of file writes (some mid-transaction, some between).
    writer(store, static_cast<unsigned>(random()), 5 + random() % 20);
    PowerLossVfs vfs;
    vfs.loseAfterWrites(1 + random() % 120);
    writer(store, static_cast<unsigned>(random()), 200);
    droppedWrites += vfs.droppedWrites();
    vfs.uninstall();
    ++tally.rounds;
    check(store, tally, ("power-loss round " + std::to_string(r)).c_str());
    fs::remove_all(store);
  }
  std::printf(
      "power loss: %ld rounds, %ld unsynced writes dropped, %ld keys checked, %ld lost, %ld torn, "
      "%ld failed starts\n",
      tally.rounds, droppedWrites, tally.keysChecked, tally.lost, tally.torn, tally.failedStarts);
  return tally.lost + tally.torn + tally.failedStarts == 0 ? 0 : 1;
}

}  // namespace
}  // namespace quilmera::crash

int main(int argc, char** argv) {
  using namespace quilmera::crash;
  self = std::filesystem::absolute(argv[0]).string();
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() >= 2 && a[0] == "write")
    return writer(a[1], static_cast<unsigned>(std::stoul(a.size() > 2 ? a[2] : "1")), -1);
  if (a.size() >= 3 && a[0] == "kill-rounds") return killRounds(a[1], std::stol(a[2]), a.size() > 3 ? a[3] : "");
  if (a.size() >= 3 && a[0] == "power-loss") return powerLoss(a[1], std::stol(a[2]));
  std::fprintf(stderr, "usage: store_crash kill-rounds DIR ROUNDS [QUILMERA] | power-loss DIR ROUNDS\n");
  return 2;
}
