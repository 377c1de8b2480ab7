#pragma once

// A feature's stage (feature_stage.h) under the repository fixture of the fake merchant server. The
// stage's wiring answers the requests' identity, login record and language as the program does;
// the fixture's own go back in place after it, so that the requests read as the fixture's cases do.

#include "feature_stage.h"
#include "net/network_repository_fixture.h"
#include "net/request_identity.h"

// A fixture names its feature: `MyTest() : RepositoryStageTest("member") {}`.
template <class Fixture = repotest::NetworkRepositoryTest>
class RepositoryStageTest : public Fixture {
protected:
    explicit RepositoryStageTest(const char *feature) : stagedFeature(feature) {}
    void SetUp() override
    {
        Fixture::SetUp();
        FeatureStage::install(stagedFeature);
        RequestIdentity::install(&this->identity);
        this->answerAsFixture();
    }

    const char *stagedFeature;
};
