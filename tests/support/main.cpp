/*
 * Sets up Google Mock, the test environment and QCoreApplication, then runs the registered tests.
 */
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    kelvane::prepareTestEnvironment();
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
