import QtQuick
import Cashier.Kit
import Cashier.Debug

// The usage-report test page.
Demo {
    objectName: "rumTest"
}
