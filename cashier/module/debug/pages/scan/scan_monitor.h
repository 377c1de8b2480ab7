#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppTimer;
class QKeyEvent;

// Watches the keys that reach the items inside it, as a keyboard-wedge scanner types them: each
// key press becomes a character by the US layout and joins one text; when no key came for
// `quietMs`, the text collected is reported once through `scanned`. Every key travels on to the
// items that listen after it (the monitor never takes an event).
class ScanMonitor : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int quietMs = 500;

    explicit ScanMonitor(QQuickItem *parent = nullptr);
    ~ScanMonitor() override;

    // The character the key of that USB HID usage gives under the US layout, with or without
    // Shift; none for a key the table does not name (Enter, Shift, the backquote, ...).
    static std::optional<QString> usageCharacter(quint32 usage, bool shift);
    // The HID usage of a Linux input (evdev) key code; none when the table does not name it.
    static std::optional<quint32> usageOfEvdev(quint32 evdevCode);
    // The HID usage of a key event without a scan code (made by software): by its key, the keypad
    // flag telling the keypad's keys apart.
    static std::optional<quint32> usageOfQtKey(int key, Qt::KeyboardModifiers modifiers);
    // What the key adds to the text: the table's character, else the event's own text.
    static QString characterOf(const QKeyEvent &event);

    // The text collected so far, shared by every monitor of the program.
    static QString pendingText();

Q_SIGNALS:
    void scanned(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void _analysisKeyEvent(const QKeyEvent &event);
    void _buildTimber();
    void finishScan();

    AppTimer *_timer = nullptr;
};
