// The app at the sizes a keen user reaches, through the driver as a user
// would work it, headless at the reference 1080 × 1920: a scene of 200
// characters and 200 props (a drag, the trash, a restart), a gallery of
// 1,000 saved characters (the list scrolled to its end, every icon its own),
// a palette of 5,000 colours (every swatch there, the last one shown).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "media/icon_file_name.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/image.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "platform/system/device_files.h"
#include "program/app.h"
#include "program/driver_session.h"
#include "program/script_runner.h"
#include "records/manejador_datos.h"
#include "records/objeto_dragable.h"
#include "records/personaje.h"
#include "records/personajes.h"

namespace quilmera {
namespace {

using platform::SceneObject;

constexpr const char* kOpenEditor = "load Editor\npress tienda/Card/btnClose\nwait 1\n";
constexpr const char* kEnterScene = "press btnMenu\npress btnMenuexit\npress btnConfirmar\nwait 1\n";

class AtScale : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = std::filesystem::temp_directory_path() /
            ("quilmera-growth-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(getpid()));
    std::filesystem::remove_all(data_);
    restart();
  }
  void TearDown() override {
    app_.reset();
    std::filesystem::remove_all(data_);
  }
  void restart() {
    app_.reset();
    Options options;
    options.headless = true;
    options.dataDir = data_;
    options.script = "-";
    app_ = std::make_unique<App>(options);
  }
  // Runs driver lines; a failing line fails the test with its message.
  void run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    DriverSession session{app_.get(), out};
    const CommandTable table = driverCommands();
    ASSERT_EQ(runScript(in, table, session, err), 0) << err.str();
  }
  platform::Engine& engine() { return app_->engine(); }
  // Where a touch lands on the object's pivot, as driver pixels.
  std::string pixelOf(const SceneObject& o) {
    const platform::Vec3 p = o.worldPosition();
    const platform::Vec2 s = engine().sceneToScreen({p.x, p.y});
    return std::to_string(std::lround(s.x)) + " " + std::to_string(std::lround(s.y));
  }
  // A colour per index, far enough apart to tell 1,000 of them by a JPG's pixel.
  static platform::Colour colourOf(int i) {
    return {static_cast<float>(i % 10) / 9, static_cast<float>(i / 10 % 10) / 9, static_cast<float>(i / 100) / 9, 1};
  }
  // n plain characters "Char0".. in one store transaction, each with an icon
  // of its own colour when asked.
  void saveCharacters(int n, bool withIcons) {
    std::vector<std::string> names;
    std::vector<Personaje> records;
    for (int i = 0; i < n; ++i) {
      names.push_back("Char" + std::to_string(i));
      records.emplace_back(names.back());
      records.back().Elementos.emplace();
    }
    std::vector<ManejadorDatos::NamedCharacter> batch;
    for (int i = 0; i < n; ++i) batch.push_back({names[i], records[i]});
    ASSERT_TRUE(ManejadorDatos::Instance().guardarVarios(batch));
    if (!withIcons) return;
    for (int i = 0; i < n; ++i) {
      platform::Bitmap icon(64, 64);
      const platform::Colour c = colourOf(i);
      for (int k = 0; k < 64 * 64; ++k) {
        icon.rgba[k * 4] = static_cast<std::uint8_t>(std::lround(c.r * 255));
        icon.rgba[k * 4 + 1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
        icon.rgba[k * 4 + 2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
        icon.rgba[k * 4 + 3] = 255;
      }
      ASSERT_TRUE(app_->services().files().writePrivate(media::iconFileName(names[i]), platform::encodeJpg(icon, 95)));
    }
  }
  // The pixel of the drawn screen under the object's pivot.
  platform::Colour shownAt(const SceneObject& o) {
    const platform::Vec3 p = o.worldPosition();
    const platform::Vec2 s = engine().sceneToScreen({p.x, p.y});
    const platform::Bitmap b = engine().readScreen(static_cast<int>(s.x), static_cast<int>(s.y), 1, 1);
    return {b.rgba[0] / 255.0f, b.rgba[1] / 255.0f, b.rgba[2] / 255.0f, 1};
  }

  std::filesystem::path data_;
  std::unique_ptr<App> app_;
};

void expectNear(const platform::Colour& got, const platform::Colour& want, float by, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, by) << what;
  EXPECT_NEAR(got.g, want.g, by) << what;
  EXPECT_NEAR(got.b, want.b, by) << what;
}

TEST_F(AtScale, TwoHundredCharactersAndPropsDragDropOnTheTrashAndSurviveARestart) {
  constexpr int kCount = 200;
  saveCharacters(kCount, false);
  // 198 characters on a grid over the stage, the last two (topmost) alone
  // below it; the props on a grid above, the last one (topmost) alone.
  Personajes scene;
  for (int i = 0; i + 2 < kCount; ++i)
    scene.PersonajesLista.add("Char" + std::to_string(i), {-475.0f + static_cast<float>(i % 20) * 50,
                                                           -200.0f + static_cast<float>(i / 20) * 40, 0});
  scene.PersonajesLista.add("Char198", {-250, -300, 0});
  scene.PersonajesLista.add("Char199", {200, -300, 0});
  ASSERT_TRUE(ManejadorDatos::Instance().guardarPersonajes(scene));
  ListaDragables props;
  for (int i = 0; i + 1 < kCount; ++i)
    props.emplace_back(ObjetoDragable(-450.0f + static_cast<float>(i % 20) * 47,
                                      450.0f + static_cast<float>(i / 20) * 40, "animal_" + std::to_string(i % 12)));
  props.emplace_back(ObjetoDragable(300, 150, std::string("comida_3")));
  ASSERT_TRUE(ManejadorDatos::Instance().guardarDrags(props));

  run(std::string(kOpenEditor) + kEnterScene + "expect count ObjetoDrag is 201\nexpect count Char0 is 1\n");
  SceneObject* moved = engine().scenes().find("Char199");
  SceneObject* thrown = engine().scenes().find("Char198");
  ASSERT_TRUE(moved && thrown);
  SceneObject* lastProp = nullptr;
  for (const auto& child : engine().scenes().find("ObjetoDrag")->parent()->children())
    if (child->name() == "ObjetoDrag") lastProp = child.get();
  ASSERT_NE(lastProp, nullptr);
  const platform::Vec3 before = moved->localPosition();

  // The topmost character dragged 150 pixels left; the next one and the last
  // prop thrown on the trash in the stage's bottom-left corner.
  const std::string from = pixelOf(*moved);
  const long x = std::lround(engine().sceneToScreen({moved->worldPosition().x, 0}).x);
  const std::string to = std::to_string(x - 150) + from.substr(from.find(' '));
  run("touch down " + from + "\ntouch move " + to + "\ntouch up " + to + "\n");
  EXPECT_NEAR(moved->localPosition().x, before.x - 150, 1);
  EXPECT_NEAR(moved->localPosition().y, before.y, 1);
  run("touch down " + pixelOf(*thrown) + "\ntouch move 200 890\ntouch move 110 890\nexpect count Char198 is 0\n" +
      "touch up 110 890\n");
  run("shot " + (std::filesystem::current_path() / "growth-scene.png").string() + "\n");
  run("touch down " + pixelOf(*lastProp) + "\ntouch move 200 890\ntouch move 110 890\ntouch up 110 890\n" +
      "frames 1\nexpect count ObjetoDrag is 200\nexpect count Char199 is 1\n");

  restart();
  run(std::string(kOpenEditor) + kEnterScene +
      "expect count ObjetoDrag is 200\nexpect count Char198 is 0\nexpect count Char0 is 1\nexpect count Char197 is "
      "1\n");
  SceneObject* kept = engine().scenes().find("Char199");
  ASSERT_NE(kept, nullptr);
  EXPECT_NEAR(kept->localPosition().x, before.x - 150, 1);
  EXPECT_NEAR(kept->localPosition().y, before.y, 1);
}

TEST_F(AtScale, AGalleryOfAThousandScrollsToItsEndWithEveryIconItsOwn) {
  constexpr int kCount = 1000;
  saveCharacters(kCount, true);
  restart();  // the icons are warmed at start, as after a day of saving
  run(std::string(kOpenEditor) + "press btnMenu\npress btnMenuload\nframes 1\n");
  SceneObject* list = engine().scenes().find("ScrollRectOpcionespersonaje");
  ASSERT_NE(list, nullptr);
  auto* scroll = list->get<platform::ScrollView>();
  ASSERT_NE(scroll, nullptr);
  SceneObject* content = scroll->content().get();
  ASSERT_NE(content, nullptr);
  // Every entry bears its own icon, in the list's order.
  for (int i = 0; i < kCount; ++i) {
    SceneObject* entry = content->findChild("Char" + std::to_string(i) + "Panel");
    ASSERT_NE(entry, nullptr) << i;
    const auto* image = entry->findDescendant("icon")->get<platform::Image>();
    ASSERT_TRUE(image && image->sprite()) << i;
    ASSERT_EQ(image->sprite()->name(), "icon Char" + std::to_string(i));
  }
  // Scrolled to the end a screenful at a time, each frame drawn: the last
  // entries' icons show their own colours on the screen.
  engine().drawNow();  // lays the list out
  const float end = content->rectSize().y, step = list->rectSize().y;
  ASSERT_GT(end, 10 * step) << "a thousand entries fill many screens";
  for (float y = 0; y < end; y += step) {
    scroll->setOffset({0, y});
    engine().drawNow();
  }
  scroll->setOffset({0, end});
  // The shot stays beside the test binary for a look.
  run("frames 1\nshot " + (std::filesystem::current_path() / "growth-gallery-end.png").string() + "\n");
  for (int i = kCount - 3; i < kCount; ++i) {
    SceneObject* icon = content->findChild("Char" + std::to_string(i) + "Panel")->findDescendant("icon");
    expectNear(shownAt(*icon), colourOf(i), 0.06f, "icon of Char" + std::to_string(i));
  }
}

TEST_F(AtScale, APaletteOfFiveThousandHoldsEverySwatchAndShowsTheLast) {
  constexpr int kCount = 5000;
  std::ostringstream xml;
  xml << "<ArrayOfColor>";
  for (int i = 0; i < kCount; ++i) {
    const platform::Colour c = colourOf(i % 1000);
    xml << "<Color><r>" << c.r << "</r><g>" << c.g << "</g><b>" << c.b << "</b><a>1</a></Color>";
  }
  xml << "</ArrayOfColor>";
  ASSERT_TRUE(app_->services().store().setString(std::string(ManejadorDatos::kColores), xml.str()));
  restart();
  run(std::string(kOpenEditor) +
      "expect count prefab_color is 5001\npress BtncabelloFrente\npress btnColor\nframes 1\n");
  SceneObject* grid = engine().scenes().findAnyPreferShown("panel_color");
  ASSERT_NE(grid, nullptr);
  // Newest first: the swatch at place k holds stored colour 4999 - k.
  std::vector<SceneObject*> swatches;
  for (const auto& child : grid->children())
    if (child->name() == "prefab_color" && child->activeSelf()) swatches.push_back(child.get());
  ASSERT_EQ(swatches.size(), static_cast<std::size_t>(kCount));
  for (int k = 0; k < kCount; ++k) {
    const auto* image = swatches[k]->get<platform::Image>();
    ASSERT_NE(image, nullptr) << k;
    expectNear(image->colour(), colourOf((kCount - 1 - k) % 1000), 0.002f, "swatch " + std::to_string(k));
  }
  // The palette scrolled to its far end shows the oldest colour there.
  SceneObject* view = grid->parent();
  auto* scroll = view ? view->get<platform::ScrollView>() : nullptr;
  ASSERT_NE(scroll, nullptr);
  scroll->setOffset({1e9f, 1e9f});
  run("frames 1\nshot " + (std::filesystem::current_path() / "growth-palette-end.png").string() + "\n");
  expectNear(shownAt(*swatches.back()), colourOf(0), 0.03f, "the last swatch on the screen");
}

}  // namespace
}  // namespace quilmera
