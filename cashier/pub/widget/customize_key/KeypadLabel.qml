import QtQuick
import Cashier.Kit

// The dark grey label of a custom keypad key.
// A word label (clear, skip) may be given the room its key leaves (`fitWidth`): a word cannot
// take a second line, so where a language's word is wider than the key it is drawn smaller, down
// to the smallest text size at most, instead of running over the key's edges. Where it fits, it
// is drawn as any other key label.
AppText {
    property real fitWidth: 0

    width: fitWidth > 0 ? fitWidth : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: fitWidth > 0 ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.smallestTextSize
    size: AppText.Amount
    color: Theme.textPrimary
}
