import QtQuick
import Cashier.Takeaway

// The Douyin store table: accepting hours and cooking time, order limit and delivery mode, the
// minimum order price.
StorePairTable {
    objectName: "douYInFlexRowWidget"
}
