import QtQuick
import QtQuick.Controls
import Cashier.ConnectionMonitor
import Cashier.Kit

// The connection monitor of the end drawer: the status badge and title, the checks of the
// internet, the cloud server and the message server, the times, addresses and version, the
// clock-skew hint, and the recheck button fixed at the bottom. One recheck runs after the first
// frame; the last results show at once while it runs.
Rectangle {
    id: panel
    objectName: "connectionMonitorPanel"
    color: Theme.surfacePage
    implicitWidth: ScreenScale.w(382)
    implicitHeight: ScreenScale.w(600)

    property ConnectionMonitorPanelLogic logic: ConnectionMonitorPanelLogic {}

    readonly property color blue: Theme.accentBright
    readonly property color red: Theme.negativeFlame
    readonly property color grey: Theme.textHint
    readonly property color dark: Theme.textPrimary
    readonly property real pad: ScreenScale.w(16)

    Timer {
        interval: 0
        running: true
        onTriggered: panel.logic.start()
    }

    // A check: label and verdict, the sub-text below the label.
    component CheckRow: Item {
        id: row
        property string label: ""
        property int verdict: -1
        property string verdictName: ""
        default property alias subText: sub.data
        width: parent ? parent.width : 0
        height: Math.max(ScreenScale.w(64), sub.y + sub.childrenRect.height + ScreenScale.w(12))
        Text {
            id: labelText
            x: panel.pad
            y: ScreenScale.w(12)
            text: row.label
            color: panel.dark
            font.pixelSize: ScreenScale.w(15)
            font.bold: true
        }
        Text {
            objectName: row.verdictName
            anchors.right: parent.right
            anchors.rightMargin: panel.pad
            y: ScreenScale.w(12)
            text: row.verdict < 0 ? "- -" : row.verdict > 0 ? qsTrId("reachable") : qsTrId("unreachable")
            color: row.verdict < 0 ? panel.grey : row.verdict > 0 ? panel.blue : panel.red
            font.pixelSize: ScreenScale.w(14)
        }
        Item {
            id: sub
            x: panel.pad
            y: labelText.y + labelText.height + ScreenScale.w(4)
            width: row.width - 2 * panel.pad - ScreenScale.w(72)
        }
    }

    // A label with its value right-aligned on one line.
    component InfoRow: Item {
        id: info
        property string label: ""
        property string value: ""
        property string valueName: ""
        width: parent ? parent.width : 0
        height: ScreenScale.w(48)
        Text {
            id: infoLabel
            x: panel.pad
            anchors.verticalCenter: parent.verticalCenter
            text: info.label
            color: panel.dark
            font.pixelSize: ScreenScale.w(14)
        }
        Text {
            objectName: info.valueName
            anchors.right: parent.right
            anchors.rightMargin: panel.pad
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, info.width - infoLabel.width - 3 * panel.pad)
            horizontalAlignment: Text.AlignRight
            text: info.value
            elide: Text.ElideRight
            maximumLineCount: 1
            color: panel.grey
            font.pixelSize: ScreenScale.w(14)
        }
    }

    component Divider: Rectangle {
        x: panel.pad
        width: (parent ? parent.width : 0) - 2 * panel.pad
        height: 1
        color: Theme.divider
    }

    component SubLine: Text {
        width: parent ? parent.width : 0
        color: panel.grey
        font.pixelSize: ScreenScale.w(12)
        wrapMode: Text.WrapAnywhere
        elide: Text.ElideRight
        maximumLineCount: 2
    }

    Flickable {
        id: list
        objectName: "connectionMonitorList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top }
        contentWidth: width
        contentHeight: content.height + panel.pad
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: panel.pad
            width: list.width - 2 * panel.pad
            spacing: ScreenScale.w(12)

            // --- status header ---
            Item {
                width: parent.width
                height: ScreenScale.w(168)
                Item {
                    id: badgeBox
                    objectName: "connectionMonitorBadge"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: ScreenScale.w(28)
                    width: ScreenScale.w(84)
                    height: width
                    Rectangle {
                        objectName: "connectionMonitorBadgeFill"
                        anchors.centerIn: parent
                        width: ScreenScale.w(68)
                        height: width
                        radius: width / 2
                        color: panel.logic.statusColor
                        AppIcon {
                            anchors.centerIn: parent
                            name: "assets/images/title_bar_wifi_icon.png"
                            size: 34
                            tint: Theme.white
                        }
                    }
                    Canvas {
                        id: ring
                        objectName: "connectionMonitorRing"
                        anchors.fill: parent
                        visible: panel.logic.checking
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            ctx.lineWidth = ScreenScale.w(3)
                            ctx.strokeStyle = panel.blue
                            ctx.lineCap = "round"
                            ctx.beginPath()
                            ctx.arc(width / 2, height / 2, width / 2 - ctx.lineWidth, 0, Math.PI * 1.4)
                            ctx.stroke()
                        }
                        RotationAnimator on rotation {
                            running: ring.visible
                            from: 0
                            to: 360
                            duration: 1000
                            loops: Animation.Infinite
                        }
                    }
                    MouseArea {
                        objectName: "connectionMonitorBadgeTap"
                        anchors.fill: parent
                        onClicked: panel.logic.recheck()
                    }
                }
                Text {
                    objectName: "connectionMonitorTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: badgeBox.bottom
                    anchors.topMargin: ScreenScale.w(12)
                    text: qsTrId(panel.logic.statusTitleKey)
                    color: panel.logic.titleColor
                    font.bold: panel.logic.titleBold
                    font.pixelSize: ScreenScale.w(18)
                }
            }

            // --- checks ---
            Rectangle {
                objectName: "connectionMonitorChecks"
                width: parent.width
                height: checks.height
                radius: ScreenScale.w(8)
                color: Theme.white
                Column {
                    id: checks
                    width: parent.width
                    CheckRow {
                        label: qsTrId("internet")
                        verdict: panel.logic.internetVerdict
                        verdictName: "connectionMonitorInternetStatus"
                        SubLine {
                            objectName: "connectionMonitorInternetSub"
                            text: qsTrId("probe_target") + ": " + panel.logic.internetHost
                        }
                    }
                    Divider {}
                    CheckRow {
                        label: qsTrId("cloud_server")
                        verdict: panel.logic.cloudVerdict
                        verdictName: "connectionMonitorCloudStatus"
                        SubLine {
                            objectName: "connectionMonitorCloudSub"
                            text: panel.logic.cloudDomain + "\nIP: " + panel.logic.cloudIp
                        }
                    }
                    Divider {}
                    CheckRow {
                        label: qsTrId("message_server")
                        verdict: panel.logic.messageVerdict
                        verdictName: "connectionMonitorMessageStatus"
                        Column {
                            width: parent.width
                            Row {
                                width: parent.width
                                Text {
                                    objectName: "connectionMonitorMqttHost"
                                    width: Math.min(implicitWidth, parent.width - port.width)
                                    text: panel.logic.mqttHost
                                    elide: Text.ElideRight
                                    color: panel.logic.mqttHostFailed ? panel.red : panel.grey
                                    font.pixelSize: ScreenScale.w(12)
                                }
                                Text {
                                    id: port
                                    objectName: "connectionMonitorMqttPort"
                                    text: ":" + panel.logic.mqttPort
                                    color: panel.logic.mqttPortFailed ? panel.red : panel.grey
                                    font.pixelSize: ScreenScale.w(12)
                                }
                            }
                            SubLine {
                                objectName: "connectionMonitorMqttIp"
                                maximumLineCount: 1
                                text: "IP: " + panel.logic.mqttIp
                                color: panel.logic.mqttHostFailed ? panel.red : panel.grey
                            }
                        }
                    }
                }
            }

            // --- info ---
            Rectangle {
                objectName: "connectionMonitorInfo"
                width: parent.width
                height: infos.height
                radius: ScreenScale.w(8)
                color: Theme.white
                Column {
                    id: infos
                    width: parent.width
                    InfoRow {
                        label: qsTrId("store_timezone") + panel.logic.storeOffsetLabel
                        value: panel.logic.storeTimezone
                        valueName: "connectionMonitorStoreTimezone"
                    }
                    Divider {}
                    InfoRow {
                        label: qsTrId("server_time")
                        value: panel.logic.serverTime
                        valueName: "connectionMonitorServerTime"
                    }
                    Divider {}
                    InfoRow {
                        label: qsTrId("local_time") + panel.logic.deviceOffsetLabel
                        value: panel.logic.localTime
                        valueName: "connectionMonitorLocalTime"
                    }
                    Divider {}
                    InfoRow {
                        label: qsTrId("local_ip")
                        value: panel.logic.localIp
                        valueName: "connectionMonitorLocalIp"
                    }
                    Divider {}
                    InfoRow {
                        label: qsTrId("current_version")
                        value: panel.logic.version
                        valueName: "connectionMonitorVersion"
                    }
                }
            }

            Text {
                objectName: "connectionMonitorSkewHint"
                width: parent.width
                text: qsTrId("time_skew_print_hint")
                wrapMode: Text.Wrap
                color: panel.red
                font.bold: true
                font.pixelSize: ScreenScale.w(16)
            }
        }
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ScreenScale.w(76)
        Rectangle {
            objectName: "connectionMonitorRecheck"
            anchors.fill: parent
            anchors.margins: panel.pad
            radius: ScreenScale.w(6)
            color: panel.logic.checking ? Theme.borderCool : panel.blue
            Row {
                anchors.centerIn: parent
                spacing: ScreenScale.w(8)
                BusyIndicator {
                    objectName: "connectionMonitorRecheckSpinner"
                    visible: panel.logic.checking
                    running: visible
                    width: ScreenScale.w(20)
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                    palette.dark: Theme.white
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("recheck")
                    color: Theme.white
                    font.pixelSize: ScreenScale.w(16)
                    font.bold: true
                }
            }
            MouseArea {
                objectName: "connectionMonitorRecheckTap"
                anchors.fill: parent
                enabled: !panel.logic.checking
                onClicked: panel.logic.recheck()
            }
        }
    }
}
