#pragma once
#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout without a session manager, a closed terminal, Ctrl+C)
// delivered through the event loop: the handler only writes the signal's number into a pipe,
// whose reading end the loop watches. One at a time in the process; its end restores the default
// actions.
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
};
