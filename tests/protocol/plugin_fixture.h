#pragma once

#include "common/plugin_registry.h"
#include "tests/protocol/streams.h"

#include <gtest/gtest.h>

// The built plug-in, found and loaded the way the program does it.
class PluginFixture : public testing::Test {
protected:
    PluginFixture() { restart(); }
    ~PluginFixture() override { plugins_.releaseAll(); }

    void restart(bool crcOn = true, std::uint16_t seed = streams::kSeed)
    {
        plugins_.releaseAll();
        plugins_.load(crcOn, seed, nullptr);
    }

    kiv_module::PluginRegistry plugins_;
};
