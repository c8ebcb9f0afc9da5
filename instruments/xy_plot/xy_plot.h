#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "instruments/xy_plot/xy_plot_axis.h"
#include "instruments/xy_plot/xy_plot_channel.h"
#include "instruments/xy_plot/xy_plot_marks.h"
#include "instruments/xy_plot/xy_plot_polar_grid.h"
#include "instruments/xy_plot/xy_plot_readout.h"
#include "instruments/xy_plot/xy_plot_theme.h"
#include "instruments/xy_plot/xy_plot_toolbar.h"
#include "instruments/xy_plot/xy_plot_top_scale.h"
#include "instruments/xy_plot/xy_plot_zoom.h"

class QAction;
class QChart;
class QChartView;
class QImage;
class QIODevice;
class XYPlotView;
// PNG, SVG, PDF or CSV (xy_plot_save_dialog.h).
enum class XYPlotFileFormat;

// An XY chart instrument over Qt Charts: channels by index, axes that follow the data, a legend,
// a data cursor and a toolbar inside the chart. Points are buffered and reach the chart once per
// event-loop pass (see flush()).
class XYPlot : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText)
    Q_PROPERTY(int channelCount READ channelCount WRITE setChannelCount)
    Q_PROPERTY(bool showResumeButton READ showResumeButton WRITE setShowResumeButton)
    Q_PROPERTY(bool showPauseButton READ showPauseButton WRITE setShowPauseButton)
    Q_PROPERTY(bool showZoomOutButton READ showZoomOutButton WRITE setShowZoomOutButton)
    Q_PROPERTY(bool showZoomInButton READ showZoomInButton WRITE setShowZoomInButton)
    Q_PROPERTY(bool showZoomBoxButton READ showZoomBoxButton WRITE setShowZoomBoxButton)
    Q_PROPERTY(bool showCursorButton READ showCursorButton WRITE setShowCursorButton)
    Q_PROPERTY(bool showEditButton READ showEditButton WRITE setShowEditButton)
    Q_PROPERTY(bool showCopyButton READ showCopyButton WRITE setShowCopyButton)
    Q_PROPERTY(bool showSaveButton READ showSaveButton WRITE setShowSaveButton)
    Q_PROPERTY(double xMin READ xMin WRITE setXMin)
    Q_PROPERTY(double xSpan READ xSpan WRITE setXSpan)
    Q_PROPERTY(double yMin READ yMin WRITE setYMin)
    Q_PROPERTY(double ySpan READ ySpan WRITE setYSpan)
    Q_PROPERTY(QString xAxisTitle READ xAxisTitle WRITE setXAxisTitle)
    Q_PROPERTY(QString yAxisTitle READ yAxisTitle WRITE setYAxisTitle)
    Q_PROPERTY(bool legendVisible READ legendVisible WRITE setLegendVisible)

public:
    using Button = XYPlotButton;

    explicit XYPlot(QWidget* parent = nullptr);
    ~XYPlot() override;

    QString titleText() const;
    // Cut to kXYPlotTextLimit (xy_plot_text.h), as the axes' and the channels' titles are.
    void setTitleText(const QString& text);

    // Throws std::out_of_range naming the index and the count.
    XYPlotChannel& channel(int index);
    const XYPlotChannel& channel(int index) const;
    int channelCount() const { return static_cast<int>(channels_.size()); }
    // New channels are "Channel 1", "Channel 2", ... in the default red.
    void setChannelCount(int count);

    bool showResumeButton() const { return buttonShown(Button::Resume); }
    void setShowResumeButton(bool show) { setButtonShown(Button::Resume, show); }
    bool showPauseButton() const { return buttonShown(Button::Pause); }
    void setShowPauseButton(bool show) { setButtonShown(Button::Pause, show); }
    bool showZoomOutButton() const { return buttonShown(Button::ZoomOut); }
    void setShowZoomOutButton(bool show) { setButtonShown(Button::ZoomOut, show); }
    bool showZoomInButton() const { return buttonShown(Button::ZoomIn); }
    void setShowZoomInButton(bool show) { setButtonShown(Button::ZoomIn, show); }
    bool showZoomBoxButton() const { return buttonShown(Button::ZoomBox); }
    void setShowZoomBoxButton(bool show) { setButtonShown(Button::ZoomBox, show); }
    bool showCursorButton() const { return buttonShown(Button::Cursor); }
    void setShowCursorButton(bool show) { setButtonShown(Button::Cursor, show); }
    bool showEditButton() const { return buttonShown(Button::Edit); }
    void setShowEditButton(bool show) { setButtonShown(Button::Edit, show); }
    bool showCopyButton() const { return buttonShown(Button::Copy); }
    void setShowCopyButton(bool show) { setButtonShown(Button::Copy, show); }
    bool showSaveButton() const { return buttonShown(Button::Save); }
    void setShowSaveButton(bool show) { setButtonShown(Button::Save, show); }
    bool buttonShown(Button button) const;
    void setButtonShown(Button button, bool show);

    // The ranges shown before the first point arrives.
    double xMin() const { return xMin_; }
    void setXMin(double min);
    double xSpan() const { return xSpan_; }
    void setXSpan(double span);
    double yMin() const { return yMin_; }
    void setYMin(double min);
    double ySpan() const { return ySpan_; }
    void setYSpan(double span);

    QString xAxisTitle() const;
    void setXAxisTitle(const QString& title);
    QString yAxisTitle() const;
    void setYAxisTitle(const QString& title);

    bool legendVisible() const { return legendVisible_; }
    void setLegendVisible(bool visible);

    // Lines, rays, levels and curves laid over the plot by the owner (xy_plot_marks.h); none at
    // first.
    const std::vector<XYPlotMarker>& markers() const;
    void setMarkers(std::vector<XYPlotMarker> markers);
    const std::vector<XYPlotRay>& rays() const;
    void setRays(std::vector<XYPlotRay> rays);
    const std::vector<XYPlotLevel>& levels() const;
    void setLevels(std::vector<XYPlotLevel> levels);
    const std::vector<XYPlotCurve>& curves() const;
    void setCurves(std::vector<XYPlotCurve> curves);
    // A second scale along the top, in the owner's units (xy_plot_top_scale.h); nullopt takes
    // it away and gives the plot its room back. None at first.
    void setTopScale(std::optional<XYPlotTopScaleUnits> units);
    bool hasTopScale() const;
    // Its graduations as shown now; empty without one.
    std::vector<XYPlotTopTick> topScaleTicks() const;

    // A polar graduation (xy_plot_polar_grid.h); while set, a unit across is as long on screen
    // as a unit up, at any size, zoom and in pictures, and the axes' own grid makes way for it.
    // nullopt gives the plot back as it was. None at first.
    void setPolarGrid(std::optional<XYPlotPolarGrid> grid);
    bool hasPolarGrid() const { return polarGrid_.has_value(); }
    // The look the chart is drawn in: dark at first, as on the instrument's panel. A picture in
    // another theme sets it for its drawing and sets this one back afterwards.
    XYPlotTheme theme() const { return theme_; }
    void setTheme(XYPlotTheme theme);

    // What the numbers mean, for the cursor, the hover tip and the CSV.
    const XYPlotReadout& readout() const { return readout_; }
    void setReadout(XYPlotReadout readout);

    QChartView* chartView();
    QChart* chart();

    // The ranges on screen now.
    double xAxisMin() const;
    double xAxisMax() const;
    double yAxisMin() const;
    double yAxisMax() const;

    // Points the chart's series hold (what is drawn), as opposed to the channel's own count.
    int displayedCount(int index) const;

    bool isPaused() const { return paused_; }
    // True while the operator's zoom holds the axes off tracking.
    bool isZoomed() const { return zoom_.isZoomed(); }
    bool isCursorActive() const { return cursorActive_; }
    double cursorX() const { return cursorX_; }
    // Moves the cursor to the drawn point of a shown channel whose abscissa lies nearest x within
    // the view, so that it reads computed values only; to x itself where there is none.
    void setCursorX(double x);
    // Moves the cursor to the nearest drawn point of a shown channel to its right (direction
    // > 0) or left, within the view; stays where it is when there is none.
    void stepCursor(int direction);

    // What is on screen as CSV (writeXYPlotCsv): the drawn points, frozen while paused, of the
    // shown channels.
    void writeCsv(QIODevice& device) const;
    // The chart as it is drawn, scale times as fine, without its controls: no toolbar, status
    // tag or focus mark; the cursor and its readout stay. In the theme asked for, whatever the
    // screen's: the chart on screen is left as it was.
    QImage picture(qreal scale = 1.0, XYPlotTheme theme = XYPlotTheme::Dark);
    // The same drawing stretched to exactly these pixels (for a picture of a given size: lay the
    // chart out at about that shape first, with resize()).
    QImage picture(const QSize& pixels, XYPlotTheme theme = XYPlotTheme::Dark);
    // The same as SVG, at the chart's size or stretched to the given one.
    QByteArray svgPicture(XYPlotTheme theme = XYPlotTheme::Dark);
    QByteArray svgPicture(const QSize& size, XYPlotTheme theme = XYPlotTheme::Dark);
    // The same as a one-page PDF, drawn in vectors: a page of the chart's size on screen (at 96
    // pixels an inch) or of the given one, in pixels.
    QByteArray pdfPicture(XYPlotTheme theme = XYPlotTheme::Dark);
    QByteArray pdfPicture(const QSize& size, XYPlotTheme theme = XYPlotTheme::Dark);
    // How many pixels a saved or copied picture has per pixel on screen.
    static constexpr qreal kPictureScale = 2.0;
    // The scale picture() is given for a copy or a save: twice the screen's own pixels, which
    // a zoomed console (--zoom) or a fine screen already has more of.
    qreal exportScale() const { return kPictureScale * devicePixelRatioF(); }

public slots:
    // Hands pending points to the chart now; normally done by the deferred flush.
    void flush();
    void pause();
    void resume();
    void zoomIn();
    void zoomOut();
    // Shows the given area in axis units and holds tracking off.
    void zoomTo(const QRectF& area);
    // Zooms by the toolbar's factor per step about a point in axis units, in for steps > 0;
    // the point stays where it is on screen.
    void zoomAbout(const QPointF& value, int steps);
    // Back to the full view with tracking on.
    void zoomReset();
    void setZoomBoxMode(bool on);
    void setCursorActive(bool active);
    void openEditDialog();
    void copyToClipboard();
    void saveWithDialog();
    // In the format the name's extension names (.png, .svg, .pdf, .csv). A name without one of
    // these, or a file that cannot be written, is reported in a warning box and gives false; an
    // old file of that name keeps its bytes.
    bool saveAs(const QString& fileName);
    // Without a box; *error says why it failed. The theme is the pictures' (CSV has none).
    bool saveFile(const QString& fileName, XYPlotFileFormat format, QString* error = nullptr,
                  XYPlotTheme theme = XYPlotTheme::Dark);

signals:
    // After pending points have been handed to the chart, or found to be the points it draws
    // already (then nothing is replaced, fitted or repainted).
    void flushed();
    void viewChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A channel and the series that draws it (declared in the .cpp).
    struct Trace;
    using View = XYPlotZoom::View;

    // Pictures, CSV and files are made apart (xy_plot_export.h), from the view and the drawn
    // points.
    friend class XYPlotExport;
    // What the series of a channel holds: the points drawn, frozen while paused.
    QList<QPointF> drawnPoints(int index) const;

    void scheduleFlush();
    // Has the chart lay itself out and the scene hand the views what changed, at once, so that
    // a flush is painted in one repaint.
    void settleChart();
    void applyChannelLook(int index);
    void fitAxes();
    void setView(const View& view);
    // Shows what a zoom step answered, if anything.
    void showZoomed(const std::optional<View>& view);
    void passRangeToView();
    // The view on the axes now.
    View shownView() const;
    // What the axes show when asked for a view: the view itself, or widened for equal scales.
    View viewShownFor(const View& view) const;
    // Takes one zoom step on the zoom's history and shows its view, unless it shows nothing new.
    void zoomBy(const std::function<std::optional<View>(XYPlotZoom&)>& step);
    // The view tracking would show now.
    View fullView() const;
    // With a polar graduation: from the origin out past the data's largest radius, with equal
    // scales.
    View polarFullView(const std::optional<View>& data) const;
    // The largest distance from the origin of the finite points of the visible channels.
    double largestRadius() const;
    // After a layout, the equal scales for the plot area it gave.
    void keepScalesEqual();
    void updateZoomInButton();
    // The extent of the finite points of the visible channels; none without such points.
    std::optional<View> dataBounds() const;
    void updateToolbarState();
    void onToolbar(Button button, bool checked);
    // The toolbar's actions on keys, for a focused chart: P, +, -, 0, C, Left, Right, Ctrl+C,
    // Ctrl+S. A key does what its button would, and nothing where the button is hidden.
    void addKeyActions();
    void refreshDecorations();
    QString statusText() const;
    QString xReadout(double x) const;
    QString yReadout(double y) const;
    // The hover tip for the drawn point nearest a place in the view, if one lies close.
    void showPointTip(const QPoint& viewPos);
    void toggleLegendEntry(int entry);

    std::vector<std::unique_ptr<Trace>> channels_;
    QChart* chart_ = nullptr;
    XYPlotView* view_ = nullptr;
    XYPlotToolbar* toolbar_ = nullptr;
    XYPlotAxis* xAxis_ = nullptr;
    XYPlotAxis* yAxis_ = nullptr;
    double xMin_ = 0.0, xSpan_ = 100.0, yMin_ = 0.0, ySpan_ = 100.0;
    bool legendVisible_ = true;
    XYPlotTheme theme_ = XYPlotTheme::Dark;
    bool flushScheduled_ = false;
    bool paused_ = false;
    bool cursorActive_ = false;
    double cursorX_ = 0.0;
    XYPlotReadout readout_;
    XYPlotZoom zoom_;
    XYPlotTopScale* topScale_ = nullptr;  // made on first use
    std::optional<XYPlotPolarGrid> polarGrid_;
    // The view last asked for, before the equal scales widened it: what a layout equalises
    // again while zoomed, and what taking the graduation away shows.
    View wanted_{{0.0, 1.0}, {0.0, 1.0}};
    // Layouts in a row that changed the ranges for equal scales: new ranges relabel the axes,
    // which can change the room their labels take and so the plot area again. Bounded, so that
    // two layouts that call for each other's ranges end instead of taking turns for ever.
    int equalisingLayouts_ = 0;
    bool inLayout_ = false;
    // Whether the axes drew their grid before the polar one took its place.
    bool xGridShown_ = true, yGridShown_ = true;
    // The channel behind each legend entry, in the legend's order.
    std::vector<int> legendChannels_;
    // Left and Right: live only while the cursor is on, so that they move nothing else.
    std::vector<QAction*> cursorStepKeys_;
};
