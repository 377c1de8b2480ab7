#pragma once

#include <QObject>
#include <QQmlEngine>

// The focus of one text field of the goods editor, held by its controller so that the controller
// can take the focus away (and so close the on-screen keyboard). The field reports its focus and
// drops it when asked.
class FocusNode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the goods editor's state")
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY focusChanged)
public:
    explicit FocusNode(QObject *parent = nullptr) : QObject(parent) {}

    bool hasFocus() const { return _hasFocus; }
    bool isDisposed() const { return _disposed; }
    // The field gained or lost the focus.
    Q_INVOKABLE void setHasFocus(bool focused)
    {
        if (_disposed || focused == _hasFocus)
            return;
        _hasFocus = focused;
        Q_EMIT focusChanged();
    }
    // Takes the focus from the field.
    void unfocus()
    {
        if (_hasFocus) {
            _hasFocus = false;
            Q_EMIT focusChanged();
        }
        Q_EMIT unfocusRequested();
    }
    // Released: the node no longer follows its field.
    void dispose() { _disposed = true; }

Q_SIGNALS:
    void focusChanged();
    void unfocusRequested();

private:
    bool _hasFocus = false;
    bool _disposed = false;
};
