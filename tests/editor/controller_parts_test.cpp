// A folder above the editor adds operations and state to ControlJuego through
// a part: bound under ControlJuego's own name, made with the controller when
// asked to, told of start-up and of deleted characters through the hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/control_juego.h"
#include "editor/register_behaviours.h"
#include "platform/engine/core/engine.h"
#include "temporary_store.h"

namespace quilmera::editor::testing {
namespace {

// The notes record, in order, which calls reached the part. Operations arrive through the registry
// by name, hooks through the controller, and both end in the same list. Each note uses something
// of the controller where it can, which shows that the part is tied to its owner.
class Notebook : public ControllerPart {
 public:
  void anotar(const std::string& nota) { notas.push_back(nota + " on " + controller().object().name()); }
  void afterStart() override { notas.push_back("started with " + std::to_string(controller().categories().size())); }
  void personajeBorrado(const std::string& nombre) override { notas.push_back("deleted " + nombre); }
  std::vector<std::string> notas;
};

class ControllerParts : public ::testing::Test {
 protected:
  void SetUp() override {
    engine->setServices(&store.services());
    registerBehaviours(engine->registry());
    // This adds to the ControlJuego entry that registerBehaviours made, so it comes after that
    // call, and before attach so that whenCreated applies to this controller.
    engine->registry()
        .add<ControlJuego>("ControlJuego")
        .method("anotar", &ControlJuego::part<Notebook>, &Notebook::anotar)
        .whenCreated([](ControlJuego& c) { c.part<Notebook>(); });
    auto* b = engine->registry().attach(engine->scenes().createRoot("ControlJuego"), "ControlJuego");
    control = static_cast<ControlJuego*>(b);
  }
  // Declared before the engine, so it is destroyed after it: the engine holds a pointer to these
  // services.
  TemporaryStore store;
  std::unique_ptr<platform::Engine> engine = platform::Engine::headless(540, 960);
  ControlJuego* control = nullptr;
};

TEST_F(ControllerParts, AnExtendingModuleBindsItsOperationsUnderTheControllersName) {
  // An empty text means the binding is accepted. The second check shows that the controller's own
  // operations are still bound after the extension.
  EXPECT_EQ(engine->registry().checkBinding("ControlJuego", "anotar", platform::Value(std::string("x"))), "");
  EXPECT_EQ(engine->registry().checkBinding("ControlJuego", "CambiarItem", platform::Value(std::string("x"))), "");
  EXPECT_TRUE(engine->registry().invoke(*control, "anotar", platform::Value(std::string("hola"))));
  EXPECT_EQ(control->part<Notebook>().notas, std::vector<std::string>{"hola on ControlJuego"});
  // A name that is already bound can't be bound again, not even to the same method.
  EXPECT_THROW(engine->registry().add<ControlJuego>("ControlJuego").method("CambiarItem", &ControlJuego::CambiarItem),
               std::logic_error);
}

TEST_F(ControllerParts, HooksReachPartsMadeWithTheController) {
  // The part must exist by now to hear of the start; the test itself first asks for it only after
  // both hooks. The note says 22, so the categories are filled in before afterStart is called.
  control->start();
  control->raise(&ControllerPart::personajeBorrado, std::string("Ana"));
  EXPECT_EQ(control->part<Notebook>().notas, (std::vector<std::string>{"started with 22", "deleted Ana"}));
}

TEST_F(ControllerParts, EachControllerHasItsOwnParts) {
  control->part<Notebook>().anotar("a");
  // Made without the registry, so its part comes into being on the first request.
  ControlJuego other;
  EXPECT_TRUE(other.part<Notebook>().notas.empty());
  // Copying a controller doesn't carry its parts along: the note "a" stays with the original.
  ControlJuego copy(*control);
  EXPECT_TRUE(copy.part<Notebook>().notas.empty());
}

}  // namespace
}  // namespace quilmera::editor::testing
