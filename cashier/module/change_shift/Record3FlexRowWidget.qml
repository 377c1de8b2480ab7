import QtQuick

// A three-column row of a statistics card: name, count and money, 60 : 60 : 60.
StatisticsRow {
    weights: [60, 60, 60]
}
