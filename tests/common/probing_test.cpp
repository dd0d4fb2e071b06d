#include "common/application_library.h"
#include "common/plugin_registry.h"

#include <gtest/gtest.h>

using namespace kiv_module;

namespace {

const std::filesystem::path kHome = moduleDirectory(nullptr);

int seedInUse(const std::string& plugin)
{
    const auto library = platform::loadLibrary(kHome / "protocol" / plugin);
    return *static_cast<int*>(platform::findExport(library, "seedInUse"));
}

TEST(Probing, ListsOnlyLibrariesAndEmptiesTheListWhenThereAreNone)
{
    const std::filesystem::path folder = kHome / "protocol";
    PathList paths{"earlier"};
    ASSERT_TRUE(scanDllSubFolder("protocol", paths));
    EXPECT_EQ(paths,
              (PathList{"earlier", folder / "a_broken.so", folder / "b_partial.so",
                        folder / "c_first.so", folder / "d_duplicate.so", folder / "e_other.so"}));
    EXPECT_EQ(std::filesystem::current_path(), folder);

    EXPECT_FALSE(scanDllSubFolder("missing", paths));
    EXPECT_TRUE(paths.empty());
}

TEST(Probing, BindsTheFirstCompleteLibraryAndNothingOfAPartialOne)
{
    PathList paths;
    scanDllFolder(paths);
    ApplicationLibrary library;
    ASSERT_TRUE(library.load(paths));
    EXPECT_EQ(paths, PathList{kHome / "a_partial_application.so"});
    library.AppDoAction(1, 2, 3);
    EXPECT_EQ(library.AppAcquireTID(), 123);
    EXPECT_EQ(library.AppRegisterView(4, 5), 45);
    EXPECT_EQ(library.AppStartup(), 1);

    EXPECT_TRUE(library.unload());
    EXPECT_EQ(library.AppStartup(), -1);

    EXPECT_FALSE(library.load(paths));
    EXPECT_EQ(library.AppStartup(), -1);
    EXPECT_EQ(library.AppAcquireTID(), -1);
    EXPECT_EQ(library.AppRegisterView(4, 5), -1);
}

class Registry : public testing::Test {
protected:
    Registry() { plugins_.load(true, 0x1234, nullptr); }

    PluginRegistry plugins_;
    CommandRecord record_;
};

TEST_F(Registry, KeepsTheFirstCompletePluginOfEachProduct)
{
    for (const auto& [product, mark] : {std::pair{7, 2}, {8, 4}}) {
        ASSERT_TRUE(plugins_.acquireCommand(&record_, product, 26, true));
        plugins_.encrypt(product, &record_);
        EXPECT_EQ(+record_.commandId, 26);
        EXPECT_EQ(+record_.ownsFrame, 1);
        EXPECT_EQ(+record_.replyId, mark);
        EXPECT_EQ(+record_.frameLength, mark);
    }
    EXPECT_EQ(seedInUse("b_partial.so"), 0);
    EXPECT_EQ(seedInUse("c_first.so"), 0x1234);
    EXPECT_EQ(seedInUse("d_duplicate.so"), 0x1234);
}

TEST_F(Registry, OffersBytesUntilAPluginTakesThem)
{
    for (const auto& [mark, taker] : {std::pair{2, 7}, {4, 8}, {3, 0}}) {
        const auto byte = static_cast<std::uint8_t>(mark);
        ProductId product = -1;
        EXPECT_EQ(plugins_.analyzeRawData(&byte, 1, &product, nullptr), taker != 0);
        EXPECT_EQ(product, taker);
    }
}

TEST_F(Registry, AnUnknownOrReleasedProductLeavesTheRecordAlone)
{
    EXPECT_FALSE(plugins_.acquireCommand(&record_, 9, 26, false));
    plugins_.encrypt(9, &record_);

    plugins_.releaseAll();
    EXPECT_EQ(seedInUse("c_first.so"), 0);
    EXPECT_FALSE(plugins_.acquireCommand(&record_, 7, 26, false));
    EXPECT_EQ(+record_.commandId, 0);
    EXPECT_EQ(+record_.frameLength, 0);
}

} // namespace
