#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The web address the QR rendering test page draws ("debug/qr_url" of the deployment
// configuration).
class Widget2imgSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString qrUrl READ qrUrl CONSTANT)
public:
    static QString qrUrl();
};
