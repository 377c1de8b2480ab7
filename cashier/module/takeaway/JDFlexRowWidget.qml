import QtQuick
import Cashier.Takeaway

// The JD store table: service hours and invoices, arrival and delivery, store state and the order
// time limit.
StorePairTable {
    objectName: "jdFlexRowWidget"
}
