#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The shared model of one text field: its text and its selection. On-screen keyboards and keypads
// edit the field through it by replacing the whole value; the field (bound with
// TextControllerLink in QML) shows every change at once and reports the user's own edits back.
// A selection of -1 means the field has no valid selection (it was never focused).
class TextEditingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY valueChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY valueChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY valueChanged)
public:
    explicit TextEditingController(QObject *parent = nullptr);

    QString text() const { return _text; }
    int selectionStart() const { return _selectionStart; }
    int selectionEnd() const { return _selectionEnd; }
    bool hasValidSelection() const { return _selectionStart >= 0 && _selectionEnd >= 0; }

    // Replaces the text; the selection becomes a collapsed cursor at its end.
    void setText(const QString &text);
    // Replaces text and selection in one change (positions in UTF-16 code units; -1 = none).
    Q_INVOKABLE void setValue(const QString &text, int selectionStart, int selectionEnd);
    Q_INVOKABLE void setSelection(int selectionStart, int selectionEnd);
    Q_INVOKABLE void clear() { setValue(QString(), 0, 0); }

Q_SIGNALS:
    void valueChanged();

private:
    QString _text;
    int _selectionStart = -1;
    int _selectionEnd = -1;
};
