import QtQuick
import Cashier.Kit
import Cashier.Debug

// The symbol of the configuration in a card with the export row under it, or the error card when
// the data cannot be encoded.
Item {
    id: view
    required property BarcodeConf conf
    implicitWidth: model.valid ? card.implicitWidth : error.implicitWidth
    implicitHeight: model.valid ? card.implicitHeight : error.implicitHeight

    BarcodeViewModel {
        id: model
        conf: view.conf
    }

    BarcodeError {
        id: error
        visible: !model.valid
        message: model.error
    }

    Rectangle {
        id: card
        objectName: "barcodeCard"
        visible: model.valid
        implicitWidth: content.implicitWidth + ScreenScale.w(48)
        implicitHeight: content.implicitHeight + ScreenScale.w(48)
        radius: ScreenScale.w(8)
        color: Theme.white
        border.color: Theme.divider
        Column {
            id: content
            anchors.centerIn: parent
            spacing: ScreenScale.w(24)
            Rectangle {
                id: symbol
                objectName: "barcodeSymbol"
                anchors.horizontalCenter: parent.horizontalCenter
                width: view.conf.width
                height: view.conf.height
                color: Theme.white
                Repeater {
                    model: model.bars
                    delegate: Rectangle {
                        required property var modelData
                        x: modelData.x * symbol.width
                        width: modelData.w * symbol.width
                        height: symbol.height - text.height
                        color: Theme.black
                    }
                }
                AppText {
                    id: text
                    objectName: "barcodeText"
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    text: view.conf.normalizedData
                    face: AppText.Mono
                    font.pixelSize: view.conf.fontSize
                    color: Theme.black
                }
            }
            Download {
                anchors.horizontalCenter: parent.horizontalCenter
                conf: view.conf
                valid: model.valid
            }
        }
    }
}
