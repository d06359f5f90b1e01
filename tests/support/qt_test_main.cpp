// Test entry point for the window tests: one application object on Qt's offscreen platform.
#include "application.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    // Qt's own texts in English whatever the user's language: tests find menu entries by them.
    qputenv("LANGUAGE", QByteArray("en"));
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
