#pragma once

#include "module/change_shift/data_statistics_view.h"

#include <QList>
#include <QString>

#include <optional>

class ChangeShiftMingDetailLogic;

// The statistics board of a shift's detail page: under the collection table, the cards in two
// columns, each card in the column that is shorter at its turn.
class MingCountDataView {
public:
    MingCountDataView() = delete;

    // The update ids of the cards, in the board's order; each card redraws on its own id.
    static const QStringList &cardIds();
    // The card of `id` from the controller's records; none while it has nothing to show.
    static std::optional<DataStatisticsView::Card> card(const ChangeShiftMingDetailLogic &logic, const QString &id);

    struct Place {
        int column = 0;
        double y = 0;
        bool operator==(const Place &) const = default;
    };
    // Each card, in order, into the shorter column (the left one on a tie), `gap` under it; a
    // card of no height still adds its gap.
    static QList<Place> placeCards(const QList<double> &heights, double gap);
};
