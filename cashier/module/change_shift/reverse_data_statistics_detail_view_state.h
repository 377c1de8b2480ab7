#pragma once

#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/entity/shift/reverse_data_statistics_detail_model.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <functional>

class JRefresherControlHelp;

// The reverse-settled orders of a shift in their dialog: the shift and the end of its figures,
// the dialog's own pager (twenty a page) over the app-wide rows, and the closing that empties
// them.
class ReverseDataStatisticsDetailViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ChangeShiftDialogUtils::showReverseStatisticsDetailDialog")
    // Each loaded row as its eleven texts.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
    Q_PROPERTY(JRefresherControlHelp *controlHelp READ controlHelp CONSTANT)
public:
    ReverseDataStatisticsDetailViewState(ShiftList shift, qint64 handoverEndTime, QObject *parent = nullptr);

    // The first page (pulled down, and after the dialog's first frame) and the next one.
    Q_INVOKABLE void _fetchFirstPageData();
    Q_INVOKABLE void _fetchMorePageData();
    // The list reached its end: the next page while fewer rows are loaded than the total.
    Q_INVOKABLE void scrolledToEnd();
    // Empties the rows, then closes the dialog.
    Q_INVOKABLE void close();

    QVariantList rows() const;
    JRefresherControlHelp *controlHelp() const { return _pager; }
    // The eleven texts of a row; the difference carries "+" when positive and no symbol.
    static QStringList rowTexts(const ReverseDataStatisticsDetailModel::Rows &row);

    std::function<void()> closeDialog;

Q_SIGNALS:
    void updated();

private:
    void fetch(bool isRefresh);

    ShiftList _shift;
    qint64 _handoverEndTime = 0;
    JRefresherControlHelp *_pager;
};
