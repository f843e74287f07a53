#include <gtest/gtest.h>

#include "tools/artwork/GuiSession.h"

// Decoding pictures and drawing text need a QGuiApplication; the offscreen
// platform is enough.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    artwork::GuiSession gui;
    return RUN_ALL_TESTS();
}
