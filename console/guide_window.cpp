#include "console/guide_window.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "console/console_translations.h"

namespace {

// The page in the console's language; its pictures lie beside it.
QUrl guidePage() {
    const bool english = installedConsoleLanguage() == ConsoleOptions::Language::English;
    return QUrl(english ? QStringLiteral("qrc:/guide/en/index.html")
                        : QStringLiteral("qrc:/guide/fr/index.html"));
}

// Wide enough for the pictures (644 pixels) beside the scroll bar, short enough for a
// 1024 x 768 screen with its title bar and panel.
constexpr QSize kPreferredSize(720, 660);

}  // namespace

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The pages live in this static library; the call keeps the linker from dropping them.
    Q_INIT_RESOURCE(guide);
    setWindowTitle(tr("Guide"));

    back_ = new QToolButton(this);
    back_->setObjectName(QStringLiteral("backButton"));
    back_->setText(tr("Retour"));
    back_->setToolTip(tr("Revenir à l'endroit précédent du guide (Alt+Gauche)"));
    back_->setEnabled(false);
    contents_ = new QToolButton(this);
    contents_->setObjectName(QStringLiteral("contentsButton"));
    contents_->setText(tr("Sommaire"));
    contents_->setToolTip(tr("Revenir au début du guide (Alt+Haut)"));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("guideBrowser"));
    // Every link goes through follow(): a lesson link must not be loaded as a page.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &GuideWindow::follow);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(contents_, &QToolButton::clicked, browser_, &QTextBrowser::home);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(contents_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    setFocusProxy(browser_);

    browser_->setSource(guidePage());
    resize(kPreferredSize.boundedTo(screen()->availableGeometry().size() * 0.9));
}

void GuideWindow::follow(const QUrl& link) {
    const QUrl target = link.isRelative() ? browser_->source().resolved(link) : link;
    const QString scheme = target.scheme();
    if (scheme == QLatin1String("lesson")) {
        emit lessonAsked(target.path());
    } else if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
               scheme == QLatin1String("mailto")) {
        QDesktopServices::openUrl(target);
    } else if (scheme == QLatin1String("qrc")) {
        browser_->setSource(target);
    }
}
