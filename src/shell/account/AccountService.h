// A sample service with asynchronous results: register, log in and look up. The game itself has no accounts.
#pragma once

#include "shell/account/AccountRepository.h"

namespace Tessel::Framework::MatchGame {

class IAccountService {
public:
    virtual ~IAccountService() = default;
    virtual std::future<Account> Register(const Account& account) = 0;
    // No account for an unknown name or a wrong password.
    virtual std::future<std::optional<Account>> Login(const std::string& username, const std::string& password) = 0;
    virtual std::future<std::optional<Account>> GetAccount(const std::string& username) = 0;
};

class AccountService : public IAccountService {
public:
    explicit AccountService(std::unique_ptr<IAccountRepository> repository) : repository(std::move(repository)) {}

    std::future<Account> Register(const Account& account) override { return repository->Save(account); }
    std::future<std::optional<Account>> Login(const std::string& username, const std::string& password) override;
    std::future<std::optional<Account>> GetAccount(const std::string& username) override {
        return repository->Get(username);
    }

private:
    std::unique_ptr<IAccountRepository> repository;
};

} // namespace Tessel::Framework::MatchGame
