#pragma once

#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>

// The customer screen's side of the link to the main window: one JSON object per line,
// {"method": ..., "arguments": {...}}. The message "close" ends the customer process.
class SubWindowChannel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the start-up")
    Q_PROPERTY(int windowId READ windowId CONSTANT)
    Q_PROPERTY(QVariantMap arguments READ arguments CONSTANT)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY currencySymbolChanged)
public:
    // The main window's largest message is a whole cart; a line past this ends the link.
    static constexpr qint64 maxLineBytes = 16 * 1024 * 1024;

    SubWindowChannel(int windowId, QVariantMap arguments, QObject *parent = nullptr);

    // Connects to the link named in the environment (nothing happens when none is named).
    void connectToMain(const QString &linkName);
    int windowId() const { return _windowId; }
    QVariantMap arguments() const { return _arguments; }
    QString currencySymbol() const { return _currencySymbol; }
    Q_INVOKABLE bool send(const QString &method, const QVariantMap &arguments = {});
    // Handles one received line (public for the link's tests).
    void handleLine(const QByteArray &line);

Q_SIGNALS:
    void messageReceived(const QString &method, const QVariantMap &arguments);
    void currencySymbolChanged();
    void closeRequested();

private:
    int _windowId = 0;
    QVariantMap _arguments;
    QString _currencySymbol = QStringLiteral("￥");
    QPointer<QLocalSocket> _socket;
};
