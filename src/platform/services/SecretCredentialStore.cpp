/*
 * Stores, reads and clears passwords with libsecret's synchronous calls, which block the calling
 * thread until the keyring answers. Each call finds its item by the schema and the "user"
 * attribute, and each error goes through `report`, which also turns `keeps()` false.
 */
#include "platform/services/SecretCredentialStore.h"

#include "engine/base/Log.h"

#include <libsecret/secret.h>

namespace orvex {
namespace {

// Items are matched by this schema's name and attribute, so changing either loses sight of the
// passwords already stored. The null name ends the attribute list.
const SecretSchema* schema() {
    static const SecretSchema passwords = {"org.orvex.Password",
                                           SECRET_SCHEMA_NONE,
                                           {{"user", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
                                           0,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr};
    return &passwords;
}

} // namespace

// `reported` is never reset: after the first error later ones are silent, and `keeps()` stays
// false even if a later call succeeds.
void SecretCredentialStore::report(const char* step, const char* why) {
    if (!reported)
        logInfo("No keyring to {} the password; it is not remembered ({})", step, why);
    reported = true;
}

bool SecretCredentialStore::store(std::string_view user, std::string_view password) {
    // libsecret takes null-terminated strings, which a string_view does not promise.
    const std::string name(user), secret(password);
    const std::string label = "Orvex password for " + name;
    GError* error = nullptr;
    const bool stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                                   nullptr, &error, "user", name.c_str(), nullptr);
    if (error) {
        report("store", error->message);
        g_error_free(error);
        return false;
    }
    return stored;
}

std::optional<std::string> SecretCredentialStore::lookup(std::string_view user) {
    const std::string name(user);
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "user", name.c_str(), nullptr);
    if (error) {
        report("read", error->message);
        g_error_free(error);
        return std::nullopt;
    }
    // No item for this user is not an error, so nothing is reported and `keeps()` is unaffected.
    if (!found)
        return std::nullopt;
    std::string password(found);
    // Frees libsecret's buffer and wipes it first, which a plain `g_free` would not do.
    secret_password_free(found);
    return password;
}

void SecretCredentialStore::clear(std::string_view user) {
    const std::string name(user);
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "user", name.c_str(), nullptr);
    if (error) {
        report("clear", error->message);
        g_error_free(error);
    }
}

} // namespace orvex
