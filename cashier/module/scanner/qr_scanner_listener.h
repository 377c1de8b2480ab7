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
// A burst belongs to the item that had the focus when its first key came: keys are judged in the
// field they were typed in, and a change of focus drops what is held.
// Into a focused field only a scanner's burst counts: its keys, Enter included, follow one another
// within `scannerKeyGapMs` and it has at least `minFieldScanLength` characters. Anything slower is
// a person typing: what a person types into a field, and whatever reaches a password field, is
// neither published nor logged.
class QrScannerListener : public QObject {
    Q_OBJECT
public:
    static constexpr int scanIntervalMs = 500;
    static constexpr int maxLength = 1000;
    static constexpr int scannerKeyGapMs = 50;
    static constexpr int minFieldScanLength = 4;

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
    enum class FocusedInput { none, text, hidden };
    void _handleBackspace();
    void _completeScan();
    FocusedInput _focusedInput() const;
    // The item that has the active focus in the window of the keys, if any.
    QQuickItem *_focusItem() const;
    void _startIdleTimer();
    void _dropBurst();
    void _cancelIdleTimer();

    QString _buffer;
    // Where the burst's keys went: the focused item when its first key came, and its kind.
    QPointer<QQuickItem> _burstItem;
    FocusedInput _burstInput = FocusedInput::none;
    // When the last taken key came (monotonic clock).
    qint64 _lastKeyMs = 0;
    std::unique_ptr<AppTimer> _idleTimer;
    ScanEventBus *_bus;
    // The window of the key event being handled.
    QPointer<QWindow> _window;
};
