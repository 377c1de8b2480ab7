import QtQuick
import Cashier.Kit

// The general two-button dialog: title, content, then the negative and the positive text button.
// Neither button closes the dialog; the caller's actions do.
CustomDialogWidget {
    id: root
    objectName: "classicGeneralDialog"
    property string negativeLabel: ""
    property string positiveLabel: ""
    signal negative()
    signal positive()

    Text {
        objectName: "generalDialogNegative"
        padding: ScreenScale.w(8)
        text: root.negativeLabel
        font.pixelSize: ScreenScale.w(15)
        color: Theme.textSecondary
        MouseArea { anchors.fill: parent; onClicked: root.negative() }
    }
    Text {
        objectName: "generalDialogPositive"
        padding: ScreenScale.w(8)
        text: root.positiveLabel
        font.pixelSize: ScreenScale.w(15)
        color: Theme.accent
        MouseArea { anchors.fill: parent; onClicked: root.positive() }
    }
}
