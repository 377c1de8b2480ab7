import QtQuick
import Cashier.Kit

// A label taking the free width and a value on one line, both styles given by the caller.
RowViewWidget {
    fillLabel: true
}
