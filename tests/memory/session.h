// A whole program session without a display: start as main.cpp does, run the user's actions
// once the window is up, close the window, end. Valgrind watches these sessions.
#pragma once

#include "application.h"
#include "qt/error_box.h"
#include "window_driver.h"

#include <QApplication>
#include <QTimer>

#include <functional>

// Closes each error box a moment after it opens, as a user pressing OK would.
inline void AnswerErrorBoxes() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = dynamic_cast<TErrorBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    timer->start(50);
}

template <class TMainForm>
int RunSession(int argc, char* argv[], const std::function<void(TMainForm&)>& actions) {
    TApplication application(argc, argv);
    TMainForm& form = application.CreateForm<TMainForm>();
    AnswerErrorBoxes();
    QTimer::singleShot(0, [&] {
        ShowActive(form);
        actions(form);
        form.Close();
    });
    return application.Run();
}
