// The app-wide controllers the initial binding makes, with every feature's factories registered as
// the program registers them at start.
#include "global/get_controller_util.h"

#include "global/app_service_hooks.h"
#include "intl/messages.h"
#include "net/net_test_fixture.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QSignalSpy>

namespace {

// Overriding SetUp replaces the base fixture's version, so the override calls PipelineTest::SetUp
// itself, before it installs the messages.
class AppControllersTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
    }
};

TEST_F(AppControllersTest, theSharedControllersComeFromTheInitialBinding)
{
    // Comes before the initial binding, so that the features' factories are registered by the time
    // the controllers are made.
    AppServiceHooks::install();
    GetControllerUtil::initGetController();
    ControllerRegistry &registry = ControllerRegistry::instance();
    for (const char *type : {"CommonLogic", "ServiceAndMustListLogic", "LocalRemarkLogic", "ListCountryCodeLogic"})
        EXPECT_TRUE(registry.isCreated(QString::fromLatin1(type))) << type;
    // Compares addresses: the static accessor has to hand out the registry's own object, not a
    // second one with separate state.
    EXPECT_EQ(LocalRemarkLogic::to(), registry.find(QStringLiteral("LocalRemarkLogic")));

    ServiceAndMustListLogic *fees = ServiceAndMustListLogic::to();
    ASSERT_EQ(fees, registry.find(QStringLiteral("ServiceAndMustListLogic")));
    // A spy counts only signals emitted after it is attached, so it precedes both adds.
    QSignalSpy changed(fees, &ServiceAndMustListLogic::serviceFeeMapChanged);
    ServiceFeeVoList rule;
    fees->addServiceFee(QStringLiteral("T1"), QList<ServiceFeeVoList>{rule});
    // An absent list still counts as a change: one signal for T1 and one for T2 make the two
    // expected below.
    fees->addServiceFee(QStringLiteral("T2"), std::nullopt);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(fees->queryServiceFeeMapByMap(QStringLiteral("T1"))->size(), 1);
    EXPECT_FALSE(fees->queryServiceFeeMapByMap(QStringLiteral("T2")).has_value()) << "stored absent: fetched again";
    EXPECT_FALSE(fees->queryServiceFeeMapByMap(QStringLiteral("T3")).has_value());
    // The look-up gives an empty optional for both T2 (added without a list) and T3 (not added);
    // only the map's key tells them apart.
    EXPECT_TRUE(fees->serviceFeeMap().contains(QStringLiteral("T2")));
}

} // namespace
