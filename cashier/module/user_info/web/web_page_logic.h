#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The state of the in-app web page (route "/web"): the address and title it was opened with, the
// two flags it keeps, and the loading progress from 0 to 1.
class WebPageLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString webUrl READ webUrl NOTIFY argumentsChanged)
    Q_PROPERTY(QString webTitle READ webTitle NOTIFY argumentsChanged)
    Q_PROPERTY(bool needUA READ needUA NOTIFY argumentsChanged)
    Q_PROPERTY(QString showAgree READ showAgree NOTIFY argumentsChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY progressChanged)

public:
    explicit WebPageLogic(QObject *parent = nullptr);

    // Reads the route's arguments: "webUrl" and "webTitle" (empty by default), "needUA" (true by
    // default) and "showAgree" (empty by default).
    Q_INVOKABLE void init(const QVariantMap &arguments);
    // The web view's progress in percent; kept between 0 and 1.
    Q_INVOKABLE void setLoadProgress(int percent);

    QString webUrl() const { return _webUrl; }
    QString webTitle() const { return _webTitle; }
    bool needUA() const { return _needUA; }
    QString showAgree() const { return _showAgree; }
    double progress() const { return _progress; }
    bool loading() const { return _progress < 1.0; }

Q_SIGNALS:
    void argumentsChanged();
    void progressChanged();

private:
    QString _webUrl;
    QString _webTitle;
    bool _needUA = true;
    QString _showAgree;
    double _progress = 0.0;
};
