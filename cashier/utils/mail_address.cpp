/*
 * Reads the mail settings from DeploymentConfig on each call, keeping no copy here, and builds the
 * SMTP URL from the host setting.
 */
#include "utils/mail_address.h"

#include "utils/deployment_config.h"

#include <QUrl>

MailAddress &MailAddress::instance()
{
    static MailAddress address;
    return address;
}

QString MailAddress::smtpHost() const { return DeploymentConfig::instance().value(QStringLiteral("mail/smtp_host")).trimmed(); }
QString MailAddress::sender() const { return DeploymentConfig::instance().value(QStringLiteral("mail/sender")).trimmed(); }
// Not trimmed, unlike the other single values: spaces at either end count as part of the password.
QString MailAddress::password() const { return DeploymentConfig::instance().value(QStringLiteral("mail/password")); }
QString MailAddress::recipient() const { return DeploymentConfig::instance().value(QStringLiteral("mail/to")).trimmed(); }
QStringList MailAddress::mailAddress() const { return DeploymentConfig::instance().list(QStringLiteral("mail/cc")); }

bool MailAddress::isComplete() const
{
    return !smtpHost().isEmpty() && !sender().isEmpty() && !password().isEmpty() && !recipient().isEmpty();
}

QString MailAddress::smtpUrl() const
{
    QUrl url(QStringLiteral("smtps://") + smtpHost());
    if (url.port() < 0)
        url.setPort(defaultPort);
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}
