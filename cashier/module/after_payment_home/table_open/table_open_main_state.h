#pragma once

// The state of the table opening panel: which right-hand panel shows (the guest-count keypad or
// the staff list), the keypad's edits of the guest-count text, the staff choice and the confirm
// step with its permission question. The panel hands the entered values back when it closes; the
// opener opens the table.

#include "pub/entity/store/staff_list_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// One keypad press on the guest-count text: what the field holds afterwards.
struct TableOpenKeyResult {
    QString text;
    int cursor = 0;
    bool changed = false;
    // The press was refused: the count already has three digits.
    bool tooMany = false;
};

class TableOpenMainState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // 0: the keypad (`peopleNum`), 1: the staff list (`commission`).
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(bool showPeopleRow READ showPeopleRow NOTIFY changed)
    Q_PROPERTY(bool depositVisible READ depositVisible NOTIFY changed)
    Q_PROPERTY(QString selectedStaffName READ selectedStaffName NOTIFY changed)
    Q_PROPERTY(QVariantList staffRows READ staffRows NOTIFY changed)
    Q_PROPERTY(bool isModify READ isModify WRITE setIsModify NOTIFY changed)
public:
    enum Mode { peopleNum = 0, commission = 1 };
    static constexpr int maxDigits = 3;
    // The keypad's labels, in key order; key 9 is the translated "clear", key 11 "delete".
    static QStringList keyLabels();

    explicit TableOpenMainState(QObject *parent = nullptr);

    // Start: with a guest count the keypad shows first and the count row stays for the panel's
    // life; without one the staff list shows and the row is hidden. `preStaff`: the JSON form of
    // the staff member chosen before (an empty map for none).
    Q_INVOKABLE void start(const QString &people, const QVariantMap &preStaff);

    int mode() const { return _mode; }
    void setMode(int mode);
    bool showPeopleRow() const { return _showPeopleRow; }
    bool depositVisible() const;
    bool isModify() const { return _isModify; }
    void setIsModify(bool modify);
    QString selectedStaffName() const;
    QVariantList staffRows() const;
    const std::optional<StaffInfo> &selectedStaff() const { return _selected; }

    // Key number `index` (from 0, in label order) on the text with its selection.
    static TableOpenKeyResult pressKey(int index, const QString &text, int selectionStart, int selectionEnd);
    // The same for the view: {"text", "cursor", "changed"}; a refused digit toasts "dialog_maxPeople999".
    Q_INVOKABLE QVariantMap press(int index, const QString &text, int selectionStart, int selectionEnd);

    // The staff list: loaded once the list panel has shown; a tap toggles a row's mark.
    Q_INVOKABLE void loadStaff();
    Q_INVOKABLE void tapStaff(int index);
    // Staff list as loaded (tests fill it directly).
    void setStaffList(QList<StaffInfo> list);

    // Both confirm buttons: the permission question, then the empty-count rule; passes emit
    // `confirmed` with what the panel closes with.
    Q_INVOKABLE void confirm(const QString &text, bool deposit);
    QCoro::Task<bool> _confirm(QString text, bool deposit);
    // What the panel closes with: {"peopleNum", "staff" (a JSON map, absent for none), "deposit"}.
    QVariantMap resultOf(const QString &text, bool deposit) const;

Q_SIGNALS:
    void changed();
    void confirmed(const QVariantMap &result);

private:
    QCoro::Task<> _loadStaff();
    int _mode = commission;
    bool _showPeopleRow = false;
    bool _isModify = false;
    bool _loading = false;
    std::optional<StaffInfo> _selected;
    QList<StaffInfo> _staff;
};

// The staff member of a closed panel's result, none when no one was chosen.
std::optional<StaffInfo> tableOpenStaffOf(const QVariant &result);
