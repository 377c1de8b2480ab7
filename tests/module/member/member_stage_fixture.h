#pragma once

// The members' tests against the fake merchant server, on the members' own stage: the members'
// wiring and what it uses (the cart dialogs among them), nothing above.

#include "repository_stage.h"

class MemberStageTest : public RepositoryStageTest<> {
protected:
    MemberStageTest() : RepositoryStageTest("member") {}
};
