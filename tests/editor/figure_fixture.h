// The editor scene fixture with a figure: the editor's own parts as roots
// named by category (each a step higher than the one before), and one
// character copy "Ana" in the scene's container, the current character; the
// controller has started.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editor/category_model.h"
#include "editor_scene_fixture.h"
#include "platform/engine/render/image.h"

namespace quilmera::editor::testing {

inline std::string spriteOn(platform::SceneObject& o) {
  const auto& sprite = o.get<platform::Image>()->sprite();
  return sprite ? sprite->name() : "none";
}

class FigureFixture : public ::testing::Test {
 protected:
  FigureFixture() {
    float y = 0;
    for (const auto& c : partCategories()) {
      platform::SceneObject& p = s.engine->scenes().createRoot(c);
      p.add<platform::Image>();
      p.setLocalPosition({0, y += 1, 0});
    }
    copy = &s.object("personajes").createChild("Ana");
    for (const char* c : {"ojos", "pupila", "gorro"}) copy->createChild(c).add<platform::Image>();
    s.nameCharacter("Ana");
    // As the scene starts it: the category list and the initial positions.
    s.control->start();
  }

  platform::SceneObject& part(const std::string& c) { return *s.engine->scenes().find(c); }
  platform::Image& image(platform::SceneObject& o) { return *o.get<platform::Image>(); }

  EditorSceneFixture s;
  platform::SceneObject* copy = nullptr;
};

}  // namespace quilmera::editor::testing
