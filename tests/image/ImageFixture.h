#pragma once
// A fresh context with an open debug log, whose image defaults are built for a dataset.
#include "app/App.h"
#include "core/CoreState.h"
#include "image/CardImage.h"
#include "support/AppFixture.h"

namespace testing_support {

class ImageFixture : public AppFixture {
protected:
    void SetUp() override { app().debugLog.open(programFile("Debug_file.log")); }
    core::CoreState &core() { return app().core; }
    void initWith(int datasetId) {
        core().Dataset_ID = int16_t(datasetId);
        image::Init_Cardbyte();
    }
};

} // namespace testing_support
