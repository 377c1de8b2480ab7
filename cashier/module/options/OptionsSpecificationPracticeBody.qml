import QtQuick
import Cashier.Kit
import Cashier.Options

// Variants, practices and add-ons of one line (or practices and add-ons of one set-meal
// item). Every tap is written into the line and handed to its cart at once; confirm only checks
// the required groups and closes. With `attachOnly` it is the add-on dialog's body.
Item {
    id: body
    objectName: "optionsSpecificationPracticeBody"

    property QtObject session: null
    property bool attachOnly: false
    readonly property real u: ScreenScale.factor
    readonly property alias bodyState: optionsBodyState

    OptionsSpecificationPracticeBodyState {
        id: optionsBodyState
        session: body.session
        attachOnly: body.attachOnly
    }

    // The shares of the height: title 32, list 217 (224 for add-ons), confirm 33, gap 10.
    readonly property real _share: height / (body.attachOnly ? 299 : 292)

    Item {
        id: titleRow
        visible: optionsBodyState.hasDetail
        width: parent.width
        height: body._share * 32
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * body.u
            AppText {
                objectName: "bodyTitle"
                width: Math.min(implicitWidth, titleRow.width - tagChip.width - 8 * body.u)
                text: optionsBodyState.name
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(Theme.smallestTextSize, 10 * body.u)
                font.pixelSize: 16 * body.u
                font.bold: true
                color: Theme.textStrong
            }
            Rectangle {
                id: tagChip
                objectName: "marketingTag"
                visible: optionsBodyState.marketingTag !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: visible ? tagText.implicitWidth + 8 * body.u : 0
                height: tagText.implicitHeight + 2 * body.u
                radius: 2 * body.u
                border.color: Theme.warningAmber
                color: Theme.transparent
                AppText {
                    id: tagText
                    anchors.centerIn: parent
                    text: optionsBodyState.marketingTag
                    font.pixelSize: 10 * body.u
                    color: Theme.warningAmber
                }
            }
        }
    }

    Flickable {
        id: list
        objectName: "optionsList"
        visible: optionsBodyState.hasDetail
        anchors.top: titleRow.bottom
        width: parent.width
        height: body._share * (body.attachOnly ? 224 : 217)
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: list.width
            spacing: 12 * body.u

            // Variants: only for goods with two or more SKUs.
            Column {
                width: parent.width
                spacing: 10 * body.u
                visible: optionsBodyState.skuBoxes.length > 0
                AppText {
                    text: qsTrId("selectFeatures")
                    font.pixelSize: 14 * body.u
                    font.bold: true
                    color: Theme.textPrimary
                }
                Flow {
                    width: parent.width
                    spacing: 17 * body.u
                    Repeater {
                        model: optionsBodyState.skuBoxes
                        CustomSelectionBox {
                            objectName: "skuBox"
                            required property var modelData
                            required property int index
                            name: modelData.label
                            price: modelData.price
                            selected: modelData.selected
                            stockLimited: modelData.stockLimited
                            remainingStock: modelData.stock
                            tapAction: modelData.tappable ? function() { optionsBodyState.tapSku(index) } : null
                        }
                    }
                }
            }

            // Practice groups.
            Repeater {
                model: optionsBodyState.methodGroups
                Column {
                    id: methodGroup
                    required property var modelData
                    required property int index
                    width: column.width
                    spacing: 10 * body.u
                    OptionsGroupCaption {
                        text: methodGroup.modelData.name
                        required_: methodGroup.modelData.required
                        tagText: qsTrId("required")
                    }
                    Flow {
                        width: parent.width
                        spacing: 17 * body.u
                        Repeater {
                            model: methodGroup.modelData.options
                            CustomSelectionBox {
                                objectName: "methodBox"
                                required property var modelData
                                required property int index
                                name: modelData.label
                                price: modelData.price
                                selected: modelData.selected
                                tapAction: function() { optionsBodyState.tapMethod(methodGroup.index, index) }
                            }
                        }
                    }
                }
            }

            // Add-on groups.
            Repeater {
                model: optionsBodyState.attachGroups
                Column {
                    id: attachGroup
                    required property var modelData
                    required property int index
                    width: column.width
                    spacing: 10 * body.u
                    OptionsGroupCaption {
                        text: attachGroup.modelData.name
                        required_: attachGroup.modelData.required
                        tagText: body.session && body.session.subGoodsIndex < 0 && !body.attachOnly
                                 ? qsTrId("hc_must_select") : qsTrId("required")
                    }
                    Grid {
                        id: cards
                        columns: 4
                        spacing: 17 * body.u
                        readonly property real cardWidth: (column.width - 3 * spacing) / 4
                        Repeater {
                            model: attachGroup.modelData.options
                            OptionsAttachCard {
                                required property var modelData
                                required property int index
                                width: cards.cardWidth
                                height: cards.cardWidth / 1.22
                                name: modelData.name
                                priceText: modelData.priceText
                                count: modelData.count
                                chosen: modelData.chosen
                                onPlus: optionsBodyState.attachPlus(attachGroup.index, index)
                                onMinus: optionsBodyState.attachMinus(attachGroup.index, index)
                            }
                        }
                    }
                }
            }
        }
    }

    OptionsConfirmButton {
        objectName: "optionsConfirm"
        visible: optionsBodyState.hasDetail
        anchors.top: list.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: body._share * 33
        onTapped: optionsBodyState.confirm()
    }
}
