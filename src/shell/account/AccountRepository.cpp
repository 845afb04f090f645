/*
 * Keeps accounts in a map behind a mutex and runs each lookup, save and deletion on a thread of
 * its own. The tasks capture the shared cache and copies of their arguments, never the repository
 * itself. Results and errors reach the caller through the future, except in Update, which throws
 * at once.
 */
#include "shell/account/AccountRepository.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/storage/Cipher.h"

namespace Tessel::Framework::MatchGame {

AccountRepository::AccountRepository(const std::string& sampleUsername, const std::string& samplePassword) {
    // Waits for the save, so the sample account can be found as soon as the constructor returns.
    if (!sampleUsername.empty() && !samplePassword.empty())
        AccountRepository::Save({sampleUsername, samplePassword, engine::Clock::Now()}).get();
}

std::future<std::optional<Account>> AccountRepository::Get(const std::string& username) {
    return std::async(std::launch::async, [cache = cache, username]() -> std::optional<Account> {
        const std::scoped_lock guard(cache->lock);
        const auto found = cache->accounts.find(username);
        return found == cache->accounts.end() ? std::nullopt : std::optional(found->second);
    });
}

std::future<Account> AccountRepository::Save(const Account& account) {
    return std::async(std::launch::async, [cache = cache, account] {
        // A new account, so that the caller's listeners are never called on this thread.
        const Account stored(account.Username(), engine::Cipher::HashPassword(account.Password()), account.Created());
        // Locked only after the hashing, so slow work doesn't hold up other calls.
        const std::scoped_lock guard(cache->lock);
        if (!cache->accounts.emplace(stored.Username(), stored).second)
            throw engine::Error("The account already exists.");
        return stored;
    });
}

std::future<Account> AccountRepository::Update(const Account&) {
    throw std::logic_error("Updating an account is not implemented.");
}

std::future<bool> AccountRepository::Delete(const std::string& username) {
    return std::async(std::launch::async, [cache = cache, username] {
        const std::scoped_lock guard(cache->lock);
        return cache->accounts.erase(username) > 0;
    });
}

} // namespace Tessel::Framework::MatchGame
