#pragma once
#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout without a session manager, a closed terminal, Ctrl+C)
// delivered through the event loop: the handler only writes the signal's number into a pipe,
// whose reading end the loop watches. A signal ignored when it is made (SIGHUP under nohup) stays
// ignored. One at a time in the process; its end puts back the actions that were there before.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPipe();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    // For each signal handled, in the order of the handled list: whether our handler took it, and
    // the action it replaced.
    std::array<bool, 3> installed_{};
    std::array<struct sigaction, 3> before_{};
};
