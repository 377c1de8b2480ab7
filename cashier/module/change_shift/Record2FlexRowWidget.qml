import QtQuick

// A two-column row of a statistics card: name and value, 60 : 30.
StatisticsRow {
    weights: [60, 30]
}
