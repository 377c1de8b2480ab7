#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// Links that leave the program: the one way to the system browser (or whatever the platform opens
// an address with). Tests stand in for the browser with QDesktopServices::setUrlHandler.
class UrlUtils {
public:
    static UrlUtils &instance();

    // Opens `url` the platform's way. A refused address shows the centred toast "tips_loss_url"
    // and writes one log line; an address that does not parse only writes the line. The caller is
    // told nothing.
    QCoro::Task<> launchUrls(QString url);

private:
    UrlUtils() = default;
    static UrlUtils *_instance;
};
