/*
 * Starts each case with two navigator entries, a root and a page, so a dialog route opened next is
 * the third; overlays are closed afterwards. The lookups read the newest entry or row at the
 * moment of the call, so they follow whatever was opened last.
 */
#include "dialog_test_support.h"

void DialogFixture::SetUp()
{
    // As at program start: QML's qsTrId reads the program's tables.
    Messages::install();
    nav().start(QStringLiteral("/"));
    pageId = nav().push(QStringLiteral("/debugPage"));
}

void DialogFixture::TearDown() { OverlayManager::instance().closeAll(); }

AppNavigator &DialogFixture::nav() { return AppNavigator::instance(); }

OverlayManager &DialogFixture::overlays() { return OverlayManager::instance(); }

void DialogFixture::flush()
{
    // Deferred deletes are sent by name because processEvents alone does not run them outside a
    // running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

const NavEntry &DialogFixture::top() { return nav().stack().last(); }

DialogHandle DialogFixture::topHandle() { return DialogHandle::route(top().id); }

DialogActions *DialogFixture::actionsOf(const QVariantMap &properties)
{
    // Gives null when the properties hold no `actions` object of this class.
    return qobject_cast<DialogActions *>(properties.value(QStringLiteral("actions")).value<QObject *>());
}

DialogActions *DialogFixture::topActions() { return actionsOf(top().arguments); }

QVariantMap DialogFixture::latestOverlayProperties()
{
    // Needs an open overlay: the newest one is the last row.
    const QModelIndex last = overlays().index(overlays().rowCount() - 1);
    return overlays().data(last, OverlayManager::PropertiesRole).toMap();
}

int DialogFixture::latestOverlayId()
{
    return overlays().data(overlays().index(overlays().rowCount() - 1), OverlayManager::OverlayIdRole).toInt();
}

DialogActions *DialogFixture::overlayActions() { return actionsOf(latestOverlayProperties()); }
