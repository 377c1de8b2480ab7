import QtQuick
import Cashier.Kit

// Chinese or Japanese sentences that break after the punctuation of their clauses where they can:
// a clause that does not fit the rest of a line starts the next one whole, and breaks inside only
// when it is longer than a line. Wrapping anywhere would split a short clause ("适合快 / 餐").
// A text without such punctuation is one label of the full width, wrapped between words.
Flow {
    id: clauses
    property string text: ""
    // The size, as AppText's: a role or design units.
    property int size: AppText.Body
    property font font: Qt.font({ family: Theme.fontFamily, pixelSize: ScreenScale.w(size) })
    property color color: Theme.textPrimary

    readonly property var _parts: text.replace(/([，、。；：！？・])/g, "$1\u0000").split("\u0000").filter((part) => part.length > 0)

    Repeater {
        model: clauses._parts
        delegate: Text {
            required property string modelData
            width: clauses._parts.length > 1 ? Math.min(implicitWidth, clauses.width) : clauses.width
            // A clause longer than a line breaks between its words, never inside a word of kana
            // or of kanji.
            text: LineBreaks.keepKanaWhole(modelData)
            wrapMode: Text.WordWrap
            font: clauses.font
            color: clauses.color
        }
    }
}
