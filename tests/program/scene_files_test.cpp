// Every scene file the program ships, built through the registry the program
// makes: the build resolves every click binding (target, Class.method and
// argument type) and every behaviour field, and each button must either be
// bound in the file or be one that code declares it wires
// (BehaviourRegistry::wiresButtons), so a button that would do nothing fails
// here instead of on a user's tap; a panel's close button answers Escape.
// The running editor is checked the same way for the bindings code makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/ui/button.h"
#include "platform/scenes/scene_builder.h"
#include "platform/scenes/scene_document.h"
#include "program/app.h"
#include "program/behaviour_registration.h"
#include "program/driver_session.h"
#include "program/script_runner.h"

namespace quilmera {
namespace {

using platform::BehaviourRegistry;
using platform::SceneObject;

template <class F>
void forEachObject(SceneObject& o, F&& f) {
  f(o);
  for (const auto& child : o.children()) forEachObject(*child, f);
}

std::vector<platform::Behaviour*> behavioursOf(SceneObject& o) {
  std::vector<platform::Behaviour*> out;
  for (const auto& c : o.components())
    if (auto* b = dynamic_cast<platform::Behaviour*>(c.get())) out.push_back(b);
  return out;
}

// The buttons the behaviours under `roots` declare their code wires; a
// declaration that names no button is a fault of its own.
std::set<const SceneObject*> codeWiredButtons(const std::vector<SceneObject*>& roots, const BehaviourRegistry& registry,
                                              std::vector<std::string>& faults) {
  std::set<const SceneObject*> wired;
  for (SceneObject* root : roots)
    forEachObject(*root, [&](SceneObject& o) {
      for (platform::Behaviour* b : behavioursOf(o))
        for (const auto& declared : registry.find(b->className())->codeWiredButtons) {
          const auto value = registry.getField(*b, declared.field);
          const auto* handle = value ? std::get_if<platform::ObjectHandle>(&*value) : nullptr;
          SceneObject* at = handle ? handle->get() : nullptr;
          if (at && *declared.descendant) at = at->findDescendant(declared.descendant);
          if (at && at->get<platform::Button>()) {
            wired.insert(at);
          } else {
            faults.push_back(b->className() + " wires the button " + declared.field + "/" + declared.descendant +
                             " of " + o.path() + ", which is not there");
          }
        }
    });
  return wired;
}

// What a user would meet: every bound method must be callable with its
// argument on its target, and every button must have a handler or be wired by code.
std::vector<std::string> buttonFaults(const std::vector<SceneObject*>& roots, const BehaviourRegistry& registry) {
  std::vector<std::string> faults;
  const std::set<const SceneObject*> wired = codeWiredButtons(roots, registry, faults);
  for (SceneObject* root : roots)
    forEachObject(*root, [&](SceneObject& o) {
      const auto* button = o.get<platform::Button>();
      if (button == nullptr) return;
      for (const platform::ClickBinding* b : button->bindings()) {
        const std::string why = registry.checkBinding(b->className, b->method, b->argument);
        if (!why.empty()) faults.push_back("the button " + o.path() + " binds " + why);
        else if (!b->target || b->target->behaviourByClass(b->className) == nullptr)
          faults.push_back("the button " + o.path() + " binds " + b->className + "." + b->method +
                           " on an object without that behaviour");
      }
      if (button->handlerCount() == 0 && !wired.count(&o))
        faults.push_back("the button " + o.path() + " has neither a binding nor a handler set by code");
      // A keyboard user closes a panel or dialog with Escape.
      const bool closes = o.name().starts_with("btnClose") || o.name().starts_with("btnCerrar");
      if (closes && button->key() != platform::KeyChord::parse("escape"))
        faults.push_back("the close button " + o.path() + " does not answer escape");
    });
  return faults;
}

// A scene document checked through the registry: its build error, or its button faults.
std::vector<std::string> sceneFaults(const platform::SceneDocument& document, const BehaviourRegistry& registry) {
  std::vector<std::unique_ptr<SceneObject>> built;
  try {
    built = platform::buildScene(document, registry, {});
  } catch (const platform::SceneFileError& e) {
    return {e.what()};
  }
  std::vector<SceneObject*> roots;
  for (const auto& r : built) roots.push_back(r.get());
  return buttonFaults(roots, registry);
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "\n  " + l;
  return out;
}

class SceneFiles : public ::testing::Test {
 protected:
  SceneFiles() {
    folders.data = std::filesystem::temp_directory_path() / ("quilmera-scene-files-" + std::to_string(getpid()));
    folders.pictures = folders.data / "pictures";
    registerAllBehaviours(registry, folders, gifJobs, life);
  }
  ~SceneFiles() override { std::filesystem::remove_all(folders.data); }

  platform::DataFolders folders;
  platform::WorkGate encoderGate;
  media::GifJobs gifJobs{encoderGate};
  editor::LifeSwitch life;
  BehaviourRegistry registry;
};

TEST_F(SceneFiles, EveryShippedSceneBuildsAndEveryButtonDoesSomething) {
  std::set<std::string> checked;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QUILMERA_ASSET_DIR) / "scenes")) {
    if (entry.path().extension() != ".xml") continue;
    checked.insert(entry.path().stem().string());
    const std::vector<std::string> faults = sceneFaults(platform::readSceneDocument(entry.path()), registry);
    EXPECT_TRUE(faults.empty()) << entry.path().filename().string() << ":" << joined(faults);
  }
  // The templates live in these files, under their hidden "Templates" roots.
  EXPECT_TRUE(checked.count("Start") && checked.count("Editor")) << checked.size() << " scene files";
}

// Planted faults, each in a small scene built through the program's registry.
TEST_F(SceneFiles, PlantedFaultsAreReported) {
  const struct {
    const char* what;
    const char* objects;
    const char* says;  // empty: no fault
  } cases[] = {
      {"a bound button",
       R"(<object name="Menu"><behaviour class="StartScript"/>
            <object name="btnGo"><button><click target="Menu" method="StartScript.showMenu"/></button></object>
          </object>)",
       ""},
      {"a dead button", R"(<object name="Menu"><object name="btnDead"><button/></object></object>)",
       "the button Menu/btnDead has neither a binding nor a handler set by code"},
      {"a close button that Escape does not press",
       R"(<object name="Menu"><behaviour class="StartScript"/>
            <object name="btnCerrar"><button><click target="Menu" method="StartScript.showMenu"/></button></object>
          </object>)",
       "the close button Menu/btnCerrar does not answer escape"},
      {"a method nobody registers",
       R"(<object name="Menu"><behaviour class="StartScript"/>
            <object name="btnGo"><button><click target="Menu" method="StartScript.flyAway"/></button></object>
          </object>)",
       "unknown method StartScript.flyAway"},
      {"a missing argument",
       R"(<object name="Control"><behaviour class="ControlJuego"/>
            <object name="btnGo"><button><click target="Control" method="ControlJuego.cambioMenu"/></button></object>
          </object>)",
       "ControlJuego.cambioMenu takes an argument of type string"},
      {"a target without the class",
       R"(<object name="Menu">
            <object name="btnGo"><button><click target="Menu" method="StartScript.showMenu"/></button></object>
          </object>)",
       "has no StartScript behaviour"},
      {"an unknown field",
       R"(<object name="Loader">
            <behaviour class="Loading"><field name="sceneToLoud" value="Editor"/></behaviour>
          </object>)",
       "unknown field Loading.sceneToLoud"},
      {"a button that code wires, where the code looks for it",
       R"(<object name="Control"><behaviour class="ControlJuego">
              <field name="panelConfirmar" value="Question"/></behaviour></object>
          <object name="Question"><object name="btnConfirmar"><button/></object></object>)",
       ""},
      {"a button that code would wire, moved away from where the code looks",
       R"(<object name="Control"><behaviour class="ControlJuego">
              <field name="panelConfirmar" value="Question"/></behaviour></object>
          <object name="Question"/>
          <object name="Elsewhere"><object name="btnConfirmar"><button/></object></object>)",
       "ControlJuego wires the button panelConfirmar/btnConfirmar of Control, which is not there"},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("<scene name=\"T\">") + c.objects + "</scene>";
    std::vector<std::string> faults = sceneFaults(platform::parseSceneDocument(text, "T.xml"), registry);
    // The fixtures set only the fields they are about; the others' declarations are not.
    std::erase_if(faults, [](const std::string& f) {
      return f.starts_with("ControlJuego wires") && f.find("panelConfirmar/") == std::string::npos;
    });
    if (*c.says == '\0') {
      EXPECT_TRUE(faults.empty()) << c.what << ":" << joined(faults);
    } else {
      EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                              [&](const std::string& f) { return f.find(c.says) != std::string::npos; }))
          << c.what << ": wanted \"" << c.says << "\", got:" << joined(faults);
    }
  }
}

// The running editor after every category panel of both modes and the
// gallery list were built: the bindings code made resolve, and no button is
// without a handler.
TEST(RunningEditor, TheButtonsCodeMadeAreBoundToRegisteredMethods) {
  Options options;
  options.headless = true;
  options.dataDir = std::filesystem::temp_directory_path() / ("quilmera-running-editor-" + std::to_string(getpid()));
  std::filesystem::remove_all(*options.dataDir);
  options.screen = ScreenSize{540, 960};
  {
    App app(options);
    platform::Engine& engine = app.engine();
    const auto run = [&](const std::string& lines) {
      std::istringstream script(lines);
      std::ostringstream out, err;
      DriverSession session{&app, out};
      EXPECT_EQ(runScript(script, driverCommands(), session, err), 0) << err.str();
    };
    const auto check = [&](const std::string& after) {
      const std::vector<std::string> faults = buttonFaults(engine.scenes().allRoots(), engine.registry());
      EXPECT_TRUE(faults.empty()) << "after " << after << ":" << joined(faults);
    };
    // Every category button of the shown bar, each opening its panel.
    const auto pressCategories = [&](std::size_t atLeast) {
      SceneObject* bar = engine.scenes().find("PanelPartes");
      ASSERT_NE(bar, nullptr);
      std::vector<platform::ObjectHandle> categories;
      for (const auto& child : bar->children())
        if (child->name().starts_with("Btn") && child->get<platform::Button>()) categories.push_back(child->handle());
      EXPECT_GE(categories.size(), atLeast);
      for (const platform::ObjectHandle& category : categories) {
        category->get<platform::Button>()->press();
        app.runFrame();
        check("pressing " + category->name());
      }
    };
    run("load Editor\nframes 1\npress tienda/Card/btnClose\nwait 1\n");
    pressCategories(20);
    // A saved character: closing its message enters the scene mode.
    run("press btnSave\ntype inputNombre Ana\npress btnConfirmar\nwait 2.1\npress panelConfirmacion/Card/btnCerrar\n"
        "wait 1\npress btnMenu\npress btnMenuload\n");
    ASSERT_NE(engine.scenes().find("AnaPanel"), nullptr) << "the list shows the saved character";
    check("the gallery list");
    pressCategories(5);
  }
  std::filesystem::remove_all(*options.dataDir);
}

}  // namespace
}  // namespace quilmera
