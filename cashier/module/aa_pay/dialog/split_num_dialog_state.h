#pragma once

// The keypad of the split-by-count dialog: into how many bills (2 to 26) an order is split. The
// preset "2" is shown selected and the first digit replaces it.

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <QQuickItem>

class SplitNumDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString num READ getNum NOTIFY changed)
    Q_PROPERTY(QString input READ input NOTIFY changed)
    Q_PROPERTY(bool replacing READ replacing NOTIFY changed)
public:
    static constexpr int minCount = 2;
    static constexpr int maxCount = 26;

    explicit SplitNumDialogState(QObject *parent = nullptr) : QObject(parent) {}

    QString input() const { return _input; }
    bool replacing() const { return _replace; }
    // The input, or the prompt while it is empty.
    QString getNum() const;

    Q_INVOKABLE void appendNum(const QString &digit);
    Q_INVOKABLE void removeLast();
    Q_INVOKABLE void clear();
    // The count to close with, or an empty text (after a toast) when the input cannot be used.
    Q_INVOKABLE QString confirm();
    // confirm(), then closes the dialog of `view` with the count.
    Q_INVOKABLE void confirmAndClose(QQuickItem *view);

Q_SIGNALS:
    void changed();

private:
    QString _input = QStringLiteral("2");
    bool _replace = true;
};
