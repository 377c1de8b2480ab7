#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the system browser: set it as the handler of a scheme
// (QDesktopServices::setUrlHandler(scheme, &browser, "open")) and it keeps the addresses opened.
class StandInBrowser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};
