#pragma once

// The points adjustment of one member: add or deduct a number of points with a reason (one of
// three presets or the cashier's own), checked against the member's balance before it is sent.

#include "pub/entity/member/detail_member_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>

class EditScoreState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The member detail record as JSON text, as the details dialog hands it over.
    Q_PROPERTY(QString entity READ entity WRITE setEntity NOTIFY changed)
    Q_PROPERTY(bool adding READ adding WRITE setAdding NOTIFY changed)
    Q_PROPERTY(QString points READ points NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(bool customReason READ customReason NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    // Texts in the language of the moment.
    Q_PROPERTY(QStringList presets READ presets NOTIFY textsChanged)
    Q_PROPERTY(QString phoneText READ phoneText NOTIFY changed)
    Q_PROPERTY(QString cardText READ cardText NOTIFY changed)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY changed)
public:
    // The most digits the points input takes.
    static constexpr int maxDigits = 7;

    explicit EditScoreState(QObject *parent = nullptr);

    QString entity() const { return _entity; }
    void setEntity(const QString &json);
    bool adding() const { return _adding; }
    void setAdding(bool adding);
    QString points() const { return _points; }
    QString reason() const;
    bool customReason() const;
    bool sending() const { return _sending; }
    QStringList presets() const;
    QString phoneText() const;
    QString cardText() const;
    QString scoreText() const;

    // The text the points input keeps of what was typed: digits only, at most seven, and no lone
    // "0" (so no number starts with 0). Anything else leaves the previous text.
    static QString filterPoints(const QString &typed, const QString &previous);
    // Takes what the cashier typed; returns the text the input shows.
    Q_INVOKABLE QString typePoints(const QString &typed);
    Q_INVOKABLE void chooseReason(const QString &reason);
    // The custom-reason box: asks for a reason of the cashier's own, or, when one is chosen, asks to
    // delete it (no reason is then chosen).
    Q_INVOKABLE void tapCustomReason(QQuickItem *anchor);
    Q_INVOKABLE void confirm();
    QCoro::Task<> submit();

Q_SIGNALS:
    void changed();
    void textsChanged();
    void closeRequested();
    void hideKeyboard();

private:
    MemberInfo _member;
    QString _entity;
    bool _adding = false;
    QString _points;
    // The chosen preset (its position), or -1 with the cashier's own reason (empty: none).
    int _preset = 0;
    QString _custom;
    bool _sending = false;
};
