#pragma once

#include "key_def.h"
#include "keyboard_providers.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

#include <functional>

// The key handling shared by the search and the login keyboard. A keyboard types into the text
// controller it was given, never takes the focus and never talks to the system's text input.
// While it exists it watches the keyboard mode and the shift flag, so both start afresh each
// time a keyboard is shown anew.
class VirtualKeyboardState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(TextEditingController *controller READ controller WRITE setController NOTIFY controllerChanged)
    // JavaScript functions of the view (null = none).
    Q_PROPERTY(QJSValue confirmAction READ confirmAction WRITE setConfirmAction NOTIFY actionsChanged)
    Q_PROPERTY(QJSValue collapseAction READ collapseAction WRITE setCollapseAction NOTIFY actionsChanged)
    Q_PROPERTY(QVariantList rows READ rowsVariant CONSTANT)
public:
    explicit VirtualKeyboardState(QObject *parent = nullptr);
    ~VirtualKeyboardState() override;

    TextEditingController *controller() const { return _controller; }
    void setController(TextEditingController *controller);
    QJSValue confirmAction() const { return _confirmJs; }
    void setConfirmAction(const QJSValue &action);
    QJSValue collapseAction() const { return _collapseJs; }
    void setCollapseAction(const QJSValue &action);
    // C++ callers (and tests) hand in plain callbacks; they take precedence over the JS ones.
    void setOnConfirm(std::function<void()> onConfirm) { _onConfirm = std::move(onConfirm); }
    void setOnCollapse(std::function<void()> onCollapse) { _onCollapse = std::move(onCollapse); }

    // The layout as the key views read it: a list of rows, each a list of key maps.
    QVariantList rowsVariant() const;

    // A tap on the key at `index` of `row` (0-based, top row first).
    Q_INVOKABLE void onKeyTap(int row, int index);
    void onKeyTap(const KeyDef &key);

    void insertText(const QString &text);
    void deleteText();
    static bool isLetter(const QString &text);
    void switchToSystemKeyboard();

Q_SIGNALS:
    void controllerChanged();
    void actionsChanged();

protected:
    bool hasConfirm() const;
    void runConfirm();
    void runCollapse();

private:
    QPointer<TextEditingController> _controller;
    QJSValue _confirmJs;
    QJSValue _collapseJs;
    std::function<void()> _onConfirm;
    std::function<void()> _onCollapse;
};

// The keyboard of the goods search box: it shows the candidate strip, whose choice goes into the
// field. Its confirm callback is optional. The strip watches the composition while the keyboard
// is on screen.
class SearchVirtualKeyboardState : public VirtualKeyboardState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SearchVirtualKeyboardState(QObject *parent = nullptr);
    ~SearchVirtualKeyboardState() override;
    Q_INVOKABLE void onCandidateSelected(const QString &candidate);
};

// The keyboard of the login page: no candidate strip, so a composition lives for one key only.
class LoginVirtualKeyboardState : public VirtualKeyboardState {
    Q_OBJECT
    QML_ELEMENT
public:
    using VirtualKeyboardState::VirtualKeyboardState;
};
