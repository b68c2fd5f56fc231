// Runs the GoogleTest cases of a GUI test program inside one QApplication. Listing the tests
// (as CTest's discovery does) needs no display, so no application is made for it.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <memory>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Qt's dialogs keep what they saw, such as the recent places of the file dialog, in the
    // user's settings; the tests keep theirs apart.
    QStandardPaths::setTestModeEnabled(true);
    std::unique_ptr<QApplication> application;
    if (!GTEST_FLAG_GET(list_tests))
        application = std::make_unique<QApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
