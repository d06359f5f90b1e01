// Qt's messages as the programs print them: the Wayland platform's last words once, however many
// of its threads say them, and every other message as Qt has it.
#include "qt/application_setup.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>
#include <thread>
#include <vector>

namespace {

std::mutex recording;
QStringList recorded;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    const std::lock_guard lock(recording);
    recorded << message;
}

// Qt 6.4's Wayland platform printed the loss twice when its event thread and the main thread
// found the connection broken together.
TEST(Messages, TheWaylandConnectionLossIsPrintedOnceFromAnyNumberOfThreads) {
    const QtMessageHandler before = qInstallMessageHandler(Record);
    PrintConnectionLossOnce();
    const char* loss = "The Wayland connection broke. Did the Wayland compositor die?";
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([loss] { qWarning("%s", loss); });
    for (std::thread& thread : threads)
        thread.join();
    qWarning("qt.qpa.wayland: another message");
    qWarning("qt.qpa.wayland: another message");
    qInstallMessageHandler(before);

    EXPECT_EQ(recorded, QStringList({loss, "qt.qpa.wayland: another message",
                                     "qt.qpa.wayland: another message"}));
}

} // namespace
