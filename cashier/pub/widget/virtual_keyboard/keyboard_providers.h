#pragma once

#include "pub/widget/text_editing_controller.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

#include <functional>

// The shared state of the on-screen keyboards, one notifier per piece of state, all held by the
// one container KeyboardProviders. Views watch a notifier while they are on screen; a notifier
// whose state is discarded when nothing watches it starts from its initial value again once its
// last watcher is gone (so a keyboard shown anew starts in English mode with shift off and an
// empty composition).
class AutoDisposeNotifier : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;
    Q_INVOKABLE void watch() { ++_watchers; }
    Q_INVOKABLE void unwatch();
    int watchers() const { return _watchers; }

protected:
    virtual void resetState() = 0;

private:
    int _watchers = 0;
};

// Watches a notifier for one scope: a one-off read by code that does not keep watching.
class ScopedWatch {
public:
    explicit ScopedWatch(AutoDisposeNotifier &notifier) : _notifier(notifier) { _notifier.watch(); }
    ~ScopedWatch() { _notifier.unwatch(); }
    ScopedWatch(const ScopedWatch &) = delete;
    ScopedWatch &operator=(const ScopedWatch &) = delete;

private:
    AutoDisposeNotifier &_notifier;
};

struct VirtualKeyboardVisibleState {
    bool isVisible = false;
    VirtualKeyboardVisibleState copyWith(bool visible) const { return {visible}; }
};

class VirtualKeyboardVisibleNotifier : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY stateChanged)
public:
    using QObject::QObject;
    const VirtualKeyboardVisibleState &state() const { return _state; }
    bool isVisible() const { return _state.isVisible; }
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
Q_SIGNALS:
    void stateChanged();

private:
    VirtualKeyboardVisibleState _state;
};

// Which field the search keyboard types into. Replaced as a whole, never changed in place.
struct SearchKeyboardBindingState {
    QPointer<TextEditingController> controller;
    QPointer<QObject> focusNode;
    std::function<void()> onConfirm;
    SearchKeyboardBindingState copyWith(QObject *focus, std::function<void()> confirm,
                                        TextEditingController *text) const
    {
        return {text, focus, std::move(confirm)};
    }
};

class SearchKeyboardBindingNotifier : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(TextEditingController *controller READ controller NOTIFY stateChanged)
    Q_PROPERTY(QObject *focusNode READ focusNode NOTIFY stateChanged)
    Q_PROPERTY(bool hasConfirm READ hasConfirm NOTIFY stateChanged)
public:
    using QObject::QObject;
    const SearchKeyboardBindingState &state() const { return _state; }
    TextEditingController *controller() const { return _state.controller; }
    QObject *focusNode() const { return _state.focusNode; }
    bool hasConfirm() const { return bool(_state.onConfirm); }
    void bind(QObject *focusNode, std::function<void()> onConfirm, TextEditingController *controller);
    // From QML: the confirm callback is a JavaScript function (or null).
    Q_INVOKABLE void bind(QObject *focusNode, const QJSValue &onConfirm, TextEditingController *controller);
    // Runs the bound confirm callback, if any.
    Q_INVOKABLE void confirm() const;
Q_SIGNALS:
    void stateChanged();

private:
    SearchKeyboardBindingState _state;
};

class UseSystemKeyboardNotifier : public AutoDisposeNotifier {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)
public:
    using AutoDisposeNotifier::AutoDisposeNotifier;
    bool state() const { return _state; }
    // Nothing ever hands typing to the system's input panel: the flag only goes back to false.
    Q_INVOKABLE void setUseSystemKeyboard();
Q_SIGNALS:
    void stateChanged();

protected:
    void resetState() override { setUseSystemKeyboard(); }

private:
    bool _state = false;
};

class KeyboardMode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("enum only")
public:
    enum Mode { english, chinese };
    Q_ENUM(Mode)
};
using KeyboardModeValue = KeyboardMode::Mode;

class KeyboardModeNotifier : public AutoDisposeNotifier {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(KeyboardMode::Mode state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isChinese READ isChinese NOTIFY stateChanged)
public:
    using AutoDisposeNotifier::AutoDisposeNotifier;
    KeyboardMode::Mode state() const { return _state; }
    bool isChinese() const { return _state == KeyboardMode::chinese; }
    Q_INVOKABLE KeyboardMode::Mode toggle();
Q_SIGNALS:
    void stateChanged();

protected:
    void resetState() override;

private:
    KeyboardMode::Mode _state = KeyboardMode::english;
};

class ShiftStateNotifier : public AutoDisposeNotifier {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)
public:
    using AutoDisposeNotifier::AutoDisposeNotifier;
    bool state() const { return _state; }
    Q_INVOKABLE bool toggle();
    Q_INVOKABLE void reset();
Q_SIGNALS:
    void stateChanged();

protected:
    void resetState() override { reset(); }

private:
    bool _state = false;
};

// The pinyin being composed in Chinese mode, and its candidates (recomputed on every change:
// empty for an empty composition, else the dictionary's list for the whole composition).
class PinyinInputNotifier : public AutoDisposeNotifier {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QStringList candidates READ candidates NOTIFY stateChanged)
public:
    using AutoDisposeNotifier::AutoDisposeNotifier;
    QString state() const { return _state; }
    QStringList candidates() const { return _candidates; }
    Q_INVOKABLE void append(const QString &letter);
    Q_INVOKABLE void removeLast();
    Q_INVOKABLE void clear();
Q_SIGNALS:
    void stateChanged();

protected:
    void resetState() override { clear(); }

private:
    void set(const QString &composition);
    QString _state;
    QStringList _candidates;
};

class KeyboardProviders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(VirtualKeyboardVisibleNotifier *visibility READ visibility CONSTANT)
    Q_PROPERTY(SearchKeyboardBindingNotifier *searchBinding READ searchBinding CONSTANT)
    Q_PROPERTY(UseSystemKeyboardNotifier *useSystemKeyboard READ useSystemKeyboard CONSTANT)
    Q_PROPERTY(KeyboardModeNotifier *keyboardMode READ keyboardMode CONSTANT)
    Q_PROPERTY(ShiftStateNotifier *shiftState READ shiftState CONSTANT)
    Q_PROPERTY(PinyinInputNotifier *pinyinInput READ pinyinInput CONSTANT)
public:
    static KeyboardProviders &instance();
    static KeyboardProviders *create(QQmlEngine *, QJSEngine *);

    VirtualKeyboardVisibleNotifier *visibility() { return &_visibility; }
    SearchKeyboardBindingNotifier *searchBinding() { return &_binding; }
    UseSystemKeyboardNotifier *useSystemKeyboard() { return &_useSystemKeyboard; }
    KeyboardModeNotifier *keyboardMode() { return &_mode; }
    ShiftStateNotifier *shiftState() { return &_shift; }
    PinyinInputNotifier *pinyinInput() { return &_pinyin; }

private:
    KeyboardProviders() = default;
    VirtualKeyboardVisibleNotifier _visibility;
    SearchKeyboardBindingNotifier _binding;
    UseSystemKeyboardNotifier _useSystemKeyboard;
    KeyboardModeNotifier _mode;
    ShiftStateNotifier _shift;
    PinyinInputNotifier _pinyin;
};
