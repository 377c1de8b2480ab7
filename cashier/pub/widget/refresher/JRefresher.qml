import QtQuick
import Cashier.Kit

// A pull-to-refresh list around the page's list or grid (a Flickable placed inside, filling it).
// Pulling down past the top and letting go asks for the first page again (refreshRequested),
// pulling up past the end asks for the next one (loadRequested); the controller decides whether a
// pull may start a load and keeps the header or the footer busy until the load has finished. The
// footer follows the end of the rows: its state's text and, under it, the time of the last load;
// it is never left cut by the list's bottom edge while the list is at rest.
Item {
    id: root
    objectName: "jRefresher"
    required property JRefresherControlHelp controller
    // The pull-down indicator; the page may choose its own.
    property Component header: spinnerHeader
    default property alias content: holder.data
    signal refreshRequested()
    signal loadRequested()

    readonly property Flickable flick: {
        for (let i = 0; i < holder.children.length; ++i)
            if (holder.children[i] instanceof Flickable)
                return holder.children[i]
        return null
    }
    // How far a pull must go before letting go loads.
    readonly property real threshold: ScreenScale.w(50)
    readonly property real headerHeight: ScreenScale.w(50)
    readonly property real footerHeight: ScreenScale.w(56)
    // Where the rows begin and end, in this item's coordinates.
    readonly property real rowsTop: flick ? flick.originY - flick.contentY : 0
    readonly property real rowsBottom: flick ? rowsTop + flick.contentHeight : 0
    readonly property real pulledDown: flick ? rowsTop - flick.topMargin : 0
    readonly property real pulledUp: {
        if (!flick)
            return 0
        const restAtEnd = Math.max(flick.originY - flick.topMargin,
                                   flick.originY + flick.contentHeight + flick.bottomMargin - flick.height)
        return flick.contentY - restAtEnd
    }
    clip: true

    // Whether the finger, while it dragged, pulled the rows down past the threshold. The pull is
    // judged by where the drag went, not by where the list stands when the finger lifts: by then the
    // list may already be on its way back.
    property bool headerArmed: false

    function pullEnded() {
        const down = root.headerArmed || root.pulledDown >= root.threshold
        const up = root.controller.footerArmed || root.pulledUp >= root.threshold
        root.headerArmed = false
        root.controller.footerArmed = false
        if (down) {
            if (root.controller.beginRefresh())
                root.refreshRequested()
        } else if (up) {
            if (root.controller.beginLoad())
                root.loadRequested()
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    // The header keeps its room above the rows while the refresh runs, the footer below them once
    // a load-more has run; otherwise each shows only while the list is pulled past its edge.
    Binding {
        when: root.flick !== null
        target: root.flick
        property: "topMargin"
        value: root.controller.refreshing ? root.headerHeight : 0
    }
    Binding {
        when: root.flick !== null
        target: root.flick
        property: "bottomMargin"
        value: root.controller.footerKept ? root.footerHeight : 0
    }
    Connections {
        target: root.flick
        function onDraggingChanged() {
            if (!root.flick.dragging)
                root.pullEnded()
        }
        function onContentYChanged() {
            if (!root.flick.dragging)
                return
            root.headerArmed = root.pulledDown >= root.threshold
            root.controller.footerArmed = root.pulledUp >= root.threshold
        }
    }

    Loader {
        objectName: "jRefresherHeader"
        x: 0
        width: root.width
        height: root.headerHeight
        y: root.rowsTop - height
        visible: root.flick !== null && (root.controller.refreshing || root.pulledDown > 0)
        sourceComponent: root.header
    }

    Column {
        id: footer
        objectName: "jRefresherFooter"
        width: root.width
        height: root.footerHeight
        y: root.rowsBottom
        // At rest the footer is drawn only where the room under the rows holds it whole: where the
        // rows end closer to the bottom than its height it waits, as under a long list, until a
        // pull-up brings it in or a load-more keeps room for it. Under a complete list (every row
        // the server has is shown) it has nothing to offer and stays away until a pull.
        readonly property bool fitsUnderRows: root.rowsBottom + root.footerHeight <= root.height + 0.5
        visible: root.flick !== null && root.flick.contentHeight > 0
                 && ((fitsUnderRows && !root.controller.complete) || root.pulledUp > 0 || root.controller.footerKept)
        topPadding: ScreenScale.w(8)
        spacing: ScreenScale.w(4)
        AppText {
            objectName: "jRefresherFooterText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId(root.controller.footerTextKey)
            size: AppText.Body
            color: Theme.textSecondary
        }
        AppText {
            objectName: "jRefresherLastUpdate"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.controller.lastLoadTime !== ""
            text: qsTrId("last_update") + " " + root.controller.lastLoadTime
            size: AppText.Caption
            color: Theme.textHint
        }
    }

    Component {
        id: spinnerHeader
        Item {
            Row {
                anchors.centerIn: parent
                spacing: ScreenScale.w(8)
                Item {
                    id: dots
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenScale.w(22)
                    height: width
                    Repeater {
                        model: 8
                        Rectangle {
                            required property int index
                            readonly property real angle: index * Math.PI / 4
                            width: ScreenScale.w(4)
                            height: width
                            radius: width / 2
                            color: Theme.accent
                            opacity: 0.3 + 0.7 * index / 7
                            x: dots.width / 2 + Math.cos(angle) * ScreenScale.w(8) - width / 2
                            y: dots.height / 2 + Math.sin(angle) * ScreenScale.w(8) - height / 2
                        }
                    }
                    RotationAnimation on rotation {
                        from: 0
                        to: 360
                        duration: 1200
                        loops: Animation.Infinite
                        running: root.controller.refreshing
                    }
                }
                AppText {
                    objectName: "jRefresherHeaderText"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.controller.refreshing
                    text: qsTrId("loading")
                    size: AppText.Body
                    color: Theme.textSecondary
                }
            }
        }
    }
}
