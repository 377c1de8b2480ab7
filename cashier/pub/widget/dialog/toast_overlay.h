#pragma once

#include "utils/app_toast.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <memory>

class AppTimer;

// The toast overlay that draws AppToast's toasts: one short text at a time, by default in the
// middle of the screen, faded in and out by the root view. A new toast replaces the one shown
// (whose dismiss action then runs).
class ToastOverlay : public QObject, public ToastPresenter {
    Q_OBJECT
    QML_NAMED_ELEMENT(Toasts)
    QML_SINGLETON
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(int align READ align NOTIFY changed)
    Q_PROPERTY(qreal offset READ offset NOTIFY changed)
public:
    static constexpr int defaultDurationMs = 2000;

    static ToastOverlay &instance();
    static ToastOverlay *create(QQmlEngine *, QJSEngine *);

    // Makes this overlay AppToast's presenter (the root view does it when it is up).
    Q_INVOKABLE void install();
    Q_INVOKABLE void uninstall();

    void showToast(const QString &message, const ToastPosition &position) override;
    void showToastCenter(const QString &message, std::optional<int> durationMs,
                         std::function<void()> onDismiss) override;

    QString text() const { return _text; }
    bool visible() const { return _visible; }
    // ToastPosition::Align as a number: 0 centre, 1 top, 2 bottom.
    int align() const { return int(_position.align); }
    qreal offset() const { return _position.offset; }

    // Ends the toast shown now.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    ToastOverlay();
    void present(const QString &message, const ToastPosition &position, int durationMs, std::function<void()> onDismiss);
    void dropTimer();
    void startTimer();

    QString _text;
    bool _visible = false;
    ToastPosition _position;
    std::function<void()> _onDismiss;
    AppTimer *_timer = nullptr;
    int _durationMs = 0;
};
