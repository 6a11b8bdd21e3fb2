// One OpenFile request at a time: the Response signal of its request object
// is subscribed to before the call (its path is known from our bus name and
// the handle token), so an answer cannot arrive unheard.
#include "platform/system/portal_chooser.h"

#include <gio/gio.h>

#include <optional>
#include <string>

#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kFileChooser = "org.freedesktop.portal.FileChooser";
constexpr const char* kRequest = "org.freedesktop.portal.Request";
// Limits the wait for the reply to OpenFile, not the time the user takes: the choice comes later,
// in the Response signal.
constexpr int kCallTimeoutMs = 5000;

// The dialog's filters: what the request asks for first, then every file.
GVariant* filters(const PictureRequest& request) {
  GVariantBuilder list;
  g_variant_builder_init(&list, G_VARIANT_TYPE("a(sa(us))"));
  // Any type other than zip gets the picture filter. In the pairs, 0 marks a file name pattern and
  // 1 a MIME type.
  if (request.mimeType == "application/zip") {
    g_variant_builder_add_parsed(&list, "('Backups', [(uint32 0, '*.zip'), (1, 'application/zip')])");
  } else {
    g_variant_builder_add_parsed(&list,
                                 "('Pictures', [(uint32 0, '*.png'), (0, '*.PNG'), (0, '*.jpg'), (0, '*.JPG'), "
                                 "(0, '*.jpeg'), (0, '*.JPEG'), (0, '*.bmp'), (0, '*.webp'), (1, 'image/png'), "
                                 "(1, 'image/jpeg'), (1, 'image/bmp'), (1, 'image/webp')])");
  }
  g_variant_builder_add_parsed(&list, "('All files', [(uint32 0, '*')])");
  // The result is a floating reference, which the options builder in open() takes over.
  return g_variant_builder_end(&list);
}

class PortalChooser : public PictureChooser {
 public:
  // Takes over the caller's references to both; the destructor releases them.
  PortalChooser(GDBusConnection* bus, GMainContext* context) : bus_(bus), context_(context) {}
  ~PortalChooser() override {
    // Closing first clears waiting_, so a failed OpenFile reply handled by the loop below is not
    // taken as an answer. The loop may block until that reply or its timeout, because onOpened
    // still uses this object.
    close();
    // Calls still under way end on our context: let them finish before it goes.
    while (callsUnderWay_ > 0) g_main_context_iteration(context_, TRUE);
    g_object_unref(bus_);
    g_main_context_unref(context_);
  }

  void open(const PictureRequest& request) override {
    close();
    // A new token for each request gives it a path of its own, so a late Response to an earlier
    // one does not match the new subscription.
    const std::string token = "quilmera" + std::to_string(++requests_);
    std::string sender = g_dbus_connection_get_unique_name(bus_) + 1;  // without its ':'
    // Bus name ":1.42" becomes "1_42", and the first request's path then ends in
    // "/request/1_42/quilmera1".
    for (char& c : sender)
      if (c == '.') c = '_';
    requestPath_ = std::string(kPortalPath) + "/request/" + sender + "/" + token;
    answer_.reset();
    waiting_ = true;

    // GDBus delivers signals and replies to the context that is the thread's default when the call
    // is made. Without this push they would go to another context, and poll() would not see them.
    g_main_context_push_thread_default(context_);
    subscription_ = g_dbus_connection_signal_subscribe(bus_, kPortal, kRequest, "Response", requestPath_.c_str(),
                                                       nullptr, G_DBUS_SIGNAL_FLAGS_NONE, onResponse, this, nullptr);
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
    g_variant_builder_add(&options, "{sv}", "filters", filters(request));
    // Lowered again in onOpened, which runs whether the call succeeds or fails; the destructor
    // relies on this balance.
    ++callsUnderWay_;
    g_dbus_connection_call(bus_, kPortal, kPortalPath, kFileChooser, "OpenFile",
                           g_variant_new("(ssa{sv})", "", request.title.c_str(), &options), G_VARIANT_TYPE("(o)"),
                           G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, nullptr, onOpened, this);
    g_main_context_pop_thread_default(context_);
  }

  std::optional<PickedPicture> poll() override {
    // Runs the callbacks that are ready without blocking; they fill answer_.
    while (g_main_context_iteration(context_, FALSE)) {
    }
    if (!answer_) return std::nullopt;
    std::optional<PickedPicture> answer = std::move(answer_);
    // A moved-from optional still holds a value, so without the reset the same answer would be
    // delivered again.
    answer_.reset();
    // No Close call is needed, since the request has already ended by itself.
    endRequest(false);
    return answer;
  }

  void close() override { endRequest(true); }

 private:
  static void onOpened(GObject* source, GAsyncResult* result, gpointer self) {
    auto* chooser = static_cast<PortalChooser*>(self);
    --chooser->callsUnderWay_;
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    // Success means no more than that the portal took the request; the user's answer is still to
    // come through onResponse.
    if (reply != nullptr) {
      g_variant_unref(reply);
      return;
    }
    if (chooser->waiting_) {
      log(std::string("file dialog (portal) failed: ") + (error ? error->message : "no answer"));
      chooser->answer_ = PickedPicture{std::nullopt, true};
    }
    g_clear_error(&error);
  }

  static void onResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                         gpointer self) {
    auto* chooser = static_cast<PortalChooser*>(self);
    // The type is checked first because g_variant_get requires a value that matches its format.
    if (!chooser->waiting_ || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ua{sv})"))) return;
    guint32 response = 2;
    GVariant* results = nullptr;
    g_variant_get(parameters, "(u@a{sv})", &response, &results);
    PickedPicture picked;
    const gchar** uris = nullptr;
    // 0 is a choice, 1 a cancel, 2 a failure of the dialog.
    if (response == 0 && g_variant_lookup(results, "uris", "^a&s", &uris) && uris && uris[0]) {
      if (gchar* file = g_filename_from_uri(uris[0], nullptr, nullptr)) {
        picked.picture = std::filesystem::path(file);
        g_free(file);
      } else {
        log(std::string("file dialog (portal) gave no local file: ") + uris[0]);
      }
    } else if (response == 2) {
      log("file dialog (portal) ended with a failure");
      // This flag is what makes a FallbackChooser go on to its second dialog; a cancel leaves it
      // false.
      picked.failed = true;
    }
    // The array is ours but its strings belong to results, so the array alone is freed, and
    // results has to live until the strings have been used.
    g_free(uris);
    g_variant_unref(results);
    // Just stored here: the next poll() hands it out and drops the subscription.
    chooser->answer_ = std::move(picked);
  }

  // Forgets the request; `dismiss` also closes its dialog when it still shows.
  void endRequest(bool dismiss) {
    // Makes close() harmless before the first open() and after an answer.
    if (!waiting_) return;
    waiting_ = false;
    if (dismiss)
      g_dbus_connection_call(bus_, kPortal, requestPath_.c_str(), kRequest, "Close", nullptr, nullptr,
                             G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr, nullptr, nullptr);
    g_dbus_connection_signal_unsubscribe(bus_, subscription_);
    subscription_ = 0;
  }

  GDBusConnection* bus_;
  GMainContext* context_;
  unsigned requests_ = 0;
  int callsUnderWay_ = 0;
  bool waiting_ = false;
  guint subscription_ = 0;
  std::string requestPath_;
  std::optional<PickedPicture> answer_;
};

}  // namespace

// Gives null when there is no session bus or no running portal with a file chooser.
std::unique_ptr<PictureChooser> portalChooser() {
  GMainContext* context = g_main_context_new();
  g_main_context_push_thread_default(context);
  GError* error = nullptr;
  // A connection of our own, so its messages come to our context only.
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  // The message bus flag makes the connection register with the bus and get the unique name that
  // open() builds its path from.
  GDBusConnection* bus = address
                             ? g_dbus_connection_new_for_address_sync(
                                   address,
                                   static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                     G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                   nullptr, nullptr, &error)
                             : nullptr;
  g_free(address);
  // Serves as a probe: whether a reply came matters, its value is not read.
  GVariant* version = nullptr;
  if (bus != nullptr) {
    // Only a portal that runs, with a file chooser: it is not started for us.
    version = g_dbus_connection_call_sync(bus, kPortal, kPortalPath, "org.freedesktop.DBus.Properties", "Get",
                                          g_variant_new("(ss)", kFileChooser, "version"), G_VARIANT_TYPE("(v)"),
                                          G_DBUS_CALL_FLAGS_NO_AUTO_START, 1000, nullptr, &error);
  }
  g_main_context_pop_thread_default(context);
  g_clear_error(&error);
  // One exit for all failures: a missing address leaves bus null, and a null bus leaves version
  // null.
  if (version == nullptr) {
    if (bus != nullptr) g_object_unref(bus);
    g_main_context_unref(context);
    return nullptr;
  }
  g_variant_unref(version);
  return std::make_unique<PortalChooser>(bus, context);
}

}  // namespace quilmera::platform
