#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_view.h"

// A chart the size and shape of the console's beam chart, and what the tests do to it.

// Beam-pattern-like levels: a sinc lobe per channel, in dB, floored at -80.
inline double lobe(double x, double centre) {
    const double u = 3.14159265358979 * (x - centre) / 40.0;
    const double s = std::abs(u) < 1e-9 ? 1.0 : std::sin(u) / u;
    return std::max(-80.0, 20.0 * std::log10(std::max(std::abs(s), 1e-12)));
}

// One cycle as the console sends it: clear and refill every channel with a lobe per beam.
inline void fillBeams(XYPlot& plot, double shift = 0.0) {
    for (int k = 0; k < 16; ++k) {
        plot.channel(k).clear();
        for (int i = 0; i < 32; ++i) {
            const double x = i * 16.0;
            plot.channel(k).addXY(x, lobe(x, 15.5 + 31.0 * k + shift));
        }
    }
}

class XYPlotTest : public ::testing::Test {
protected:
    XYPlotTest() {
        plot.resize(449, 394);
        plot.setChannelCount(16);
        plot.setXMin(0);
        plot.setXSpan(512);
        plot.setYMin(-60);
        plot.setYSpan(60);
        plot.show();
    }

    void fillBeams(double shift = 0.0) { ::fillBeams(plot, shift); }

    // Lets the deferred flush run; fails the test if it never comes.
    void waitForFlush(QSignalSpy& spy, int expected) {
        if (spy.count() < expected) spy.wait(2000);
        ASSERT_EQ(spy.count(), expected);
    }

    QToolButton* button(const char* name) { return plot.findChild<QToolButton*>(name); }

    // Chooses the toolbar's zoom box and drags it with the mouse between two values.
    void dragZoomBox(QPointF from, QPointF to) {
        QTest::mouseClick(button("zoomBoxButton"), Qt::LeftButton);
        auto& view = *static_cast<XYPlotView*>(plot.chartView());
        QWidget* surface = view.viewport();
        const QPoint a = view.toView(from).toPoint();
        const QPoint b = view.toView(to).toPoint();
        QTest::mousePress(surface, Qt::LeftButton, {}, a);
        QMouseEvent move(QEvent::MouseMove, b, surface->mapToGlobal(b), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, b);
    }

    XYPlot plot;
    QSignalSpy flushed{&plot, &XYPlot::flushed};
};

// The legend's row for a channel, found as a click would: a point where the legend says it is.
inline QPoint legendRowOf(XYPlotView& view, int entry) {
    const QRectF legend = view.legendRect();
    for (int y = 0; y < legend.height(); ++y) {
        const QPointF at(legend.left() + 20, legend.top() + y);
        if (view.legend().entryAt(at - legend.topLeft(), legend.size()) == entry) {
            return at.toPoint() + QPoint(0, 3);
        }
    }
    ADD_FAILURE() << "no row for entry " << entry;
    return {};
}

// A turn of the wheel over the plot, as a mouse sends it: 120 per notch.
inline void turnWheel(QWidget* surface, QPoint at, int angle, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &wheel);
}

// The edit dialog's tracking box, OK button and range fields, worked by hand.
struct EditDialogHand {
    QDialog* dialog;

    void untrack() const {
        auto* tracking = dialog->findChild<QCheckBox*>();
        QTest::mouseClick(tracking, Qt::LeftButton, {}, QPoint(8, tracking->height() / 2));
    }
    QDoubleSpinBox* field(const char* name) const {
        return dialog->findChild<QDoubleSpinBox*>(name);
    }
    void type(const char* name, const char* text) const {
        QDoubleSpinBox* box = field(name);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    void ok() const {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }
    // The field labelled "Title".
    QLineEdit* title() const {
        for (auto* label : dialog->findChildren<QLabel*>()) {
            if (label->text() == "Title") return qobject_cast<QLineEdit*>(label->buddy());
        }
        return nullptr;
    }
};

// The plot's SVG drawn on black at the view's size, to look for what it shows as in a PNG.
inline QImage svgDrawn(XYPlot& plot, XYPlotView& view) {
    QSvgRenderer svg(plot.svgPicture());
    EXPECT_TRUE(svg.isValid());
    QImage drawn(view.viewport()->size(), QImage::Format_ARGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    return drawn;
}

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Types a name into the save dialog's name field, in the given folder, as the operator would;
// gives the field, to press Return in.
inline QLineEdit* typeFileName(QFileDialog& dialog, const QString& folder, const QString& name) {
    dialog.setDirectory(folder);
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (field == nullptr) {
        ADD_FAILURE() << "the save dialog has no name field";
        return nullptr;
    }
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, name);
    return field;
}
