#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The progress of a running update download: a share from 0 to 1 and the message shown above the
// bar. Made by WindowsUpdateProgressDialog::show and released by the download when it ends.
class WindowsUpdateProgressController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the update download")
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // The progress as the dialog writes it: per cent with one decimal, "37.5%".
    Q_PROPERTY(QString percentText READ percentText NOTIFY progressChanged)

public:
    explicit WindowsUpdateProgressController(QObject *parent = nullptr);

    // Stores `value` clamped to 0..1 and `message`, and tells the dialog.
    void updateProgressValue(double value, const QString &message);
    // The download is over: the dialog hears nothing more.
    void dispose();

    double progress() const { return _progress; }
    QString message() const { return _message; }
    QString percentText() const;
    static QString percentText(double progress);

Q_SIGNALS:
    void progressChanged();
    void messageChanged();

private:
    double _progress = 0;
    QString _message;
    bool _disposed = false;
};
