/*
 * Shows notifications through libnotify and keeps a reference to each one so that it can be closed
 * later. TryCreate is the only way in: it checks for a bus, starts the library and asks the
 * service for its details, and gives up with null at the first failure. The object then owns the
 * library's initialised state, which its destructor ends.
 */
#include "platform/notifications/DesktopNotificationDisplay.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace corvalla::platform::notifications {

namespace {

// A session bus at the address the session gives, or at the runtime directory's usual socket.
bool HasSessionBus() {
    // A set address is taken at its word; whether a service answers there shows later in
    // TryCreate.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing.
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error);
}

// Takes ownership of the error: the text is copied before the error is freed, and null gives a
// generic message.
std::string TakeMessage(GError* error) {
    std::string message = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return message;
}

}  // namespace

// The notifications shown and not yet closed by us.
class DesktopNotificationDisplay::Shown {
public:
    // Drops our references only; it does not ask the desktop to close what is showing.
    ~Shown() {
        for (NotifyNotification* notification : notifications) {
            g_object_unref(notification);
        }
    }
    std::vector<NotifyNotification*> notifications;
};

std::shared_ptr<DesktopNotificationDisplay> DesktopNotificationDisplay::TryCreate(
    const std::string& applicationName, std::shared_ptr<engine::ILogSink> log) {
    if (!log) {
        return nullptr;
    }
    if (!HasSessionBus()) {
        log->Write(engine::LogLevel::Information,
                   "No session bus: notifications are not shown on the desktop");
        return nullptr;
    }
    // An already initialised library counts as failure: a second display would share its state,
    // and the first destructor would end it for both.
    if (notify_is_initted() || !notify_init(applicationName.c_str())) {
        log->Write(engine::LogLevel::Information, "The desktop's notification client could not start");
        return nullptr;
    }
    char* name = nullptr;
    char* vendor = nullptr;
    char* version = nullptr;
    char* specVersion = nullptr;
    // Initialising does not prove that a service is running; this call needs an answer from it.
    if (!notify_get_server_info(&name, &vendor, &version, &specVersion)) {
        // Undone here because no object exists yet to do it, and a later TryCreate would otherwise
        // fail the check above.
        notify_uninit();
        log->Write(engine::LogLevel::Information,
                   "No notification service on the session bus: notifications are not shown on the desktop");
        return nullptr;
    }
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(specVersion);
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<DesktopNotificationDisplay>(new DesktopNotificationDisplay(std::move(log)));
}

DesktopNotificationDisplay::DesktopNotificationDisplay(std::shared_ptr<engine::ILogSink> log)
    : log_(std::move(log)), shown_(std::make_unique<Shown>()) {}

DesktopNotificationDisplay::~DesktopNotificationDisplay() {
    // The notifications are released while the library is still initialised.
    shown_.reset();
    notify_uninit();
}

bool DesktopNotificationDisplay::Show(std::string_view title, std::string_view text) {
    const std::string summary(title);
    // The body may be read as markup, so "<b>" is sent as "&lt;b&gt;". The length is passed
    // because a string_view need not end in a null character; the summary is copied into a string
    // for the same reason.
    gchar* body = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
    NotifyNotification* notification = notify_notification_new(summary.c_str(), body, nullptr);
    g_free(body);
    GError* error = nullptr;
    if (!notify_notification_show(notification, &error)) {
        log_->Write(engine::LogLevel::Warning, "The desktop refused a notification: " + TakeMessage(error));
        g_object_unref(notification);
        return false;
    }
    // The reference passes to the list, which gives it up in CloseAll or on destruction.
    shown_->notifications.push_back(notification);
    return true;
}

void DesktopNotificationDisplay::CloseAll() {
    for (NotifyNotification* notification : shown_->notifications) {
        GError* error = nullptr;
        // One the player already dismissed is gone: the service's complaint about it is no news.
        if (!notify_notification_close(notification, &error)) {
            g_clear_error(&error);
        }
        // Released whether or not closing worked, so a failed close is not tried again.
        g_object_unref(notification);
    }
    shown_->notifications.clear();
}

}  // namespace corvalla::platform::notifications
