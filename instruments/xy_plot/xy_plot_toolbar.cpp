/*
 * Builds a row of flat tool buttons, one per XYPlotButton value in enum order, each turning its
 * clicks into the triggered signal with its own identity. Whether each button is shown is kept in
 * shown_, and every change to it goes through relayout, which packs the shown buttons from the
 * left and sizes the widget to fit. Two switch tables give each value its tooltip and its object
 * name; the enum's value is the index into both arrays.
 */
#include "instruments/xy_plot/xy_plot_toolbar.h"

#include <QToolButton>

#include "instruments/xy_plot/xy_plot_icons.h"

namespace {

// Relies on the enumerators counting up from 0 without gaps, as many as kButtonCount.
constexpr int indexOf(XYPlotButton b) {
    return static_cast<int>(b);
}

// The keys are those a focused chart takes (see XYPlot's key actions).
const char* toolTipOf(XYPlotButton b) {
    // Source strings only, marked for translation; the constructor passes them to tr in the
    // XYPlotToolbar context.
    switch (b) {
        case XYPlotButton::Resume:
            return QT_TRANSLATE_NOOP("XYPlotToolbar", "Resume: show the latest data (P)");
        case XYPlotButton::Pause:
            return QT_TRANSLATE_NOOP("XYPlotToolbar", "Pause: freeze the picture (P)");
        case XYPlotButton::ZoomOut:
            return QT_TRANSLATE_NOOP("XYPlotToolbar",
                                     "Zoom out: back through your zooms (-); full view (0)");
        case XYPlotButton::ZoomIn:
            return QT_TRANSLATE_NOOP("XYPlotToolbar",
                                     "Zoom in (+); Ctrl + wheel: about the pointer");
        case XYPlotButton::ZoomBox:
            return QT_TRANSLATE_NOOP("XYPlotToolbar", "Zoom box: drag a rectangle");
        case XYPlotButton::Cursor:
            return QT_TRANSLATE_NOOP("XYPlotToolbar",
                                     "Data cursor (C): reads the computed points; Left and Right "
                                     "move it from point to point");
        case XYPlotButton::Edit:
            return QT_TRANSLATE_NOOP("XYPlotToolbar", "Edit the chart");
        case XYPlotButton::Copy:
            return QT_TRANSLATE_NOOP("XYPlotToolbar", "Copy the picture (Ctrl+C)");
        case XYPlotButton::Save:
            return QT_TRANSLATE_NOOP("XYPlotToolbar", "Save as PNG, SVG or CSV (Ctrl+S)");
    }
    // Reached only for a value outside the enumerators, all of which the switch covers.
    return "";
}

// Names for finding the buttons from outside (tests, style sheets).
const char* objectNameOf(XYPlotButton b) {
    switch (b) {
        case XYPlotButton::Resume:
            return "resumeButton";
        case XYPlotButton::Pause:
            return "pauseButton";
        case XYPlotButton::ZoomOut:
            return "zoomOutButton";
        case XYPlotButton::ZoomIn:
            return "zoomInButton";
        case XYPlotButton::ZoomBox:
            return "zoomBoxButton";
        case XYPlotButton::Cursor:
            return "cursorButton";
        case XYPlotButton::Edit:
            return "editButton";
        case XYPlotButton::Copy:
            return "copyButton";
        case XYPlotButton::Save:
            return "saveButton";
    }
    return "";
}

}  // namespace

XYPlotToolbar::XYPlotToolbar(QWidget* parent) : QWidget(parent) {
    // Lets the chart show through between the buttons.
    setAttribute(Qt::WA_TranslucentBackground);
    for (int i = 0; i < kButtonCount; ++i) {
        const auto which = static_cast<XYPlotButton>(i);
        auto* b = new QToolButton(this);
        b->setAutoRaise(true);
        // A click does not move keyboard focus away from whatever holds it.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(xyPlotIcon(which));
        b->setIconSize(QSize(14, 14));
        b->setFixedSize(kButtonSize, kButtonSize);
        b->setToolTip(tr(toolTipOf(which)));
        // Only ZoomBox and Cursor latch; their clicked carries the new checked state, the other
        // buttons' always false.
        b->setCheckable(which == XYPlotButton::ZoomBox || which == XYPlotButton::Cursor);
        b->setObjectName(QString::fromLatin1(objectNameOf(which)));
        // Flat on the dark chart; a faint plate shows under the mouse and when latched.
        b->setStyleSheet(QStringLiteral(
            "QToolButton { border: 1px solid transparent; border-radius: 2px; background: "
            "transparent; padding: 1px; }"
            "QToolButton:hover { border-color: #707078; background: #3a3a42; }"
            "QToolButton:pressed, QToolButton:checked { border-color: #9090a0; background: "
            "#50505c; }"));
        // which is captured by value, so each lambda reports its own button.
        connect(b, &QToolButton::clicked, this,
                [this, which](bool checked) { emit triggered(which, checked); });
        buttons_[static_cast<std::size_t>(i)] = b;
        // Every button starts shown.
        shown_[static_cast<std::size_t>(i)] = true;
    }
    relayout();
}

QToolButton* XYPlotToolbar::button(XYPlotButton b) const {
    return buttons_[static_cast<std::size_t>(indexOf(b))];
}

bool XYPlotToolbar::buttonShown(XYPlotButton b) const {
    return shown_[static_cast<std::size_t>(indexOf(b))];
}

// Repacks at once, so a hidden button leaves no hole in the row.
void XYPlotToolbar::setButtonShown(XYPlotButton b, bool show) {
    shown_[static_cast<std::size_t>(indexOf(b))] = show;
    relayout();
}

bool XYPlotToolbar::anyButtonShown() const {
    for (bool s : shown_) {
        if (s) return true;
    }
    return false;
}

// Changing the state from code does not emit clicked, so triggered is not sent.
void XYPlotToolbar::setChecked(XYPlotButton b, bool checked) {
    button(b)->setChecked(checked);
}

void XYPlotToolbar::setEnabled(XYPlotButton b, bool enabled) {
    button(b)->setEnabled(enabled);
}

void XYPlotToolbar::relayout() {
    // Each shown button advances x by its 18 pixels plus 1; with all nine shown, 9 × 19 plus three
    // gaps of 4 makes the row 183 wide.
    int x = 0;
    for (int i = 0; i < kButtonCount; ++i) {
        QToolButton* b = buttons_[static_cast<std::size_t>(i)];
        const bool show = shown_[static_cast<std::size_t>(i)];
        b->setVisible(show);
        if (!show) continue;
        b->move(x, 0);
        x += kButtonSize + 1;
        // A little gap between the groups: run, zoom, cursor and edit, export.
        const auto which = static_cast<XYPlotButton>(i);
        // The gap follows these buttons only when they themselves are shown, since a hidden one
        // was skipped above.
        if (which == XYPlotButton::Pause || which == XYPlotButton::ZoomBox ||
            which == XYPlotButton::Edit) {
            x += 4;
        }
    }
    // At least 1 pixel wide, so a toolbar with every button hidden is 1 by 18.
    setFixedSize(std::max(x, 1), kButtonSize);
}
