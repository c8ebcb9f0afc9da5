#include "console/guide_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    layout->addWidget(browser_);
}
