#include "console_look.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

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

void applyDesignLook(QApplication& application) {
    // A style sheet a desktop theme may give the application would restyle the controls.
    application.setStyleSheet(QString());
    QApplication::setStyle(new DesignStyle);
    QApplication::setPalette(designPalette());
}
