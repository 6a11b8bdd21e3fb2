// Share codes and gallery backups. The code of a random character written
// and read, beside its record's XML form written and read (the store's own
// form of the same character) as the peer in the same run. A gallery of 10,
// 100 and 1,000 characters (icons of the size the app writes) backed up
// (gathered from the store and files, zipped, written to the album) and
// restored into an empty gallery, beside saving the same characters one by
// one through the data manager.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>

#include "media/icon_file_name.h"
#include "platform/services/services.h"
#include "records/helper.h"
#include "sharing/backup_archive.h"
#include "sharing/gallery_restore.h"
#include "sharing/share_code.h"
#include "sharing/shared_look.h"

namespace {

using namespace quilmera;
using namespace quilmera::sharing;

// The app's services on a fresh scratch folder, removed afterwards.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quilmera-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    services_ = std::make_unique<platform::Services>(platform::DataFolders{folder_ / "data", folder_ / "pictures"},
                                                     QUILMERA_ASSET_DIR);
    if (!services_->openStore()) throw std::runtime_error("no store");
  }
  ~Scratch() {
    services_.reset();
    std::filesystem::remove_all(folder_);
  }
  platform::Services* operator->() { return services_.get(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::Services> services_;
};

SharedLook randomLook(unsigned seed) {
  std::mt19937 random(seed);
  SharedLook look = defaultSharedLook();
  const Tint8 tint{static_cast<std::uint8_t>(random() % 255), static_cast<std::uint8_t>(random() % 255),
                   static_cast<std::uint8_t>(random() % 255), 255};
  for (std::size_t p = 0; p < kSharedParts; ++p) {
    const std::string category = sharedCategories()[p];
    if (category == "pupila" || category == "cuernos") continue;
    look[p].sprite = category + "_" + std::to_string(random() % (category == "cuerpo" ? 3 : 18));
    if (category == "cejas" || category == "cabelloFrente" || category == "cabelloAtras" || category == "cola")
      look[p].tint = tint;
  }
  return look;
}

void BM_ShareCodeEncode(benchmark::State& state) {
  const SharedLook look = randomLook(1);
  for (auto _ : state) benchmark::DoNotOptimize(encodeShareCode(look));
}
BENCHMARK(BM_ShareCodeEncode);

void BM_ShareCodeDecode(benchmark::State& state) {
  const std::string code = encodeShareCode(randomLook(1))->text;
  for (auto _ : state) benchmark::DoNotOptimize(decodeShareCode(code));
}
BENCHMARK(BM_ShareCodeDecode);

// The peer: the same character's record written and read in its stored form.
void BM_RecordXmlRoundTrip(benchmark::State& state) {
  Personaje p("Ana");
  p.Elementos = elementosOf(randomLook(1), {});
  for (auto _ : state) benchmark::DoNotOptimize(Helper::Deserialize<Personaje>(Helper::Serialize(p)));
}
BENCHMARK(BM_RecordXmlRoundTrip);

// An icon of the size the app writes (a 1024-pixel JPG at quality 75).
const Bytes& icon() {
  static const Bytes bytes = [] {
    Bytes b(56 * 1024);
    std::mt19937 random(3);
    for (std::uint8_t& v : b) v = static_cast<std::uint8_t>(random());
    b[0] = 0xFF, b[1] = 0xD8, b[2] = 0xFF;
    return b;
  }();
  return bytes;
}

GalleryContents gallery(int n) {
  GalleryContents g;
  for (int i = 0; i < n; ++i) {
    Personaje p("Character " + std::to_string(i));
    p.Resumen = "A character of the benchmark's gallery.";
    p.Elementos = elementosOf(randomLook(static_cast<unsigned>(i)), {});
    g.characters.push_back({*p.Name, std::move(p), icon()});
  }
  g.palette = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  return g;
}

// A gallery of n characters stored, with their icons.
void fill(Scratch& services, const GalleryContents& g) {
  ManejadorDatos datos(services->store());
  (void)applyRestore(*planRestore(g, datos), datos, services->files());
}

void BM_GalleryBackup(benchmark::State& state) {
  Scratch services;
  fill(services, gallery(static_cast<int>(state.range(0))));
  ManejadorDatos datos(services->store());
  for (auto _ : state) {
    Result<GatheredGallery> gathered = gatherGallery(datos, services->files());
    Result<std::vector<std::byte>> bytes = backupArchiveBytes(gathered->contents);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    Result<std::filesystem::path> saved = services->files().saveToAlbum(
        "Quilmera", [](int n) { return "bench-backup-" + std::to_string(n) + ".zip"; }, {data, bytes->size()});
    if (!saved) state.SkipWithError("write");
    else std::filesystem::remove(*saved);  // the next round writes the same first name again
  }
}
BENCHMARK(BM_GalleryBackup)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GalleryRestore(benchmark::State& state) {
  const std::vector<std::byte> archive = *backupArchiveBytes(gallery(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    auto services = std::make_unique<Scratch>();
    ManejadorDatos datos((*services)->store());
    state.ResumeTiming();
    Result<RestorePlan> plan = planRestore(*readBackupArchive(archive), datos);
    if (!applyRestore(*plan, datos, (*services)->files())) state.SkipWithError("restore");
    state.PauseTiming();
    services.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GalleryRestore)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The peer: the same characters saved one by one, as the editor saves them.
void BM_SaveCharacters(benchmark::State& state) {
  const GalleryContents g = gallery(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto services = std::make_unique<Scratch>();
    ManejadorDatos datos((*services)->store());
    state.ResumeTiming();
    for (const BackupCharacter& c : g.characters) {
      (void)datos.guardar(c.record, c.name);
      (void)(*services)->files().writePrivate(media::iconFileName(c.name), c.icon);
    }
    state.PauseTiming();
    services.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveCharacters)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
