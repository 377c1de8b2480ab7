#include "utils/smtp_mailer.h"

#include <QFileInfo>
#include <QSslCertificate>
#include <QPromise>
#include <QSslConfiguration>
#include <QCoro/QCoroFuture>

#include <curl/curl.h>

#include <dlfcn.h>

#include <memory>
#include <thread>

namespace {

// libcurl, loaded when the first mail is sent. Linked into the program it would load some fifteen
// libraries of its own (TLS, LDAP, SSH, IDN) and run their start-up code before the first frame of
// every start, for a mail that most starts never send.
struct Curl {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_mime_init) mime_init = nullptr;
    decltype(&::curl_mime_free) mime_free = nullptr;
    decltype(&::curl_mime_addpart) mime_addpart = nullptr;
    decltype(&::curl_mime_data) mime_data = nullptr;
    decltype(&::curl_mime_filedata) mime_filedata = nullptr;
    decltype(&::curl_mime_filename) mime_filename = nullptr;
    decltype(&::curl_mime_type) mime_type = nullptr;
    decltype(&::curl_mime_encoder) mime_encoder = nullptr;
    QString error; // why the library is not usable; empty when it is

    static const Curl &instance()
    {
        static const Curl curl = load();
        return curl;
    }

private:
    template <class F>
    static bool resolve(void *library, const char *name, F &slot)
    {
        slot = reinterpret_cast<F>(::dlsym(library, name));
        return slot != nullptr;
    }

    static Curl load()
    {
        Curl c;
        void *library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            c.error = QStringLiteral("libcurl could not be loaded: ") + QString::fromLocal8Bit(::dlerror());
            return c;
        }
        const bool all = resolve(library, "curl_global_init", c.global_init)
                         && resolve(library, "curl_easy_init", c.easy_init)
                         && resolve(library, "curl_easy_cleanup", c.easy_cleanup)
                         && resolve(library, "curl_easy_setopt", c.easy_setopt)
                         && resolve(library, "curl_easy_perform", c.easy_perform)
                         && resolve(library, "curl_easy_strerror", c.easy_strerror)
                         && resolve(library, "curl_slist_append", c.slist_append)
                         && resolve(library, "curl_slist_free_all", c.slist_free_all)
                         && resolve(library, "curl_mime_init", c.mime_init)
                         && resolve(library, "curl_mime_free", c.mime_free)
                         && resolve(library, "curl_mime_addpart", c.mime_addpart)
                         && resolve(library, "curl_mime_data", c.mime_data)
                         && resolve(library, "curl_mime_filedata", c.mime_filedata)
                         && resolve(library, "curl_mime_filename", c.mime_filename)
                         && resolve(library, "curl_mime_type", c.mime_type)
                         && resolve(library, "curl_mime_encoder", c.mime_encoder);
        if (!all)
            c.error = QStringLiteral("libcurl lacks a function the mail needs: ") + QString::fromLocal8Bit(::dlerror());
        // libcurl's global set-up is not thread-safe: it runs once, here, on the thread of the first
        // send (the UI thread), before any worker uses the library.
        else if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            c.error = QStringLiteral("curl_global_init failed");
        return c;
    }
};

struct Payload {
    SmtpMailer::Account account;
    MailMessage message;
    QByteArray roots; // PEM
    int limitMs = 30000;
};

std::expected<void, QString> sendBlocking(const Payload &p)
{
    const Curl &lib = Curl::instance();
    CURL *curl = lib.easy_init();
    if (!curl)
        return std::unexpected(QStringLiteral("curl_easy_init failed"));
    const std::unique_ptr<CURL, decltype(lib.easy_cleanup)> guard(curl, lib.easy_cleanup);
    curl_slist *recipients = nullptr;
    curl_slist *headers = nullptr;
    curl_mime *mime = nullptr;
    const auto freeAll = [&] {
        lib.slist_free_all(recipients);
        lib.slist_free_all(headers);
        lib.mime_free(mime);
    };

    const QByteArray url = p.account.url.toUtf8();
    const QByteArray user = p.account.user.toUtf8();
    const QByteArray password = p.account.password.toUtf8();
    const QByteArray from = "<" + p.message.from.toUtf8() + ">";
    lib.easy_setopt(curl, CURLOPT_URL, url.constData());
    lib.easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    lib.easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    lib.easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtps");
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(p.limitMs));
    curl_blob blob{const_cast<char *>(p.roots.constData()), size_t(p.roots.size()), CURL_BLOB_COPY};
    if (!p.roots.isEmpty())
        lib.easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    lib.easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());

    QStringList all = QStringList{p.message.to} + p.message.cc;
    for (const QString &r : all)
        if (!r.trimmed().isEmpty())
            recipients = lib.slist_append(recipients, ("<" + r.trimmed().toUtf8() + ">").constData());
    lib.easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);

    headers = lib.slist_append(headers, ("From: " + from).constData());
    headers = lib.slist_append(headers, ("To: <" + p.message.to.toUtf8() + ">").constData());
    QStringList cc;
    for (const QString &c : p.message.cc)
        cc << QLatin1Char('<') + c.trimmed() + QLatin1Char('>');
    if (!cc.isEmpty())
        headers = lib.slist_append(headers, ("Cc: " + cc.join(QStringLiteral(", ")).toUtf8()).constData());
    headers = lib.slist_append(headers, ("Subject: " + SmtpMailer::encodeHeader(p.message.subject)).constData());
    lib.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    mime = lib.mime_init(curl);
    curl_mimepart *text = lib.mime_addpart(mime);
    const QByteArray body = p.message.text.toUtf8();
    lib.mime_data(text, body.constData(), size_t(body.size()));
    lib.mime_type(text, "text/plain; charset=UTF-8");
    lib.mime_encoder(text, "base64");
    if (!p.message.attachmentPath.isEmpty()) {
        curl_mimepart *file = lib.mime_addpart(mime);
        lib.mime_filedata(file, QFile::encodeName(p.message.attachmentPath).constData());
        lib.mime_filename(file, QFileInfo(p.message.attachmentPath).fileName().toUtf8().constData());
        lib.mime_type(file, "application/zip");
        lib.mime_encoder(file, "base64");
    }
    lib.easy_setopt(curl, CURLOPT_MIMEPOST, mime);

    const CURLcode code = lib.easy_perform(curl);
    freeAll();
    if (code == CURLE_OPERATION_TIMEDOUT)
        return std::unexpected(SmtpMailer::timeoutText);
    if (code != CURLE_OK)
        return std::unexpected(QString::fromUtf8(lib.easy_strerror(code)));
    return {};
}

// Outside the coroutine: the payload moves straight into the worker's call. The mail goes on a
// thread of its own that the caller joins once the answer is in. A pooled thread would live on
// after the send, and when it ended (its idle time out, or the program's exit) the TLS library's
// per-thread clean-up could run while the exit's clean-up of the same library was freeing it: a
// crash at exit after a log upload.
QFuture<std::expected<void, QString>> startSend(const SmtpMailer::Account &account, const MailMessage &message,
                                                int limitMs, std::jthread &worker)
{
    Payload p;
    p.account = account;
    p.message = message;
    p.limitMs = limitMs;
    for (const QSslCertificate &root : QSslConfiguration::defaultConfiguration().caCertificates())
        p.roots += root.toPem();
    QPromise<std::expected<void, QString>> promise;
    QFuture<std::expected<void, QString>> future = promise.future();
    promise.start();
    worker = std::jthread([p = std::move(p), promise = std::move(promise)]() mutable {
        promise.addResult(sendBlocking(p));
        promise.finish();
    });
    return future;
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
    // Loaded (and set up) on the caller's thread, before the worker uses it.
    const Curl &curl = Curl::instance();
    if (!curl.error.isEmpty())
        co_return std::unexpected(curl.error);
    std::jthread worker;
    QFuture<std::expected<void, QString>> future = startSend(account, message, limitMs, worker);
    std::expected<void, QString> sent = co_await future;
    // The worker has given its answer and only ends now: joining waits for its thread's clean-up.
    worker.join();
    co_return sent;
}
