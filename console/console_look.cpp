#include "console/console_look.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>

namespace {

class DesignStyle : public QProxyStyle {
public:
    DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar || !(option->state & State_HasFocus)) return;
        // Two pixels of the selection colour round the whole bar: plain on the 17-pixel
        // sliders, whatever the thumb's position.
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2.0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

}  // namespace

QPalette designPalette() {
    // The colours of the desktop the design was drawn on: clBtnFace, clWindowText and their
    // relatives.
    const QColor buttonFace(0xF0, 0xF0, 0xF0);
    const QColor grayText(0x6D, 0x6D, 0x6D);
    QPalette palette;
    const auto both = [&palette](QPalette::ColorRole role, const QColor& color) {
        palette.setColor(QPalette::All, role, color);
    };
    both(QPalette::Window, buttonFace);
    both(QPalette::WindowText, Qt::black);
    both(QPalette::Base, Qt::white);
    both(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    both(QPalette::Text, Qt::black);
    both(QPalette::PlaceholderText, grayText);
    both(QPalette::Button, buttonFace);
    both(QPalette::ButtonText, Qt::black);
    both(QPalette::BrightText, Qt::white);
    both(QPalette::Light, Qt::white);
    both(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
    both(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    both(QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
    both(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    both(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    both(QPalette::HighlightedText, Qt::white);
    both(QPalette::Link, QColor(0x00, 0x66, 0xCC));
    both(QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
    both(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    both(QPalette::ToolTipText, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, grayText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, buttonFace);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xCC, 0xCC, 0xCC));
    return palette;
}

namespace {

// Besides the application's palette, a platform theme may give palettes of their own to these
// classes of widget (Qt asks it for each) and to tooltips; those would win over the
// application's.
const char* const kThemedClasses[] = {
    "QToolButton",      "QAbstractButton", "QCheckBox",
    "QRadioButton",     "QHeaderView",     "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",         "QLabel",
    "QGroupBox",        "QMenu",           "QMenuBar",
    "QTextEdit",        "QTextControl",    "QLineEdit",
};

void applyDesignPalettes() {
    const QPalette palette = designPalette();
    QApplication::setPalette(palette);
    for (const char* className : kThemedClasses)
        QApplication::setPalette(palette, className);
    QToolTip::setPalette(palette);
}

// A desktop that changes its theme while the console runs has Qt take the theme's palettes
// again, and then tells every window: the design's are put back right after.
class ThemeChangeGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                applyDesignPalettes();
            });
        }
        return false;
    }

private:
    bool pending_ = false;
};

}  // namespace

void applyDesignLook(QApplication& application) {
    // A style sheet would restyle the controls: the one a platform theme applies (qt6ct has a
    // page for them) and Qt's -stylesheet option alike.
    application.setStyleSheet(QString());
    QApplication::setStyle(new DesignStyle);
    applyDesignPalettes();
    static const auto guardName = QStringLiteral("designLookThemeGuard");
    if (application.findChild<ThemeChangeGuard*>(guardName) == nullptr) {
        auto* guard = new ThemeChangeGuard(&application);
        guard->setObjectName(guardName);
        application.installEventFilter(guard);
    }
}
