#pragma once

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QStringList>
#include <cmath>

// A scale an operator can read: at least two graduations inside the axis range, each label a
// number naming its own graduation (within half a step), all different, rising along the axis.
inline ::testing::AssertionResult isLegibleScale(QCategoryAxis& axis) {
    const QStringList labels = axis.categoriesLabels();
    if (labels.size() < 2) {
        return ::testing::AssertionFailure()
               << labels.size() << " graduation(s) on " << axis.min() << " .. " << axis.max();
    }
    const double step = axis.endValue(labels[1]) - axis.endValue(labels[0]);
    double previous = -INFINITY;
    for (const QString& label : labels) {
        bool ok = false;
        const double read = label.toDouble(&ok);
        const double at = axis.endValue(label);
        if (!ok) return ::testing::AssertionFailure() << "label '" << label.toStdString() << "'";
        if (!(read > previous)) {
            return ::testing::AssertionFailure()
                   << "label " << label.toStdString() << " does not rise after " << previous;
        }
        if (!(std::abs(read - at) <= step / 2)) {
            return ::testing::AssertionFailure()
                   << "label " << label.toStdString() << " stands at " << at;
        }
        // A graduation on a bound may stray from it by rounding, not by a visible amount.
        const double stray = step * 1e-3;
        if (at < axis.min() - stray || at > axis.max() + stray) {
            return ::testing::AssertionFailure()
                   << "graduation " << at << " outside " << axis.min() << " .. " << axis.max();
        }
        previous = read;
    }
    return ::testing::AssertionSuccess();
}
