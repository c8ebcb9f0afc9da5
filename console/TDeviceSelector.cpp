#include "console/TDeviceSelector.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

TDeviceSelector::TDeviceSelector(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // A fixed dialog frame: title, system menu and close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(363, 301);
    applyPixelFonts();
}

// Designer stores font sizes in points, but the form is laid out in pixels: the character
// heights are set here so that the texts keep their size whatever the screen's dots per inch.
void TDeviceSelector::applyPixelFonts() {
    struct PixelFont {
        QWidget* widget;
        int pixelSize;
    };
    // The dialog first, so that the labels override the size they would inherit.
    const PixelFont fonts[] = {
        {this, 11},
        {Label1, 16},
        {Label2, 16},
        {Label3, 16},
    };
    for (const PixelFont& entry : fonts) {
        QFont font = entry.widget->font();
        font.setPixelSize(entry.pixelSize);
        entry.widget->setFont(font);
    }
}

void TDeviceSelector::setVisible(bool visible) {
    if (visible && !placedOnce_) {
        // QDialog would centre over its parent window; this dialog belongs in the middle of
        // the screen's work area. The explicit move also marks the position as chosen, so Qt
        // leaves it alone on later showings and the dialog comes back where it was closed.
        centreOnScreen();
        placedOnce_ = true;
    }
    QDialog::setVisible(visible);
}

void TDeviceSelector::centreOnScreen() {
    QScreen* target = screen();
    if (target == nullptr) target = QGuiApplication::primaryScreen();
    if (target == nullptr) return;
    const QRect workArea = target->availableGeometry();
    // It is the whole window, frame included, that goes in the middle. With the native window
    // created the platform can tell the frame's size; a window manager that decorates only
    // after mapping reports no frame yet, and then the client area is the best estimate.
    winId();
    const QMargins frameMargins =
        windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QSize frame = size().grownBy(frameMargins);
    const QPoint frameTopLeft(workArea.x() + (workArea.width() - frame.width()) / 2,
                              workArea.y() + (workArea.height() - frame.height()) / 2);
    move(frameTopLeft);
}
