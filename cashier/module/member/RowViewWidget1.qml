import QtQuick
import Cashier.Kit

// A label and value in the small grey and dark styles.
RowViewWidget {
    labelColor: Theme.textBodyHint
    valueColor: Theme.textPrimary
    labelSize: ScreenScale.w(13)
    valueSize: ScreenScale.w(13)
}
