/*
 * Builds the chart's edit dialog from a settings value and reads the edited settings back. The
 * constructor keeps the given settings as initial_ and fills a title field, a tracking check box,
 * four range spin boxes that always use a decimal point, and a checkable list of channels with
 * colour swatches. It also records what each range box shows after rounding. settings() starts
 * from initial_ and overwrites only what the fields hold, giving back the exact initial bound for
 * any range field left as shown. accept() asks rangeProblem() and keeps the dialog open with a red
 * message while a fixed range has its minimum not below its maximum.
 */
#include "instruments/xy_plot/xy_plot_edit_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "instruments/xy_plot/xy_plot_text.h"

namespace {

// Enough decimals to show three digits below the axis' span, so that a deep zoom reads back
// as itself; never fewer than four.
int decimalsFor(double min, double max) {
    // The span is taken as an absolute value, so a reversed range is measured like an ordinary
    // one.
    const double span = std::abs(max - min);
    // A zero, NaN or infinite span has no logarithm to go by, so the floor of four decimals
    // applies.
    if (!(span > 0.0) || !std::isfinite(span)) return 4;
    // For example, a span of 0.002 has log10 of about -2.7, which floors to -3 and gives 3 - (-3)
    // = 6 decimals. A span of 1000 gives 0, which the clamp raises to 4.
    return std::clamp(3 - static_cast<int>(std::floor(std::log10(span))), 4, 15);
}

// The box is created without a parent; the layout that later takes it becomes its owner.
QDoubleSpinBox* rangeBox(const char* name, double value, int decimals) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    // The point, as on the axes and in the readouts, whatever the system's language: a French
    // desktop would otherwise show "-7,0000" here and read a typed "-5.5" as -55.
    QLocale point = QLocale::c();
    // Without group separators, 10000 shows as "10000", and a typed "1,000" is refused rather than
    // read.
    point.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    box->setLocale(point);
    box->setRange(-1e12, 1e12);
    box->setDecimals(decimals);
    // The range and decimals are set before the value. Otherwise the value would be clamped to the
    // spin box's default range and rounded to its default two decimals.
    box->setValue(value);
    return box;
}

}  // namespace

XYPlotEditDialog::XYPlotEditDialog(const XYPlotSettings& settings, QWidget* parent)
    : QDialog(parent), initial_(settings) {
    setWindowTitle(tr("Edit chart"));

    title_ = new QLineEdit(settings.title);
    // The chart would cut a longer title anyway; the field says so before the operator types it.
    title_->setMaxLength(static_cast<int>(kXYPlotTextLimit));
    auto* titleLimit = new QLabel(tr("%1 characters at most").arg(kXYPlotTextLimit));
    titleLimit->setObjectName(QStringLiteral("titleLimit"));
    titleLimit->setForegroundRole(QPalette::PlaceholderText);
    title_->setAccessibleDescription(titleLimit->text());
    tracking_ = new QCheckBox(tr("Axes follow the data"));
    tracking_->setChecked(settings.tracking);
    const int xDecimals = decimalsFor(settings.xMin, settings.xMax);
    const int yDecimals = decimalsFor(settings.yMin, settings.yMax);
    xMin_ = rangeBox("xMin", settings.xMin, xDecimals);
    xMax_ = rangeBox("xMax", settings.xMax, xDecimals);
    yMin_ = rangeBox("yMin", settings.yMin, yDecimals);
    yMax_ = rangeBox("yMax", settings.yMax, yDecimals);
    // These are the values after rounding to the box's decimals; for example, 0.123456789 with 4
    // decimals reads back as 0.1235. settings() compares the current values against them.
    shownXMin_ = xMin_->value();
    shownXMax_ = xMax_->value();
    shownYMin_ = yMin_->value();
    shownYMax_ = yMax_->value();

    auto* axes = new QGroupBox(tr("Axes"));
    auto* axesForm = new QFormLayout(axes);
    axesForm->addRow(tracking_);
    auto pair = [](QDoubleSpinBox* a, QDoubleSpinBox* b) {
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(b);
        return row;
    };
    axesForm->addRow(tr("X min, max"), pair(xMin_, xMax_));
    axesForm->addRow(tr("Y min, max"), pair(yMin_, yMax_));
    rangeError_ = new QLabel;
    rangeError_->setObjectName(QStringLiteral("rangeError"));
    rangeError_->setWordWrap(true);
    QPalette warning = rangeError_->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    rangeError_->setPalette(warning);
    rangeError_->hide();
    axesForm->addRow(rangeError_);
    // rangeProblem() ignores the ranges while tracking, so turning tracking on also clears any
    // message left from an earlier OK.
    auto enableRanges = [this](bool tracking) {
        for (QDoubleSpinBox* b : {xMin_, xMax_, yMin_, yMax_})
            b->setEnabled(!tracking);
        rangeError_->hide();
    };
    connect(tracking_, &QCheckBox::toggled, this, enableRanges);
    // toggled fires only on a change, so the starting state is applied here once.
    enableRanges(settings.tracking);
    // The message goes as soon as the operator mends a field.
    for (QDoubleSpinBox* b : {xMin_, xMax_, yMin_, yMax_})
        connect(b, &QDoubleSpinBox::valueChanged, rangeError_, &QWidget::hide);

    channels_ = new QListWidget;
    for (const XYPlotSettings::Channel& c : settings.channels) {
        QPixmap swatch(12, 12);
        swatch.fill(c.color);
        // Rows are added in the order of settings.channels, so settings() can map row i back to
        // channel i.
        auto* item = new QListWidgetItem(QIcon(swatch), c.title, channels_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(c.visible ? Qt::Checked : Qt::Unchecked);
    }
    auto* channelBox = new QGroupBox(tr("Channels shown"));
    auto* channelLayout = new QVBoxLayout(channelBox);
    channelLayout->addWidget(channels_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Title"), title_);
    form->addRow(QString(), titleLimit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(axes);
    layout->addWidget(channelBox);
    layout->addWidget(buttons);
}

XYPlotSettings XYPlotEditDialog::settings() const {
    // Starting from the initial copy carries channel titles and colours, and anything else not
    // shown here, through unchanged.
    XYPlotSettings s = initial_;
    s.title = title_->text();
    s.tracking = tracking_->isChecked();
    const auto typedOr = [](const QDoubleSpinBox* box, double shown, double exact) {
        // For example, an initial xMin of 0.123456789 shows as 0.1235. If the box still holds
        // 0.1235, the exact 0.123456789 comes back; if the operator typed 0.2, 0.2 comes back.
        return box->value() == shown ? exact : box->value();
    };
    s.xMin = typedOr(xMin_, shownXMin_, initial_.xMin);
    s.xMax = typedOr(xMax_, shownXMax_, initial_.xMax);
    s.yMin = typedOr(yMin_, shownYMin_, initial_.yMin);
    s.yMax = typedOr(yMax_, shownYMax_, initial_.yMax);
    // Both counts bound the loop, so neither a longer list nor a longer channel vector can index
    // past the other.
    for (int i = 0; i < channels_->count() && i < static_cast<int>(s.channels.size()); ++i) {
        s.channels[static_cast<std::size_t>(i)].visible =
            channels_->item(i)->checkState() == Qt::Checked;
    }
    return s;
}

QString XYPlotEditDialog::rangeProblem() const {
    if (tracking_->isChecked()) return {};
    // Reading through settings() judges an untouched field by its exact value, not by its rounded
    // display.
    const XYPlotSettings s = settings();
    const auto number = [](double v) { return QString::number(v, 'g', 15); };
    // Written as "not less than" so that equal bounds are refused too; min 5 and max 5 gives "X
    // min (5) must be less than X max (5)."
    if (!(s.xMin < s.xMax)) {
        return tr("X min (%1) must be less than X max (%2).").arg(number(s.xMin), number(s.xMax));
    }
    if (!(s.yMin < s.yMax)) {
        return tr("Y min (%1) must be less than Y max (%2).").arg(number(s.yMin), number(s.yMax));
    }
    return {};
}

void XYPlotEditDialog::accept() {
    const QString problem = rangeProblem();
    // Returning without calling the base accept() keeps the dialog open, and exec() does not
    // return.
    if (!problem.isEmpty()) {
        rangeError_->setText(problem);
        rangeError_->show();
        return;
    }
    QDialog::accept();
}
