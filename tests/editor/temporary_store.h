// The app's services for an editor test, with a data manager on their store
// bound as ManejadorDatos::Instance() for the test's life, as the program
// binds its own.
#pragma once

#include "records/manejador_datos.h"
#include "support/test_services.h"

namespace quilmera::editor::testing {

class TemporaryStore {
 public:
  TemporaryStore() : datos_(services_->store()) { ManejadorDatos::shared.bind(datos_); }
  ~TemporaryStore() { ManejadorDatos::shared.release(datos_); }
  TemporaryStore(const TemporaryStore&) = delete;
  TemporaryStore& operator=(const TemporaryStore&) = delete;

  platform::Services& services() { return *services_; }
  const std::filesystem::path& folder() const { return services_.folder(); }
  platform::PreferenceStore& store() { return services_->store(); }

 private:
  quilmera::testing::TestServices services_;
  ManejadorDatos datos_;
};

}  // namespace quilmera::editor::testing
