#pragma once

#include "pub/entity/shop_config/shop_shifts.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The state of the open-shift dialog: the shop's shifts with the chosen one, the petty cash typed
// and whether an opening is under way. Opening sends the chosen shift with the petty cash in fen
// and, when the shop says so, opens the cash drawer for the petty cash.
class OpenShiftDialogLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by OpenShiftDialogUtils::showOpenShiftDialog")
    // False while the list of shifts is unknown or empty: no label and no buttons then.
    Q_PROPERTY(bool hasShifts READ hasShifts NOTIFY shiftsChanged)
    Q_PROPERTY(QStringList shiftNames READ shiftNames NOTIFY shiftsChanged)
    // True once the server has answered (or failed) the shop's shifts of this opening.
    Q_PROPERTY(bool shiftsAnswered READ shiftsAnswered NOTIFY shiftsChanged)
    // The shop has no shift to open once the server has answered: the dialog says why nothing can
    // be opened and what to do, instead of a choice with nothing in it.
    Q_PROPERTY(bool noShiftsToOpen READ noShiftsToOpen NOTIFY shiftsChanged)
    Q_PROPERTY(int selectedShiftIndex READ selectedShiftIndex WRITE selectShift NOTIFY selectedShiftIndexChanged)
    Q_PROPERTY(QString pettyCash READ pettyCash WRITE setPettyCash NOTIFY pettyCashChanged)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY isSubmittingChanged)
    Q_PROPERTY(QString userName READ userName CONSTANT)
public:
    explicit OpenShiftDialogLogic(QObject *parent = nullptr);

    // Takes the shifts known from login and asks the shop's shifts again; the one shift that
    // covers the current minute is preselected.
    void onInit();

    const std::optional<QList<ShopShifts>> &shifts() const { return _shifts; }
    bool hasShifts() const { return _shifts && !_shifts->isEmpty(); }
    bool shiftsAnswered() const { return _shiftsAnswered; }
    bool noShiftsToOpen() const { return _shiftsAnswered && (!_shifts || _shifts->isEmpty()); }
    QStringList shiftNames() const;
    int selectedShiftIndex() const { return _selectedShiftIndex; }
    void selectShift(int index);
    QString pettyCash() const { return _pettyCash; }
    void setPettyCash(const QString &text);
    bool isSubmitting() const { return _isSubmitting; }
    static QString userName();

    // The petty-cash field's text after an edit: digits and one point, two decimals at most.
    Q_INVOKABLE QString filterAmount(const QString &oldText, const QString &newText) const;
    // "open_shifts" of the dialog.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void close();

    // The index of the only shift whose "HH:mm" span covers `minuteOfDay` (as HHmm, 09:05 is
    // 905); -1 with none or several. A single shift is chosen at any time.
    static int preselectedIndex(const QList<ShopShifts> &shifts, int hhmm);
    // Petty cash in fen: an empty text (or one that is no amount) is 0.
    static qint64 pettyCashFen(const QString &text);

    // Closes the dialog; set by the dialog's opener.
    std::function<void()> closeDialog;

Q_SIGNALS:
    void shiftsChanged();
    void selectedShiftIndexChanged();
    void pettyCashChanged();
    void isSubmittingChanged();

private:
    QCoro::Task<> runQueryShifts();
    QCoro::Task<> runSubmit();
    void setSubmitting(bool submitting);

    std::optional<QList<ShopShifts>> _shifts;
    int _selectedShiftIndex = -1;
    QString _pettyCash;
    bool _isSubmitting = false;
    bool _shiftsAnswered = false;
};
