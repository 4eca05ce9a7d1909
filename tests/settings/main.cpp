#include <gtest/gtest.h>
#include <QCoreApplication>

// QProcess in the killed-writer test wants an application object, as the game has one.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
