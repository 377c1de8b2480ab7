#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <utility>

// Links that leave the program: the one way to the system browser (or whatever the platform opens
// an address with). Tests stand in for the browser with QDesktopServices::setUrlHandler.
class UrlUtils {
public:
    static UrlUtils &instance();

    // Query parameters in the order they are written.
    using Params = QList<std::pair<QString, QString>>;
    // The server address of `path` (joined to the base URL as plain text) with the parameters as
    // its query; empty when there are none, whatever the path. Callers hand raw texts: every key
    // and value is percent-encoded as one URL component (letters, digits and -_.!~*'() stay, a
    // blank is "%20"), so that "&", "#" or "=" in a value never make a parameter of their own.
    static QString getUrlByParams(const Params &params, const QString &path);

    // Opens `url` the platform's way; true when the platform took it. A refused address shows the
    // centred toast "tips_loss_url" (unless `toastRefusal` is false, for a caller that tells the
    // cashier itself) and writes one log line; an address that does not parse only writes the
    // line. An address may carry the user's record in its query: neither the log line nor the
    // platform's own warning of a missing browser shows more than its scheme, host and path.
    QCoro::Task<bool> launchUrls(QString url, bool toastRefusal = true);

    // What a log line may show of an address: the text before its query or fragment.
    static QString withoutQuery(const QString &url);

private:
    UrlUtils() = default;
    static UrlUtils *_instance;
};
