import QtQuick
import Cashier

// A payment still in progress: its name, the amount with "payment in progress" in brackets, the
// result query, and the revoke action at the right, in 254 : 58.
Item {
    id: row
    objectName: "billDetailNonFinalStateItem"

    property string title: ""
    property string amountText: ""
    property string actionText: ""
    signal action()
    signal query()
    readonly property real _unit: width / (254 + 58)

    implicitWidth: ScreenScale.w(352)
    implicitHeight: ScreenScale.w(28)

    Item {
        width: row._unit * 254
        height: parent.height
        Text {
            objectName: "billNonFinalTitle"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; right: state.left; rightMargin: ScreenScale.w(6) }
            text: row.title
            elide: Text.ElideRight
            color: "#333333"
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(13)
        }
        Row {
            id: state
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(6)
            Text {
                objectName: "billNonFinalAmount"
                textFormat: Text.StyledText
                text: CurrencySymbol.symbol + row.amountText + "(<font color=\"#F7583D\">" + qsTrId("paymentInProgress") + "</font>)"
                color: "#333333"
                font.family: "Noto Sans CJK SC"
                font.pixelSize: ScreenScale.w(13)
            }
            Text {
                objectName: "billNonFinalQuery"
                text: qsTrId("checkPaymentResult")
                color: "#1990FF"
                font.family: "Noto Sans CJK SC"
                font.pixelSize: ScreenScale.w(13)
                MouseArea {
                    anchors.fill: parent
                    onClicked: row.query()
                }
            }
        }
    }
    Text {
        objectName: "billNonFinalAction"
        x: row._unit * 254
        width: row._unit * 58
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: row.actionText
        color: "#FF8E3D"
        font.family: "Noto Sans CJK SC"
        font.pixelSize: ScreenScale.w(13)
        MouseArea {
            anchors.fill: parent
            onClicked: row.action()
        }
    }
}
