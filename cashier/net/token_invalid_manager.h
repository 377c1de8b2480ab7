#pragma once

#include <QString>
#include <QCoro/QCoroTask>

// Ends the local login when the server answers a request with a login-expiry code ("JWT_TO" login
// expired, "JWT_KO" signed in elsewhere): clears the login state, shows one dialog however many
// calls fail at once, then returns to "/login".
class TokenInvalidManager {
public:
    static TokenInvalidManager &instance();

    // Runs on by itself (the dialog waits for the user); the caller does not wait.
    void tokenInvalid(const QString &code);
    bool isShowing() const { return _isShowing; }

private:
    TokenInvalidManager() = default;
    QCoro::Task<> _run(QString code);

    bool _isShowing = false;
};
