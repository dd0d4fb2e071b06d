#include "tests/support/qt/offscreen_application.h"

#include <gtest/gtest.h>

// The main of every test program that needs Qt.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const OffscreenApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
