/*
 * Gives the instrument widgets accessible interfaces that assistive technology can query. The
 * factory instrumentAccessible checks which instrument an object is and wraps it in a matching
 * interface. It returns nullptr for every other object. The knob and lamp interfaces also take the
 * value-interface role. They read the widget on each query, so the answers always follow the
 * widget's current state. installInstrumentAccessibility registers the factory one time only.
 */
#include "instruments/instrument_accessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QStringList>
#include <algorithm>

#include "instruments/knob.h"
#include "instruments/led_matrix.h"
#include "instruments/switch_rocker.h"
#include "instruments/xy_plot/xy_plot.h"
#include "instruments/xy_plot/xy_plot_view.h"

namespace {

class KnobAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit KnobAccessible(Knob* knob) : QAccessibleWidget(knob, QAccessible::Slider) {}

    // The value interface comes back as this object cast to that base, which sets the pointer for
    // multiple inheritance. Every other interface type goes to the widget base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            // The value text uses the readout's decimals, so a screen reader reads the same digits
            // as the dial: position 56.5 at precision 1 gives "56.5".
            return QString::number(knob()->position(), 'f', knob()->readoutPrecision());
        }
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return knob()->position(); }
    // As the operator's turn would: clamped, and a change is signalled.
    void setCurrentValue(const QVariant& value) override { knob()->setPosition(value.toDouble()); }
    QVariant maximumValue() const override { return knob()->positionMax(); }
    QVariant minimumValue() const override { return knob()->positionMin(); }
    // The arrow-key step also serves as the smallest step, since keys, drags and wheel steps all
    // snap to that grid.
    QVariant minimumStepSize() const override { return knob()->keyArrowStepSize(); }

private:
    // The static cast holds because the factory builds this interface only around a Knob.
    Knob* knob() const { return static_cast<Knob*>(widget()); }
};

class SwitchAccessible : public QAccessibleWidget {
public:
    explicit SwitchAccessible(SwitchRocker* rocker)
        : QAccessibleWidget(rocker, QAccessible::Button) {
        // Lists the rocker's changed() signal as the signal that controls this button.
        addControllingSignal(QStringLiteral("changed()"));
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // Checkable plus checked lets the rocker read as an on/off toggle, not a plain button.
        s.checked = rocker()->isActive();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // A toggle and a press both flip the rocker once. Any other action goes to the base.
        if (action == toggleAction() || action == pressAction()) {
            rocker()->toggle();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    SwitchRocker* rocker() const { return static_cast<SwitchRocker*>(widget()); }
};

// Screen readers on Linux read and announce values only through the value interface: its value
// is the first lit lamp, counted row by row (on the console's rows, the lit sector).
class LampsAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit LampsAccessible(LedMatrix* lamps) : QAccessibleWidget(lamps, QAccessible::Indicator) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override {
        const LedMatrix& m = matrix();
        // Lamps are counted row by row. On 2 rows of 16, row 1 column 3 is lamp 19. With no lamp
        // lit, the result is an empty QVariant.
        for (int i = 0; i < m.rowCount() * m.colCount(); ++i) {
            if (m.indicatorActive(i / m.colCount(), i % m.colCount())) return i;
        }
        return {};
    }
    // Lamps are lit by their owner, not by the operator.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override {
        // The floor of 0 keeps an empty matrix at 0 rather than -1.
        return std::max(0, matrix().rowCount() * matrix().colCount() - 1);
    }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    // The lit lamps, by column on a single row and as row.column otherwise.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Value) return QAccessibleWidget::text(t);
        const LedMatrix& m = matrix();
        QStringList lit;
        for (int row = 0; row < m.rowCount(); ++row) {
            for (int col = 0; col < m.colCount(); ++col) {
                if (!m.indicatorActive(row, col)) continue;
                // On one row, column 3 reads "3". On several rows it reads "1.3".
                lit << (m.rowCount() == 1 ? QString::number(col)
                                          : QStringLiteral("%1.%2").arg(row).arg(col));
            }
        }
        return lit.isEmpty() ? LedMatrix::tr("none") : lit.join(QStringLiteral(", "));
    }

private:
    const LedMatrix& matrix() const { return *static_cast<LedMatrix*>(widget()); }
};

// The chart and the view inside it that takes the focus: both speak with the chart's name, so
// that what a screen reader announces on focus is the chart, not an anonymous drawing surface.
class ChartAccessible : public QAccessibleWidget {
public:
    ChartAccessible(QWidget* widget, XYPlot* plot)
        : QAccessibleWidget(widget, QAccessible::Chart), plot_(plot) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // A non-empty accessibleName wins. Otherwise the chart's title names it.
            if (!plot_->accessibleName().isEmpty()) return plot_->accessibleName();
            return plot_->titleText();
        }
        if (t == QAccessible::Description) return plot_->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

private:
    XYPlot* plot_;
};

// The class name is ignored. An XYPlotView gets a chart interface only when its parent is an
// XYPlot, and that parent supplies the name.
QAccessibleInterface* instrumentAccessible(const QString&, QObject* object) {
    if (auto* knob = qobject_cast<Knob*>(object)) return new KnobAccessible(knob);
    if (auto* rocker = qobject_cast<SwitchRocker*>(object)) return new SwitchAccessible(rocker);
    if (auto* lamps = qobject_cast<LedMatrix*>(object)) return new LampsAccessible(lamps);
    if (auto* plot = qobject_cast<XYPlot*>(object)) return new ChartAccessible(plot, plot);
    if (auto* view = qobject_cast<XYPlotView*>(object)) {
        if (auto* plot = qobject_cast<XYPlot*>(view->parentWidget())) {
            return new ChartAccessible(view, plot);
        }
    }
    return nullptr;
}

}  // namespace

void installInstrumentAccessibility() {
    // A function-local static is set up only once, so repeat calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(instrumentAccessible);
        return true;
    }();
    (void)installed;
}
