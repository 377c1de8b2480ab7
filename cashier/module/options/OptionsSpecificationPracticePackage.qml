import QtQuick
import Cashier.Kit
import Cashier.Options

// The set-meal body: the fixed items, then one section per optional group with its rules, the
// pieces chosen and its status; confirm writes the chosen items into the line.
Item {
    id: pkg
    objectName: "optionsSpecificationPracticePackage"

    property QtObject session: null
    readonly property real u: ScreenScale.factor
    readonly property alias packageState: packageRules

    OptionsPackageState {
        id: packageRules
        session: pkg.session
    }

    Rectangle {
        visible: packageRules.hasDetail
        width: parent.width
        height: 1
        color: Theme.divider
    }

    Flickable {
        id: list
        visible: packageRules.hasDetail
        y: 1
        x: 16 * pkg.u
        width: parent.width - 32 * pkg.u
        height: parent.height - footer.height - 1
        contentHeight: column.height + 16 * pkg.u
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            y: 10 * pkg.u
            width: list.width
            spacing: 12 * pkg.u

            Column {
                visible: packageRules.fixedCaption !== ""
                width: parent.width
                spacing: 10 * pkg.u
                Row {
                    spacing: 8 * pkg.u
                    AppText {
                        objectName: "fixedCaption"
                        text: packageRules.fixedCaption
                        font.pixelSize: 14 * pkg.u
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    AppText {
                        text: qsTrId("has_selected_full")
                        font.pixelSize: 13 * pkg.u
                        color: Theme.positiveDeep
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 10 * pkg.u
                    Repeater {
                        model: packageRules.fixedItems
                        OptionsPackageCard {
                            required property var modelData
                            objectName: "fixedCard"
                            width: (column.width - 30 * pkg.u) / 4
                            name: modelData.name
                            detailText: modelData.numText
                            notSupplied: modelData.notSupplied
                            grey: modelData.soldOut
                            skuId: modelData.skuId
                        }
                    }
                }
            }

            Repeater {
                model: packageRules.groups
                Column {
                    id: group
                    required property var modelData
                    required property int index
                    width: column.width
                    spacing: 10 * pkg.u
                    Flow {
                        width: parent.width
                        spacing: 8 * pkg.u
                        AppText {
                            objectName: "groupCaption"
                            text: group.modelData.caption
                            font.pixelSize: 14 * pkg.u
                            font.bold: true
                            color: Theme.textPrimary
                        }
                        AppText {
                            objectName: "groupStatus"
                            text: group.modelData.status
                            font.pixelSize: 13 * pkg.u
                            color: group.modelData.statusShort ? Theme.negative : Theme.positiveDeep
                        }
                    }
                    Flow {
                        width: parent.width
                        spacing: 10 * pkg.u
                        Repeater {
                            model: group.modelData.items
                            OptionsPackageCard {
                                required property var modelData
                                required property int index
                                objectName: "optionalCard"
                                width: (column.width - 30 * pkg.u) / 4
                                name: modelData.name
                                detailText: modelData.addPriceText
                                notSupplied: modelData.notSupplied
                                grey: modelData.grey
                                skuId: modelData.skuId
                                count: modelData.count
                                stepper: true
                                plusActive: modelData.plusActive
                                onTapped: packageRules.tapItem(group.index, index)
                                onPlus: packageRules.plus(group.index, index)
                                onMinus: packageRules.minus(group.index, index)
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: footer
        visible: packageRules.hasDetail
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64 * pkg.u
        OptionsConfirmButton {
            objectName: "optionsConfirm"
            anchors.centerIn: parent
            height: 40 * pkg.u
            onTapped: packageRules.confirm()
        }
    }
}
