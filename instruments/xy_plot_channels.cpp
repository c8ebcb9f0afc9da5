/*
 * Keeps each channel paired with the line series that draws it. setChannelCount creates and
 * destroys the pairs at the back of channels_, attaches each series to both axes, and wires the
 * channel's signals. New points mark the pair dirty and schedule a flush; appearance changes
 * reapply the series' look.
 */
#include "xy_plot.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "xy_plot_axis.h"
#include "xy_plot_style.h"
#include "xy_plot_trace.h"

// Delegates to the const overload so the range check and its message live in one place.
XYPlotChannel& XYPlot::channel(int index) {
    return const_cast<XYPlotChannel&>(std::as_const(*this).channel(index));
}

const XYPlotChannel& XYPlot::channel(int index) const {
    // With three channels, index 5 reads "channel 5 outside 0..2 (3 channels)"; with none, the
    // range reads 0..-1.
    if (index < 0 || index >= channelCount()) {
        throw std::out_of_range("XYPlot " + titleText().toStdString() + ": channel " +
                                std::to_string(index) + " outside 0.." +
                                std::to_string(channelCount() - 1) + " (" +
                                std::to_string(channelCount()) + " channels)");
    }
    return *channels_[static_cast<std::size_t>(index)]->channel;
}

void XYPlot::setChannelCount(int count) {
    // A negative count is treated as zero, removing every channel.
    count = std::max(count, 0);
    while (channelCount() > count) {
        chart_->removeSeries(channels_.back()->series);
        // removeSeries leaves the series to the caller, so it is deleted here; popping the Trace
        // then destroys the channel.
        delete channels_.back()->series;
        channels_.pop_back();
    }
    while (channelCount() < count) {
        const int index = channelCount();
        auto trace = std::make_unique<Trace>();
        trace->channel =
            std::make_unique<XYPlotChannel>(QStringLiteral("Channel %1").arg(index + 1));
        trace->series = new QLineSeries;
        chart_->addSeries(trace->series);
        trace->series->attachAxis(xAxis_->axis());
        trace->series->attachAxis(yAxis_->axis());
        // Each Trace lives behind a unique_ptr, so this address stays valid when channels_
        // reallocates.
        Trace* raw = trace.get();
        connect(raw->channel.get(), &XYPlotChannel::pointsChanged, this, [this, raw] {
            raw->dirty = true;
            scheduleFlush();
        });
        connect(raw->channel.get(), &XYPlotChannel::appearanceChanged, this,
                [this, index] { applyChannelLook(index); });
        channels_.push_back(std::move(trace));
        // Called after the push because applyChannelLook reads the Trace through channels_.
        applyChannelLook(index);
    }
    refreshDecorations();
}

void XYPlot::applyChannelLook(int index) {
    Trace& t = *channels_[static_cast<std::size_t>(index)];
    t.series->setName(t.channel->title());
    t.series->setPen(cosmeticPen(t.channel->color()));
    // The axes are refitted only when visibility changes, since dataBounds skips hidden series.
    if (t.series->isVisible() != t.channel->isVisible()) {
        t.series->setVisible(t.channel->isVisible());
        fitAxes();
    }
    refreshDecorations();
}

int XYPlot::displayedCount(int index) const {
    // Called only for its out_of_range throw; the reference it returns is not used.
    channel(index);  // for the range check
    return static_cast<int>(channels_[static_cast<std::size_t>(index)]->series->count());
}
