#pragma once

#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "pub/widget/selected_menu_controller.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

class AppTimer;

// The deposit records' filter bar: the search text typed (handed to the records one second after
// its last change), the range shown in the creation-time box, the status and creator drop-downs,
// query and reset. It asks for the creators when it starts.
class EarnestMoneyDetailTopViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EarnestMoneyDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(QString searchKey READ searchKey WRITE setSearchKey NOTIFY searchKeyChanged)
    // "MM/dd HH:mm~MM/dd HH:mm" of the records' range.
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY filtersChanged)
    // The translated titles of the status options and the names of the creator options.
    Q_PROPERTY(QStringList statusTitles READ statusTitles NOTIFY filtersChanged)
    Q_PROPERTY(QStringList staffTitles READ staffTitles NOTIFY filtersChanged)
    Q_PROPERTY(SelectedMenuController *statusMenuController READ statusMenuController CONSTANT)
    Q_PROPERTY(SelectedMenuController *staffMenuController READ staffMenuController CONSTANT)
public:
    // The pause after the last change of the search text before it queries.
    static constexpr int searchPauseMs = 1000;

    explicit EarnestMoneyDetailTopViewState(QObject *parent = nullptr);
    ~EarnestMoneyDetailTopViewState() override;

    EarnestMoneyDetailViewModel *viewModel() const { return _viewModel; }
    void setViewModel(EarnestMoneyDetailViewModel *viewModel);
    QString searchKey() const { return _searchKey; }
    void setSearchKey(const QString &text);
    QString rangeText() const;
    QStringList statusTitles() const;
    QStringList staffTitles() const;
    SelectedMenuController *statusMenuController() const { return _statusMenuController; }
    SelectedMenuController *staffMenuController() const { return _staffMenuController; }

    Q_INVOKABLE void chooseStatus(int index);
    Q_INVOKABLE void chooseStaff(int index);
    // The creation-time box: the date dialog on the records' range; a confirmed range queries.
    Q_INVOKABLE void openDateDialog();
    Q_INVOKABLE void query();
    // Both drop-downs back to their titles, the filters cleared, and a query. The view clears the
    // search field itself (that does not touch searchKey and starts no query).
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void viewModelChanged();
    void searchKeyChanged();
    void filtersChanged();

private:
    QPointer<EarnestMoneyDetailViewModel> _viewModel;
    QString _searchKey;
    AppTimer *_searchWorker = nullptr;
    SelectedMenuController *_statusMenuController = nullptr;
    SelectedMenuController *_staffMenuController = nullptr;
    bool _dateOpen = false;
};
