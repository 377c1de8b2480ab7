#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <concepts>
#include <functional>
#include <optional>

// One open dialog: a dialog route of the navigator or an overlay of the overlay manager. Closing
// through the handle closes that dialog and no other; a handle of a closed dialog does nothing.
class DialogHandle {
public:
    enum class Layer { none, route, overlay };

    DialogHandle() = default;
    DialogHandle(Layer layer, int id)
        : _layer(layer)
        , _id(id)
    {
    }
    static DialogHandle route(int id) { return {Layer::route, id}; }
    static DialogHandle overlay(int id) { return {Layer::overlay, id}; }

    Layer layer() const { return _layer; }
    int id() const { return _id; }
    bool isValid() const { return _layer != Layer::none && _id > 0; }
    bool isOpen() const;
    // Closes the dialog with `result` (an invalid QVariant: no result). False when it is not open.
    bool close(const QVariant &result = QVariant()) const;
    // Waits until the dialog closes: the value it was closed with, none otherwise.
    QCoro::Task<std::optional<QVariant>> result() const;

    bool operator==(const DialogHandle &) const = default;

private:
    Layer _layer = Layer::none;
    int _id = 0;
};

// A button action given to a dialog: a callback with no argument, or one that receives the handle
// of its dialog (so that it can close exactly that dialog).
class DialogAction {
public:
    DialogAction() = default;
    DialogAction(std::nullptr_t) {}
    template <class F>
        requires(std::invocable<F &> && !std::same_as<std::decay_t<F>, DialogAction>)
    DialogAction(F f)
        : _f([f = std::move(f)](const DialogHandle &) mutable { f(); })
    {
    }
    template <class F>
        requires(std::invocable<F &, const DialogHandle &> && !std::invocable<F &>
                 && !std::same_as<std::decay_t<F>, DialogAction>)
    DialogAction(F f)
        : _f(std::move(f))
    {
    }

    explicit operator bool() const { return bool(_f); }
    void operator()(const DialogHandle &handle) const
    {
        if (_f)
            _f(handle);
    }

private:
    std::function<void(const DialogHandle &)> _f;
};

// The buttons of one facade-built dialog, for its view: the view shows `texts` and calls
// trigger() with a button's name; what the button does is decided in C++ when the dialog is
// built. `once` actions share one guard: after the first of them ran, every later tap on any of
// them does nothing.
class DialogActions : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    explicit DialogActions(QVariantMap texts = {}, QObject *parent = nullptr);

    void on(const QString &name, DialogAction action, bool once = false);
    void setHandle(const DialogHandle &handle) { _handle = handle; }
    const DialogHandle &handle() const { return _handle; }
    QVariantMap texts() const { return _texts; }
    bool closedOnce() const { return _closedOnce; }

    // Runs the named button's action; false when it has none or its guard stopped it.
    Q_INVOKABLE bool trigger(const QString &name);
    Q_INVOKABLE bool has(const QString &name) const { return _actions.contains(name); }

private:
    struct Entry {
        DialogAction action;
        bool once = false;
    };
    QVariantMap _texts;
    QHash<QString, Entry> _actions;
    DialogHandle _handle;
    bool _closedOnce = false;
};
