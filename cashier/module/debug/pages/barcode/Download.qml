import QtQuick
import Cashier.Kit
import Cashier.Debug

// The export row: "SVG", "PNG" and "PDF", spread evenly; nothing when the data does not encode.
Row {
    id: row
    required property BarcodeConf conf
    property bool valid: true
    visible: valid
    spacing: ScreenScale.w(40)

    BarcodeDownload {
        id: download
        conf: row.conf
    }

    Repeater {
        model: [{ label: "SVG", name: "downloadSvg" }, { label: "PNG", name: "downloadPng" },
                { label: "PDF", name: "downloadPdf" }]
        delegate: Rectangle {
            required property var modelData
            objectName: modelData.name
            width: buttonRow.implicitWidth + ScreenScale.w(32)
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.accent
            Row {
                id: buttonRow
                anchors.centerIn: parent
                spacing: ScreenScale.w(6)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/debug_download_icon.png"
                }
                AppText {
                    text: modelData.label
                    size: AppText.Emphasis
                    color: Theme.white
                }
            }
            TapHandler {
                onTapped: modelData.label === "SVG" ? download.exportSvg()
                        : modelData.label === "PNG" ? download.exportPng() : download.exportPdf()
            }
        }
    }
}
