/// The desktop's store of secrets, where the password of the player's cloud storage is kept between runs. Where no
/// such store runs, nothing is kept, and the game asks again at its next start. A secret never goes into a file or a
/// log of the game's own.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// Answers whether the desktop keeps it.
    virtual bool Keep(const std::string& server, const std::string& user, const std::string& secret);
    virtual std::optional<std::string> Find(const std::string& server, const std::string& user);
    virtual void Forget(const std::string& server, const std::string& user);
};

SecretStore& CurrentSecretStore();
void ReplaceSecretStore(std::unique_ptr<SecretStore> store);

} // namespace platform
