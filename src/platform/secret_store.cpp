/*
 * Keeps, finds and removes a password in the desktop's store through libsecret. Each operation
 * first asks for the library and, without it, does nothing and reports nothing kept or found.
 * Entries are matched by server and user, so all three operations must be given the same spelling
 * of both. One store serves the whole process, made on first use unless another was put in its
 * place.
 */
#include "platform/secret_store.h"

#include "platform/shared_library.h"

#include <cstdlib>
#include <filesystem>

#include <libsecret/secret.h>

namespace platform {
namespace {

std::unique_ptr<SecretStore> current;

/// The library that speaks to the desktop's store, opened when first asked; glib comes along with it.
struct Library {
    SharedLibrary library{"libsecret-1.so.0"};
    DUSKHOLD_LIBRARY_FUNCTION(secret_password_store_sync);
    DUSKHOLD_LIBRARY_FUNCTION(secret_password_lookup_sync);
    DUSKHOLD_LIBRARY_FUNCTION(secret_password_clear_sync);
    DUSKHOLD_LIBRARY_FUNCTION(secret_password_free);
    DUSKHOLD_LIBRARY_FUNCTION(g_error_free);

    bool Usable() const { return library.Error().empty(); }

    static const Library* Get() {
        // Without a session bus the library would try to start one, which can hang a desktop-less computer.
        if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
            const char* runtime = std::getenv("XDG_RUNTIME_DIR");
            std::error_code error;
            // With XDG_RUNTIME_DIR at /run/user/1000 this looks for /run/user/1000/bus. Passing
            // the error code makes a failed look count as no bus instead of throwing.
            if (!runtime || !std::filesystem::exists(std::filesystem::path(runtime) / "bus", error))
                return nullptr;
        }
        // Opened only after a bus is found, so a bus that appears later still counts. A failed
        // opening is remembered until the process ends.
        static const Library opened;
        return opened.Usable() ? &opened : nullptr;
    }
};

const SecretSchema& Schema() {
    // Lookups match this name and these attributes, so changing either loses sight of passwords
    // already kept. The null name closes the list.
    static const SecretSchema schema = {
        "org.duskhold.game.CloudStorage",
        SECRET_SCHEMA_NONE,
        {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"user", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return schema;
}

/// Answers whether there was no error, and lets go of it.
bool Clean(const Library& api, GError* error) {
    if (!error)
        return true;
    api.g_error_free_(error);
    return false;
}

} // namespace

bool SecretStore::Keep(const std::string& server, const std::string& user, const std::string& secret) {
    const Library* api = Library::Get();
    if (!api)
        return false;
    GError* error = nullptr;
    const std::string label = "Duskhold cloud save for " + user;
    // The attributes are variadic pairs of name and value that the compiler cannot check against
    // the schema; the last null ends them.
    const gboolean kept =
        api->secret_password_store_sync_(&Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                         &error, "server", server.c_str(), "user", user.c_str(), nullptr);
    // The error is looked at first, so that it is freed whatever the other result.
    return Clean(*api, error) && kept;
}

std::optional<std::string> SecretStore::Find(const std::string& server, const std::string& user) {
    const Library* api = Library::Get();
    if (!api)
        return std::nullopt;
    GError* error = nullptr;
    gchar* found = api->secret_password_lookup_sync_(&Schema(), nullptr, &error, "server", server.c_str(), "user",
                                                     user.c_str(), nullptr);
    // Null without an error means that no entry matched.
    if (!Clean(*api, error) || !found)
        return std::nullopt;
    // Copied first, because the library's own buffer is wiped and freed by the next call.
    std::string secret(found);
    api->secret_password_free_(found);
    return secret;
}

void SecretStore::Forget(const std::string& server, const std::string& user) {
    if (const Library* api = Library::Get()) {
        GError* error = nullptr;
        api->secret_password_clear_sync_(&Schema(), nullptr, &error, "server", server.c_str(), "user", user.c_str(),
                                         nullptr);
        Clean(*api, error);
    }
}

SecretStore& CurrentSecretStore() {
    if (!current)
        current = std::make_unique<SecretStore>();
    return *current;
}

void ReplaceSecretStore(std::unique_ptr<SecretStore> store) {
    // This destroys the store before it, and references to that one with it. After a null, the
    // next request makes the desktop's store again.
    current = std::move(store);
}

} // namespace platform
