// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs Action on the next modal window that opens above Below (null: above none), from inside
// its modal loop. The driver polls because the modal loop starts inside the call under test.
class TModalDriver : public QObject {
public:
    using TAction = std::function<void(QWidget *Modal)>;

    explicit TModalDriver(TAction Action, QWidget *Below = nullptr)
        : FAction(std::move(Action)), FBelow(Below)
    {
        connect(&FTimer, &QTimer::timeout, this, &TModalDriver::Poll);
        FTimer.start(5);
    }

    [[nodiscard]] bool Ran() const noexcept { return FRan; }

private:
    void Poll()
    {
        QWidget *Modal = QApplication::activeModalWidget();
        // Keys typed before the window is active would reach the window below.
        if (Modal == nullptr || Modal == FBelow || QApplication::activeWindow() != Modal)
            return;
        FTimer.stop();
        FRan = true;
        FAction(Modal);
    }

    TAction FAction;
    QWidget *FBelow;
    QTimer FTimer;
    bool FRan = false;
};
