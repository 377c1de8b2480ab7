#pragma once

// The states of three small cart-line dialogs: the grams of a weighed goods unit, the row count of
// the goods-group label bar and the free-text remark.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

#include <QQuickItem>

// How many grams make one unit of a goods unit; saved on the server, then handed back.
class WeightUnitRulesDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString unitId MEMBER _unitId NOTIFY changed)
    Q_PROPERTY(QString unitName MEMBER _unitName NOTIFY changed)
public:
    // Nine digits always fit the integer the dialog hands back.
    static constexpr int maxDigits = 9;
    using QObject::QObject;

    // What the input keeps of a typed or pasted text: its digits, at most nine.
    Q_INVOKABLE static QString filter(const QString &text);
    // Checks the input (toasting a failure), saves the rule as typed and closes the dialog of
    // `view` with its value, whether the server took it or not.
    Q_INVOKABLE void confirm(const QString &input, QQuickItem *view);
    // The same without a view: the value to close with, none when a check failed.
    QCoro::Task<std::optional<qint64>> submit(QString input);
    void setUnit(QString unitId, QString unitName);

Q_SIGNALS:
    void changed();

private:
    QString _unitId;
    QString _unitName;
    bool _sending = false;
};

// The row count (1 to 5) of a goods browser's label bar.
class LabelRowCountSwitchState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int initialLine READ initialLine WRITE setInitialLine NOTIFY changed)
    Q_PROPERTY(int line READ line WRITE setLine NOTIFY changed)
    Q_PROPERTY(int optionCount READ optionCount CONSTANT)
public:
    using QObject::QObject;
    int initialLine() const { return _initialLine; }
    void setInitialLine(int line);
    int line() const { return _line; }
    void setLine(int line);
    int optionCount() const { return 5; }
    // The count to close with: none when it is the one the dialog opened with.
    std::optional<int> result() const;
    Q_INVOKABLE void confirm(QQuickItem *view);

Q_SIGNALS:
    void changed();

private:
    int _initialLine = 1;
    int _line = 1;
};

// The free-text remark: a length limit, no remark that is a lone blank, no empty remark.
class CustomWholeRemarkState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int textLenth READ textLenth WRITE setTextLenth NOTIFY changed)
public:
    static constexpr int defaultLength = 50;
    using QObject::QObject;
    int textLenth() const { return _textLenth; }
    // None or not above 0 means the default length.
    void setTextLenth(int length);
    // The text the field keeps after an edit: cut to the limit, a lone blank cleared.
    Q_INVOKABLE QString edited(const QString &text) const;
    // Closes the keyboard; a text goes back as typed, an empty field is refused with a toast.
    Q_INVOKABLE void confirm(const QString &text, QQuickItem *view);
    Q_INVOKABLE void cancel(QQuickItem *view);

Q_SIGNALS:
    void changed();

private:
    int _textLenth = defaultLength;
};
