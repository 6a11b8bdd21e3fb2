// BotonPanelPartes: the category bar's looks (the selected and idle button
// pictures), showing a category's panel with the colour and rotate buttons
// that go with it, and the rotate button itself.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/single_instance.h"

namespace quilmera {

class BotonPanelPartes : public platform::BehaviourOf<BotonPanelPartes> {
 public:
  static platform::SingleInstance<BotonPanelPartes> Instance;
  // The colour categories as the bar lists them.
  static const std::string itemsColor;

  std::optional<std::string> nombreBotonAnterior;
  platform::ObjectHandle panelAnterior;
  platform::ObjectHandle btngirar;
  platform::ObjectHandle btnColor;
  platform::ObjectHandle btninfoColor;
  platform::ObjectHandle audioClick;  // carries the click sound

  void awake() override;
  void onDestroy() override;

  void MostrarPanel(const std::string& nombrePanel);
  void cambiarImagen(bool activo, const std::string& name);
  void rotarObjetoActivo();
};

}  // namespace quilmera
