#pragma once

#include <QString>

// The access token and the shop's time zone of the current login. Set by a successful login from
// its reply; nothing clears them, a later login overwrites them. The header interceptor sends them
// while the token is not empty.
class TokenManager {
public:
    static TokenManager &instance();

    QString accessToken;
    QString timeZone;

    // Takes both values from a login reply; a missing value becomes empty text.
    void setLogin(const QString &token, const QString &zone)
    {
        accessToken = token;
        timeZone = zone;
    }

private:
    TokenManager() = default;
};
