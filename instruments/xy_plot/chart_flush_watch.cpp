/*
 * Keeps one flag per plot, set by its flushed() signal and never cleared; wait runs a local event
 * loop until all are set or the timer ends it.
 */
#include "instruments/xy_plot/chart_flush_watch.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "instruments/xy_plot/xy_plot.h"

ChartFlushWatch::ChartFlushWatch(std::initializer_list<XYPlot*> plots)
    : flushed_(plots.size(), false) {
    std::size_t i = 0;
    for (XYPlot* plot : plots) {
        // Each connection captures its own plot's index.
        connect(plot, &XYPlot::flushed, this, [this, i] {
            flushed_[i] = true;
            if (loop_ != nullptr && allFlushed()) loop_->quit();
        });
        ++i;
    }
}

bool ChartFlushWatch::allFlushed() const {
    return std::all_of(flushed_.begin(), flushed_.end(), [](bool f) { return f; });
}

bool ChartFlushWatch::wait(int timeoutMs) {
    if (allFlushed()) return true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    // Published only while the loop runs, so a flush outside wait just sets its flag.
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
    return allFlushed();
}
