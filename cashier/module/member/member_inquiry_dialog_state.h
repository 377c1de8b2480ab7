#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

class MemberInquiryPort;

// The member look-up dialog's own state: it edits the search text that lives in the look-up
// controller, takes digits from the hardware keyboard and hands the confirmed text to the
// controller's search. While it exists, blind scanning of member codes is paused, so that a
// scanned member code is typed here instead of being taken by the selling page behind.
class MemberInquiryDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool autoFinishOrder MEMBER _autoFinishOrder)
    // Unset (undefined in QML) unless the caller passed them.
    Q_PROPERTY(QVariant tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QVariant isFromQuickMeal MEMBER _isFromQuickMeal)
    Q_PROPERTY(QVariant orderFastFoodPay MEMBER _orderFastFoodPay)
public:
    explicit MemberInquiryDialogState(QObject *parent = nullptr);
    ~MemberInquiryDialogState() override;

    QString searchText() const;
    QVariant tableId() const { return _tableId; }
    void setTableId(const QVariant &tableId);

    Q_INVOKABLE void setId(const QString &character);
    Q_INVOKABLE void deleteId();
    Q_INVOKABLE void clear();
    // A key press or auto-repeat delivered to the dialog; whether it was taken.
    Q_INVOKABLE bool handleKey(int key, const QString &text);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void searchTextChanged();
    // The dialog is to close (with no result).
    void closeRequested();

private:
    MemberInquiryPort &_lookup() const;

    bool _autoFinishOrder = false;
    QVariant _tableId;
    QVariant _isFromQuickMeal;
    QVariant _orderFastFoodPay;
};

// The member selection dialog's rows and actions, over the look-up controller's last matches.
class SelectMemberState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Each row: memberId, phone ("+86 13800000000"), name ("--" when absent), selected.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    explicit SelectMemberState(QObject *parent = nullptr);

    QVariantList rows() const;
    Q_INVOKABLE void select(int index);
    // Queries the selected member (the dialog closes itself first).
    Q_INVOKABLE void confirm(bool autoFinishOrder, bool isFromQuickMeal);

Q_SIGNALS:
    void rowsChanged();
};
