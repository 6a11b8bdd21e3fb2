// The portal's file dialog against a stand-in portal on a private session
// bus (GTestDBus runs a dbus-daemon of its own): the request it receives,
// the answers it gives, and no chooser when no portal runs.
#include "platform/system/portal_chooser.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "platform/system/find_on_path.h"
#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

constexpr const char* kInterface =
    "<node><interface name='org.freedesktop.portal.FileChooser'>"
    "<method name='OpenFile'><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='a{sv}' direction='in'/><arg type='o' direction='out'/></method>"
    "<property name='version' type='u' access='read'/>"
    "</interface></node>";

// Owns the portal's name and answers OpenFile with the response it is given,
// on a thread and a main loop of its own.
class StandInPortal {
 public:
  // Returns only once the thread has registered the object and asked for the name, so a chooser
  // made right after it can find the portal. The wait also keeps the local promise alive while the
  // thread uses it.
  StandInPortal(guint32 response, std::string uri) : response_(response), uri_(std::move(uri)) {
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    std::promise<void> ready;
    std::future<void> started = ready.get_future();
    thread_ = std::thread([this, &ready] {
      // GDBus delivers an object's calls to the context that was the thread's default when the
      // object was registered, so this must come before the registration.
      g_main_context_push_thread_default(context_);
      bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
      GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
      static const GDBusInterfaceVTable vtable = {onCall, onProperty, nullptr, {}};
      g_dbus_connection_register_object(bus_, "/org/freedesktop/portal/desktop", node->interfaces[0], &vtable, this,
                                        nullptr, nullptr);
      g_dbus_node_info_unref(node);
      // The name is asked for after the object is registered: whoever sees the name on the bus
      // finds an object behind it.
      GVariant* owned =
          g_dbus_connection_call_sync(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      "RequestName", g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u),
                                      nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
      if (owned) g_variant_unref(owned);
      // A call that arrives between this and the start of the loop waits in the context and is
      // served once the loop runs.
      ready.set_value();
      g_main_loop_run(loop_);
      g_object_unref(bus_);
      g_main_context_pop_thread_default(context_);
    });
    started.wait();
  }
  ~StandInPortal() {
    // The quit is queued in the loop's own context and so runs inside the loop. Called directly
    // from here it could come before g_main_loop_run and be lost, and the join would never end.
    g_main_context_invoke(
        context_,
        [](gpointer loop) -> gboolean {
          g_main_loop_quit(static_cast<GMainLoop*>(loop));
          return G_SOURCE_REMOVE;
        },
        loop_);
    // The thread uses the loop and the context until it ends, so they are released only after the
    // join.
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }

  // Returns a copy under the lock, because onCall writes the text on the portal's thread while the
  // test reads it on its own.
  std::string title() {
    std::lock_guard<std::mutex> lock(mutex_);
    return title_;
  }
  std::string firstFilter() {
    std::lock_guard<std::mutex> lock(mutex_);
    return firstFilter_;
  }

 private:
  // Notes the title and the first filter, replies with the path of a request object, then emits
  // that request's Response with the scripted answer.
  static void onCall(GDBusConnection* bus, const gchar* sender, const gchar*, const gchar*, const gchar*,
                     GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
    auto* portal = static_cast<StandInPortal*>(self);
    const gchar* title = nullptr;
    GVariant* options = nullptr;
    // The title is borrowed from the parameters, but the options come as a reference of our own,
    // released below. The token is borrowed from the options, so the path must be built before
    // that release.
    g_variant_get(parameters, "(&s&s@a{sv})", nullptr, &title, &options);
    const gchar* token = "none";
    g_variant_lookup(options, "handle_token", "&s", &token);
    std::string first;
    if (GVariant* filters = g_variant_lookup_value(options, "filters", G_VARIANT_TYPE("a(sa(us))"))) {
      if (g_variant_n_children(filters) > 0) {
        const gchar* name = nullptr;
        // The name points into the filters, so it is copied before they are released.
        g_variant_get_child(filters, 0, "(&s@a(us))", &name, nullptr);
        first = name;
      }
      g_variant_unref(filters);
    }
    {
      std::lock_guard<std::mutex> lock(portal->mutex_);
      portal->title_ = title;
      portal->firstFilter_ = first;
    }
    // The request's path is made from the caller's bus name without its colon and with dots turned
    // to underscores: ":1.42" with token "t" ends in "request/1_42/t". The caller can work it out
    // beforehand and listen there before it calls.
    std::string who = sender + 1;
    for (char& c : who)
      if (c == '.') c = '_';
    const std::string path = "/org/freedesktop/portal/desktop/request/" + who + "/" + token;
    g_variant_unref(options);
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", path.c_str()));
    GVariantBuilder results;
    g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
    // Without a URI the results stay an empty dictionary, as for a cancel or a failure.
    if (!portal->uri_.empty()) {
      const gchar* uris[] = {portal->uri_.c_str(), nullptr};
      g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, -1));
    }
    // Addressed to the caller alone and sent after the reply, so the path is handed out before its
    // answer is emitted.
    g_dbus_connection_emit_signal(bus, sender, path.c_str(), "org.freedesktop.portal.Request", "Response",
                                  g_variant_new("(ua{sv})", portal->response_, &results), nullptr);
  }
  // The interface declares only the version property, so the name asked for need not be looked at.
  static GVariant* onProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GError**,
                              gpointer) {
    return g_variant_new_uint32(3);
  }

  guint32 response_;
  std::string uri_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  GDBusConnection* bus_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::string title_;
  std::string firstFilter_;
};

class PortalChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    // The skip leaves bus_ null, and TearDown still runs after it, hence the check there.
    if (!findOnPath("dbus-daemon")) GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(bus_);
  }
  void TearDown() override {
    if (bus_ == nullptr) return;
    g_test_dbus_down(bus_);
    g_object_unref(bus_);
  }

  // The answer to one request, polled as the frame loop does.
  static std::optional<PickedPicture> ask(PictureChooser& chooser, const PictureRequest& request) {
    chooser.open(request);
    // 500 polls 10 ms apart give the portal about five seconds to answer.
    for (int i = 0; i < 500; ++i) {
      if (std::optional<PickedPicture> picked = chooser.poll()) return picked;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

  GTestDBus* bus_ = nullptr;
};

// The first URI also tests the decoding: %20 becomes a space and %24 a dollar sign, so "%241"
// reads "$1". A web address comes back like a cancel, with no picture and no failure.
TEST_F(PortalChooserTest, TheChosenFileOrACancelComesBack) {
  struct Case {
    guint32 response;
    const char* uri;
    std::optional<std::filesystem::path> expected;
    bool failed = false;  // told apart from a cancel, so another dialog can be tried
  } cases[] = {
      {0, "file:///tmp/My%20Pictures/cat%20%241.png", std::filesystem::path("/tmp/My Pictures/cat $1.png")},
      {1, "", std::nullopt},                           // cancelled
      {2, "", std::nullopt, true},                     // the dialog failed
      {0, "https://example.com/a.png", std::nullopt},  // not a local file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    // The portal must be running before the chooser is made, and being declared first it also
    // outlives it.
    StandInPortal portal(c.response, c.uri);
    std::unique_ptr<PictureChooser> chooser = portalChooser();
    ASSERT_NE(chooser, nullptr);
    const std::optional<PickedPicture> picked = ask(*chooser, {"Select a PNG image", "image/png"});
    ASSERT_TRUE(picked.has_value()) << "no answer";
    EXPECT_EQ(picked->picture, c.expected);
    EXPECT_EQ(picked->failed, c.failed);
  }
}

TEST_F(PortalChooserTest, TheDialogShowsTheRequestsTitleAndItsKindFirst) {
  // A cancel is answer enough here, since only what the portal received is examined.
  StandInPortal portal(1, "");
  std::unique_ptr<PictureChooser> chooser = portalChooser();
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(ask(*chooser, {"Select a PNG image", "image/png"}).has_value());
  EXPECT_EQ(portal.title(), "Select a PNG image");
  EXPECT_EQ(portal.firstFilter(), "Pictures");
  // A second request on the same chooser, for a backup.
  ASSERT_TRUE(ask(*chooser, {"Choose a backup", "application/zip"}).has_value());
  EXPECT_EQ(portal.title(), "Choose a backup");
  EXPECT_EQ(portal.firstFilter(), "Backups");
}

TEST_F(PortalChooserTest, NoChooserWithoutARunningPortal) {
  // A bus where nobody owns the portal's name.
  EXPECT_EQ(portalChooser(), nullptr);
  // No session bus at all.
  const std::string address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  g_setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", TRUE);
  EXPECT_EQ(portalChooser(), nullptr);
  // The address was copied before it was changed, and is put back for whatever uses the bus next.
  g_setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), TRUE);
}

}  // namespace
}  // namespace quilmera::platform
