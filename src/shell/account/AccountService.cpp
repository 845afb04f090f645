/*
 * Runs the account lookup and then the password check on a separate thread, so the caller gets a
 * future at once; an unknown name and a mismatch both give an empty result.
 */
#include "shell/account/AccountService.h"

#include "engine/storage/Cipher.h"

namespace Tessel::Framework::MatchGame {

std::future<std::optional<Account>> AccountService::Login(const std::string& username, const std::string& password) {
    return std::async(std::launch::async, [lookup = GetAccount(username), password]() mutable {
        std::optional<Account> account = lookup.get();
        if (account && !engine::Cipher::PasswordMatches(password, account->Password()))
            account.reset();
        return account;
    });
}

} // namespace Tessel::Framework::MatchGame
