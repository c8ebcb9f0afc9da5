#pragma once

#include <QObject>
#include <initializer_list>
#include <vector>

class QEventLoop;
class XYPlot;

// Waits, running the event loop, until each of the given charts has handed its pending points
// to the screen (XYPlot::flushed) at least once since the watch was made. Make the watch before
// the cycle whose points you wait for.
class ChartFlushWatch : public QObject {
    Q_OBJECT

public:
    explicit ChartFlushWatch(std::initializer_list<XYPlot*> plots);

    // False if the charts did not all flush within timeoutMs.
    bool wait(int timeoutMs);
    bool allFlushed() const;

private:
    std::vector<bool> flushed_;
    QEventLoop* loop_ = nullptr;
};
