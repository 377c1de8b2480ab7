#pragma once

// The member calls of the dine-in checkout whose names the checkout's own fields already take
// (`payList`, `selectCouponEntity`): answered here through differently named hooks.

#include "pub/widget/dialog/pay/checkout_ports.h"

class AfterAccountCashierMemberPort : public AfterAccountCashierPort {
public:
    QList<PayRowsInfo> payList() const final { return portPayList(); }
    std::optional<CouponEntity> selectCouponEntity() const final { return portSelectCouponEntity(); }

protected:
    virtual QList<PayRowsInfo> portPayList() const = 0;
    virtual std::optional<CouponEntity> portSelectCouponEntity() const = 0;
};
