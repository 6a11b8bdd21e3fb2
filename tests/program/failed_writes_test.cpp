// A store that refuses writes, as a full disk or a read-only folder would:
// the action that stores ends with a log line and the message panel, the app
// keeps running and the stored values stay as they were. A data folder that
// cannot hold the store stops the start with its path and the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>

#include <csignal>
#include <sstream>

#include "program/app.h"
#include "program/driver_session.h"
#include "program/script_runner.h"

namespace quilmera {
namespace {

using ::testing::HasSubstr;

class FailedWrites : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = std::filesystem::temp_directory_path() / ("quilmera-failed-writes-" + std::to_string(getpid()));
    std::filesystem::remove_all(data_);
    options_.headless = true;
    options_.dataDir = data_;
    options_.screen = ScreenSize{540, 960};
    options_.script = "-";
  }
  void TearDown() override { std::filesystem::remove_all(data_); }

  int run(App& app, const std::string& script, std::string& out, std::string& err) {
    std::istringstream in(script);
    std::ostringstream o, e;
    DriverSession session{&app, o};
    const CommandTable table = driverCommands();
    const int code = runScript(in, table, session, e);
    out = o.str();
    err = e.str();
    return code;
  }

  // From now on every write to the store fails as a full disk does.
  void refuseWrites() {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data_ / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
      const std::string sql = std::string("CREATE TRIGGER refuse_") + event + " BEFORE " + event +
                              " ON preferences BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END";
      ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
  }

  std::filesystem::path data_;
  Options options_;
};

TEST_F(FailedWrites, AnActionThatCannotStoreEndsWithAMessageAndTheAppGoesOn) {
  App app(options_);
  std::string out, err;
  ASSERT_EQ(run(app, "load Editor\npress tienda/Card/btnClose\nwait 1\nprint key fondo_escena\n", out, err), 0) << err;
  const std::string before = out;
  refuseWrites();

  const int code = run(app,
                       "print log\n"
                       "press Btnfondo\n"
                       "press panelfondo_2/fondo_2\n"
                       "expect shown panelConfirmacion is shown\n"
                       "expect text panelConfirmacion/Card/Panel/texto1 is \"SOMETHING WENT WRONG\"\n"
                       "print text panelConfirmacion/Card/Panel/texto2\n"
                       "print log\n"
                       "press panelConfirmacion/btnCerrar\n"
                       "wait 1\n"
                       "expect shown panelConfirmacion is hidden\n"
                       "print key fondo_escena\n",
                       out, err);
  EXPECT_EQ(code, 0) << err;
  EXPECT_THAT(out, HasSubstr("database or disk is full"));
  EXPECT_THAT(out, HasSubstr("the background could not be stored: "));
  EXPECT_TRUE(out.ends_with(before)) << out;
}

TEST_F(FailedWrites, ALockOrHairLinkThatCannotBeKeptGoesBackAndSaysSo) {
  App app(options_);
  std::string out, err;
  ASSERT_EQ(run(app, "load Editor\npress tienda/Card/btnClose\nwait 1\npress BtncabelloFrente\n", out, err), 0) << err;
  refuseWrites();
  const int code = run(app,
                       "toggle lockgorro on\n"
                       "expect shown panelConfirmacion is shown\n"
                       "expect text panelConfirmacion/Card/Panel/texto1 is \"SOMETHING WENT WRONG\"\n"
                       "expect shown lockgorro/On is hidden\n"
                       "expect key editor_locked_categories is absent\n"
                       "press panelConfirmacion/btnCerrar\n"
                       "wait 1\n"
                       "toggle tgHairLink off\n"
                       "expect shown panelConfirmacion is shown\n"
                       "expect shown tgHairLink/On is shown\n"
                       "expect key colour_hair_linked is absent\n"
                       "print log\n",
                       out, err);
  EXPECT_EQ(code, 0) << err;
  EXPECT_THAT(out, HasSubstr("the lock could not be kept: "));
  EXPECT_THAT(out, HasSubstr("the hair link could not be kept: "));
}

// The chest with the store locked by another connection: no prize is shown
// or counted, the chest stays free, and the card says why.
TEST_F(FailedWrites, AChestThatCannotBeStoredShowsNoPrize) {
  options_.clock = platform::ticksFromCivil(*platform::parseIsoLocalTime("2026-05-01T10:00:00"));
  App app(options_);
  std::string out, err;
  ASSERT_EQ(run(app, "load Editor\nframes 2\nexpect text textoMonedas is 100\nprint key Chest_Controller\n", out, err),
            0)
      << err;
  const std::string chestBefore = out;
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((data_ / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const int code = run(app,
                       "press btnCofre\n"
                       "press btnComprar\n"
                       "wait 1.1\n"
                       "expect shown panelCofre is hidden\n"
                       "expect text panelConfirmacion/Card/Panel/texto1 is \"SOMETHING WENT WRONG\"\n"
                       "print text panelConfirmacion/Card/Panel/texto2\n"
                       "expect text textoMonedas is 100\n"
                       "expect text chestTimer is \"GET FOR FREE!\"\n",
                       out, err);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(code, 0) << err;
  EXPECT_THAT(out, HasSubstr("The chest could not be opened: "));
  EXPECT_THAT(out, HasSubstr("locked by another connection"));
  ASSERT_EQ(run(app, "expect key Monedas is 100\nprint key Chest_Controller\n", out, err), 0) << err;
  EXPECT_EQ(out, chestBefore);
}

// An import whose file cannot be kept (its place taken by a folder, which no
// write replaces): the picture shows, the panel says it was not kept and
// why, and the stored background stays as it was.
TEST_F(FailedWrites, AnImportThatCannotBeKeptSaysSoAndStoresNoName) {
  std::filesystem::create_directories(data_ / "files" / "LoadedFondo.JPG" / "taken");
  App app(options_);
  std::string out, err;
  ASSERT_EQ(run(app,
                "load Editor\npress tienda/Card/btnClose\nwait 1\npress Btnfondo\npress panelfondo_2/fondo_2\n"
                "print key fondo_escena\n",
                out, err),
            0)
      << err;
  const std::string stored = out;
  const std::string small = std::string(QUILMERA_TEST_DATA) + "/pictures/small.png";
  ASSERT_EQ(run(app,
                "press fondo_none/fondo_none\npick " + small +
                    "\n"
                    "expect sprite fondo is LoadedFondo\n"
                    "expect shown panelConfirmacion is shown\n"
                    "expect text panelConfirmacion/Card/Panel/texto1 is \"SOMETHING WENT WRONG\"\n"
                    "print text panelConfirmacion/Card/Panel/texto2\n",
                out, err),
            0)
      << err;
  EXPECT_THAT(out, HasSubstr("The picture shows, but it could not be kept for the next start: "));
  ASSERT_EQ(run(app, "print key fondo_escena\n", out, err), 0) << err;
  EXPECT_EQ(out, stored);
  EXPECT_TRUE(std::filesystem::is_directory(data_ / "files" / "LoadedFondo.JPG" / "taken"));
}

// On a disk that takes no write at all the app still starts with the data it
// has, says at once that nothing can be kept, and a write says it failed.
TEST_F(FailedWrites, OnADiskThatTakesNoWriteTheAppStartsReadOnlyAndSaysSo) {
  {
    App app(options_);
    std::string out, err;
    ASSERT_EQ(run(app, "load Editor\nframes 2\nstore set-int Monedas 777\n", out, err), 0) << err;
  }
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limits{};
  ::getrlimit(RLIMIT_FSIZE, &limits);
  const rlimit saved = limits;
  limits.rlim_cur = 0;
  ::setrlimit(RLIMIT_FSIZE, &limits);
  std::string out, err;
  int code = -1;
  try {
    App app(options_);
    code = run(app,
               "load Editor\nframes 2\n"
               "expect text panelConfirmacion/Card/Panel/texto1 is \"NOTHING CAN BE SAVED\"\n"
               "expect text textoMonedas is 777\n"
               "press panelConfirmacion/btnCerrar\nwait 1\npress tienda/Card/btnClose\nwait 1\n"
               "press Btnfondo\npress panelfondo_2/fondo_2\n"
               "expect text panelConfirmacion/Card/Panel/texto1 is \"SOMETHING WENT WRONG\"\n"
               "print text panelConfirmacion/Card/Panel/texto2\n",
               out, err);
  } catch (const std::exception& e) {
    err = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(code, 0) << err;
  EXPECT_THAT(out, HasSubstr("readonly"));
}

TEST_F(FailedWrites, AFolderInTheStoresPlaceStopsTheStartWithPathAndReason) {
  std::filesystem::create_directories(data_ / "prefs.sqlite3");
  try {
    App app(options_);
    FAIL() << "the app started";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr((data_ / "prefs.sqlite3").string() + ": is a folder, not a store file"));
  }
}

}  // namespace
}  // namespace quilmera
