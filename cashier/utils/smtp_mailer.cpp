#include "utils/smtp_mailer.h"

#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <curl/curl.h>

#include <memory>

namespace {

struct Payload {
    SmtpMailer::Account account;
    MailMessage message;
    QByteArray roots; // PEM
    int limitMs = 30000;
};

std::expected<void, QString> sendBlocking(const Payload &p)
{
    CURL *curl = curl_easy_init();
    if (!curl)
        return std::unexpected(QStringLiteral("curl_easy_init failed"));
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> guard(curl, &curl_easy_cleanup);
    curl_slist *recipients = nullptr;
    curl_slist *headers = nullptr;
    curl_mime *mime = nullptr;
    const auto freeAll = [&] {
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
        curl_mime_free(mime);
    };

    const QByteArray url = p.account.url.toUtf8();
    const QByteArray user = p.account.user.toUtf8();
    const QByteArray password = p.account.password.toUtf8();
    const QByteArray from = "<" + p.message.from.toUtf8() + ">";
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(p.limitMs));
    curl_blob blob{const_cast<char *>(p.roots.constData()), size_t(p.roots.size()), CURL_BLOB_COPY};
    if (!p.roots.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());

    QStringList all = QStringList{p.message.to} + p.message.cc;
    for (const QString &r : all)
        if (!r.trimmed().isEmpty())
            recipients = curl_slist_append(recipients, ("<" + r.trimmed().toUtf8() + ">").constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);

    headers = curl_slist_append(headers, ("From: " + from).constData());
    headers = curl_slist_append(headers, ("To: <" + p.message.to.toUtf8() + ">").constData());
    QStringList cc;
    for (const QString &c : p.message.cc)
        cc << QLatin1Char('<') + c.trimmed() + QLatin1Char('>');
    if (!cc.isEmpty())
        headers = curl_slist_append(headers, ("Cc: " + cc.join(QStringLiteral(", ")).toUtf8()).constData());
    headers = curl_slist_append(headers, ("Subject: " + SmtpMailer::encodeHeader(p.message.subject)).constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    mime = curl_mime_init(curl);
    curl_mimepart *text = curl_mime_addpart(mime);
    const QByteArray body = p.message.text.toUtf8();
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "base64");
    if (!p.message.attachmentPath.isEmpty()) {
        curl_mimepart *file = curl_mime_addpart(mime);
        curl_mime_filedata(file, QFile::encodeName(p.message.attachmentPath).constData());
        curl_mime_filename(file, QFileInfo(p.message.attachmentPath).fileName().toUtf8().constData());
        curl_mime_type(file, "application/zip");
        curl_mime_encoder(file, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);

    const CURLcode code = curl_easy_perform(curl);
    freeAll();
    if (code == CURLE_OPERATION_TIMEDOUT)
        return std::unexpected(SmtpMailer::timeoutText);
    if (code != CURLE_OK)
        return std::unexpected(QString::fromUtf8(curl_easy_strerror(code)));
    return {};
}

// Outside the coroutine: the payload moves straight into the worker's call.
QFuture<std::expected<void, QString>> startSend(const SmtpMailer::Account &account, const MailMessage &message,
                                                int limitMs)
{
    Payload p;
    p.account = account;
    p.message = message;
    p.limitMs = limitMs;
    for (const QSslCertificate &root : QSslConfiguration::defaultConfiguration().caCertificates())
        p.roots += root.toPem();
    return QtConcurrent::run([p = std::move(p)] { return sendBlocking(p); });
}

} // namespace

QByteArray SmtpMailer::encodeHeader(const QString &text)
{
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return text.toLatin1();
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QCoro::Task<std::expected<void, QString>> SmtpMailer::send(Account account, MailMessage message, int limitMs)
{
    // libcurl's global set-up is not thread-safe: it runs once, here on the caller's thread.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady)
        co_return std::unexpected(QStringLiteral("curl_global_init failed"));
    QFuture<std::expected<void, QString>> future = startSend(account, message, limitMs);
    co_return co_await future;
}
