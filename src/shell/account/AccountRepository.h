// Accounts by user name, in memory only and with a salted hash in place of each password. The work is done on worker
// threads, because hashing is slow on purpose.
#pragma once

#include "shell/account/Account.h"

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace Tessel::Framework::MatchGame {

class IAccountRepository {
public:
    virtual ~IAccountRepository() = default;
    virtual std::future<std::optional<Account>> Get(const std::string& username) = 0;
    // The result fails when the user name is taken.
    virtual std::future<Account> Save(const Account& account) = 0;
    virtual std::future<Account> Update(const Account& account) = 0;
    // False when there was no such account.
    virtual std::future<bool> Delete(const std::string& username) = 0;
};

class AccountRepository : public IAccountRepository {
public:
    // Starts with one sample account, when both its name and its password are given.
    AccountRepository(const std::string& sampleUsername, const std::string& samplePassword);

    std::future<std::optional<Account>> Get(const std::string& username) override;
    std::future<Account> Save(const Account& account) override;
    // Accounts can't be changed: this always throws.
    std::future<Account> Update(const Account& account) override;
    std::future<bool> Delete(const std::string& username) override;

private:
    // Shared with the workers, which may outlive the repository.
    struct Cache {
        std::mutex lock;
        std::map<std::string, Account> accounts;
    };
    std::shared_ptr<Cache> cache = std::make_shared<Cache>();
};

} // namespace Tessel::Framework::MatchGame
