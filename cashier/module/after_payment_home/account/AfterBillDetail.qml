import QtQuick

// Stand-in until the real view lands.
Item {
    objectName: "standInAfterBillDetail"
}
