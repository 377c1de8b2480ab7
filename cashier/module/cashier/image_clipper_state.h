#pragma once

// What a server picture box decides before drawing: whether the address is usable at all, and
// the log lines of its failures.

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>

class ImageClipperState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString imageUrl READ imageUrl WRITE setImageUrl NOTIFY changed)
    Q_PROPERTY(bool usable READ usable NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
public:
    explicit ImageClipperState(QObject *parent = nullptr);

    QString imageUrl() const { return _imageUrl; }
    void setImageUrl(const QString &url);
    bool usable() const { return isUsable(_imageUrl); }
    // What the picture loads: a usable http or https address through the size-capped source;
    // empty otherwise (an address without either scheme is logged as invalid and shows the
    // placeholder).
    QString source() const;

    void classBegin() override {}
    // Gives the engine the picture source of server pictures.
    void componentComplete() override;

    // Present, not blank, and without the text "null" anywhere.
    static bool isUsable(const QString &url);

    // The view reports a picture that failed to load.
    Q_INVOKABLE void reportLoadError(const QString &error);

Q_SIGNALS:
    void changed();

private:
    QString _imageUrl;
    bool _completed = false; // the engine has the picture source
};
