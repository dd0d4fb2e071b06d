#include "common/core_api.h"
#include "common/plugin_registry.h"
#include "platform/event.h"

#include <gtest/gtest.h>

TEST(WithoutDeviceLibrary, SetupSaysSoAndCommandsStillGetTheirOutcome)
{
    static platform::Event failed;
    const auto callback = [](int message, std::intptr_t, std::intptr_t) {
        if (message == COREMSG_MISSION_FAILED)
            failed.set();
        return 0;
    };
    kiv_module::PluginRegistry noPlugins;
    EXPECT_EQ(CoreSetup(callback, kProductId, &noPlugins), 0);

    const CommandRecord record{.retries = 3};
    EXPECT_EQ(CoreAloneMission(1, &record), 1);
    EXPECT_TRUE(failed.wait(std::chrono::seconds(30)));
    CoreRelease();
}
