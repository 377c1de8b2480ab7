#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppTimer;
class QKeyEvent;
class QQuickItem;
class QWindow;
class ScanEventBus;

// Watches every key event sent to a top-level window of the program and gathers the keys of a
// keyboard-wedge scanner's burst. Enter, or 500 ms without a taken key, ends the burst; its trimmed
// text goes to ScanEventBus once. Keys reach a focused text field (or a dialog that reads hardware
// keys) as usual; otherwise the keys it takes are consumed.
class QrScannerListener : public QObject {
    Q_OBJECT
public:
    static constexpr int scanIntervalMs = 500;
    static constexpr int maxLength = 1000;

    explicit QrScannerListener(QObject *parent = nullptr);
    ~QrScannerListener() override;

    QMetaObject::Connection subscribe(QObject *context, std::function<void(const QString &)> callback);

    // The current burst and whether its idle timer runs (tests).
    QString buffer() const { return _buffer; }
    bool idleTimerActive() const;

    // Whether `item` is a text-editing control, lies inside one, or lies inside an item that reads
    // hardware keys itself (its "readsHardwareKeys" property is true).
    static bool isEditableItem(const QQuickItem *item);
    // The text-editing control that holds or contains `item`, if any.
    static QQuickItem *textEditorOf(QQuickItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool _handleKeyEvent(QKeyEvent *event);
    std::optional<QString> _getKeyLabel(QKeyEvent *event);
    void _handleBackspace();
    void _completeScan();
    bool _isEditableFocused();
    void _cancelIdleTimer();

    QString _buffer;
    std::unique_ptr<AppTimer> _idleTimer;
    ScanEventBus *_bus;
    // The window of the key event being handled.
    QPointer<QWindow> _window;
};
