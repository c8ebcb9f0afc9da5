// The guide: in each language every link of its page leads somewhere, the two languages keep
// the same lessons and pictures, a lesson link asks for its lesson without leaving the page, a
// web address goes to the desktop, and F1 opens the window.
#include "console/guide_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <optional>
#include <string>

#include "console/console_translations.h"
#include "io/lesson.h"
#include "tests/support/form_fixture.h"

namespace {

using Language = ConsoleOptions::Language;

// One link of a page, where it stands in the document.
struct PageLink {
    QString href;
    int position = 0;  // the middle of its text
};

// What a page links to and names, in the order the page gives them.
struct PageContents {
    QList<PageLink> links;
    QStringList anchors;   // the names an internal link may lead to
    QStringList pictures;  // the images' sources as written

    QStringList hrefs(const QString& scheme) const {
        QStringList found;
        for (const PageLink& link : links) {
            if (QUrl(link.href).scheme() == scheme) found << link.href;
        }
        return found;
    }
};

PageContents contentsOf(const QTextDocument& document) {
    PageContents page;
    int linkEnd = -1;  // where the last link's last fragment ended
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            page.anchors << format.anchorNames();
            if (format.isImageFormat()) page.pictures << format.toImageFormat().name();
            const QString href = format.anchorHref();
            if (href.isEmpty()) continue;
            // A link split over several fragments (a bold word inside it) is one link.
            const bool sameLink = !page.links.isEmpty() && page.links.last().href == href &&
                                  linkEnd == fragment.position();
            if (!sameLink)
                page.links.push_back({href, fragment.position() + fragment.length() / 2});
            linkEnd = fragment.position() + fragment.length();
        }
    }
    return page;
}

// Each picture's file name, whatever page folder holds it.
QStringList fileNames(const QStringList& pictures) {
    QStringList names;
    for (const QString& picture : pictures)
        names << QUrl(picture).fileName();
    return names;
}

QString languageName(Language language) {
    return language == Language::English ? QStringLiteral("English") : QStringLiteral("French");
}

// The guide in one language, as the console makes it once that language is installed.
class GuideLanguage : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        installConsoleTranslations(*qApp, GetParam());
        guide.emplace(nullptr);
        guide->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*guide));
    }
    // The tests around these run in French, as the console does.
    void TearDown() override {
        guide.reset();
        installConsoleTranslations(*qApp, Language::French);
    }

    QTextBrowser& browser() { return *guide->browser(); }

    // The link Tab has put the keys on: the one its selection covers.
    QString focusedHref() {
        QTextCursor cursor = browser().textCursor();
        cursor.setPosition(cursor.selectionEnd());
        return cursor.charFormat().anchorHref();
    }

    // Scrolls `link` into view and returns a point on it, in the viewport.
    QPoint pointOn(const PageLink& link) {
        QTextCursor cursor(browser().document());
        cursor.setPosition(link.position);
        browser().setTextCursor(cursor);
        browser().ensureCursorVisible();
        return browser().cursorRect(cursor).center();
    }

    std::optional<GuideWindow> guide;
};

TEST_P(GuideLanguage, ShowsThePageOfItsLanguageUnderATranslatedTitle) {
    const QString folder = GetParam() == Language::English ? QStringLiteral("/guide/en/")
                                                           : QStringLiteral("/guide/fr/");
    EXPECT_TRUE(browser().source().path().startsWith(folder))
        << browser().source().toString().toStdString();
    EXPECT_FALSE(browser().document()->isEmpty());
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("Guide"));
    const QString back = guide->findChild<QToolButton*>(QStringLiteral("backButton"))->text();
    EXPECT_EQ(back,
              GetParam() == Language::English ? QStringLiteral("Back") : QStringLiteral("Retour"));
    // A window of its own beside the console, which stays usable.
    EXPECT_TRUE(guide->isWindow());
    EXPECT_EQ(guide->windowModality(), Qt::NonModal);
}

TEST_P(GuideLanguage, EveryLinkAndPictureLeadsSomewhere) {
    const PageContents page = contentsOf(*browser().document());
    const QUrl source = browser().source();
    ASSERT_FALSE(page.links.isEmpty());
    ASSERT_FALSE(page.pictures.isEmpty());

    for (const PageLink& link : page.links) {
        const QUrl url = source.resolved(QUrl(link.href));
        if (url.scheme() == QLatin1String("lesson")) {
            EXPECT_NE(builtinLessonNamed(url.path().toStdString()), nullptr)
                << "no built-in lesson " << link.href.toStdString();
        } else if (url.scheme() == QLatin1String("qrc")) {
            // Another page of the guide, or a place on this one.
            QTextBrowser other;
            other.setSource(url.adjusted(QUrl::RemoveFragment));
            ASSERT_FALSE(other.document()->isEmpty()) << link.href.toStdString();
            if (url.hasFragment()) {
                EXPECT_TRUE(contentsOf(*other.document()).anchors.contains(url.fragment()))
                    << "no anchor for " << link.href.toStdString();
            }
        } else {
            EXPECT_TRUE(url.scheme() == QLatin1String("https") ||
                        url.scheme() == QLatin1String("http"))
                << "a link the guide cannot follow: " << link.href.toStdString();
        }
    }

    for (const QString& picture : page.pictures) {
        // Through the document, as the page shows it.
        const QVariant data =
            browser().loadResource(QTextDocument::ImageResource, source.resolved(QUrl(picture)));
        QImage image;
        if (data.userType() == QMetaType::QByteArray) {
            image.loadFromData(data.toByteArray());
        } else {
            image = data.value<QImage>();
        }
        EXPECT_FALSE(image.isNull()) << "picture " << picture.toStdString();
    }

    // The guide's list of lessons is the class's index: no built-in lesson is left out.
    for (const BuiltinLesson& lesson : builtinLessons()) {
        EXPECT_TRUE(page.hrefs(QStringLiteral("lesson"))
                        .contains(QStringLiteral("lesson:") + QString::fromLatin1(lesson.name)))
            << "the guide does not link lesson " << lesson.name;
    }
}

TEST_P(GuideLanguage, ALessonLinkClickedAsksForItsLessonAndStaysPut) {
    const PageContents page = contentsOf(*browser().document());
    const QUrl shown = browser().source();
    QSignalSpy asked(&*guide, &GuideWindow::lessonAsked);
    int clicked = 0;
    for (const PageLink& link : page.links) {
        if (QUrl(link.href).scheme() != QLatin1String("lesson")) continue;
        SCOPED_TRACE(link.href.toStdString());
        const QPoint point = pointOn(link);
        ASSERT_EQ(browser().anchorAt(point), link.href);
        const int scrolled = browser().verticalScrollBar()->value();

        QTest::mouseClick(browser().viewport(), Qt::LeftButton, {}, point);

        ASSERT_EQ(asked.count(), ++clicked);
        EXPECT_EQ(asked.last().at(0).toString(), QUrl(link.href).path());
        EXPECT_EQ(browser().source(), shown);
        EXPECT_EQ(browser().verticalScrollBar()->value(), scrolled);
        EXPECT_FALSE(browser().isBackwardAvailable());
    }
    EXPECT_GE(clicked, 5);
}

TEST_P(GuideLanguage, TabAndReturnFollowLinksAndBackReturns) {
    const QUrl page = browser().source();
    QSignalSpy asked(&*guide, &GuideWindow::lessonAsked);
    browser().setFocus();

    // The first link is the contents' first entry: Return goes to that part of the page.
    QTest::keyClick(&browser(), Qt::Key_Tab);
    ASSERT_EQ(focusedHref(), QStringLiteral("#reseau"));
    const int reading = browser().verticalScrollBar()->value();
    QTest::keyClick(&browser(), Qt::Key_Return);
    const int part = browser().verticalScrollBar()->value();
    ASSERT_GT(part, reading);
    EXPECT_TRUE(asked.isEmpty());

    // Back where the reader was, by the keys the tooltip gives, then, after following the
    // link again, by the button.
    QToolButton* back = guide->findChild<QToolButton*>(QStringLiteral("backButton"));
    ASSERT_TRUE(back->isEnabled());
    QTest::keyClick(&browser(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(browser().verticalScrollBar()->value(), reading);
    EXPECT_FALSE(back->isEnabled());
    ASSERT_EQ(focusedHref(), QStringLiteral("#reseau"));
    QTest::keyClick(&browser(), Qt::Key_Return);
    EXPECT_EQ(browser().verticalScrollBar()->value(), part);
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(browser().verticalScrollBar()->value(), reading);
    EXPECT_FALSE(back->isEnabled());

    // The contents, at the top of the page, by the keys and by the button.
    browser().verticalScrollBar()->setValue(part);
    QTest::keyClick(&browser(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(browser().verticalScrollBar()->value(), 0);
    browser().verticalScrollBar()->setValue(part);
    QTest::mouseClick(guide->findChild<QToolButton*>(QStringLiteral("contentsButton")),
                      Qt::LeftButton);
    EXPECT_EQ(browser().verticalScrollBar()->value(), 0);
    EXPECT_EQ(browser().source(), page);

    // On to the first lesson link, by Tab alone.
    browser().setFocus();
    QString href;
    for (int tabs = 0; tabs < 200 && !href.startsWith(QStringLiteral("lesson:")); ++tabs) {
        QTest::keyClick(&browser(), Qt::Key_Tab);
        href = focusedHref();
    }
    ASSERT_TRUE(href.startsWith(QStringLiteral("lesson:"))) << "no lesson link reached by Tab";
    const int scrolled = browser().verticalScrollBar()->value();
    QTest::keyClick(&browser(), Qt::Key_Return);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.first().at(0).toString(), QUrl(href).path());
    EXPECT_EQ(browser().source(), page);
    EXPECT_EQ(browser().verticalScrollBar()->value(), scrolled);
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideLanguage,
                         ::testing::Values(Language::French, Language::English),
                         [](const auto& info) { return languageName(info.param).toStdString(); });

// Neither language's page falls behind the other's.
TEST(GuidePages, BothLanguagesLinkTheSameLessonsPlacesAndPictures) {
    const auto pageIn = [](Language language) {
        installConsoleTranslations(*qApp, language);
        const GuideWindow guide(nullptr);
        return contentsOf(*guide.browser()->document());
    };
    const PageContents english = pageIn(Language::English);
    const PageContents french = pageIn(Language::French);

    EXPECT_EQ(english.hrefs(QStringLiteral("lesson")), french.hrefs(QStringLiteral("lesson")));
    EXPECT_EQ(english.hrefs(QString()), french.hrefs(QString()));  // #places on the page
    EXPECT_EQ(fileNames(english.pictures), fileNames(french.pictures));
    EXPECT_EQ(english.anchors, french.anchors);
}

// Stands in for the desktop's browser: QDesktopServices hands it each address through its slot
// setSource, which it notes instead of loading.
class DesktopBrowser : public QTextBrowser {
public:
    QList<QUrl> opened;

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override { opened << url; }
};

// A web address in a page goes to the desktop's browser, not into the guide.
TEST(GuideWebLinks, AWebAddressGoesToTheDesktopsBrowser) {
    GuideWindow guide(nullptr);
    guide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&guide));
    DesktopBrowser desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "setSource");
    QTextBrowser& browser = *guide.browser();
    const QUrl web(QStringLiteral("https://example.org/beamforming"));
    browser.setHtml(QStringLiteral("<p><a href=\"%1\">beamforming</a></p>").arg(web.toString()));
    const QUrl source = browser.source();

    QTextCursor cursor(browser.document());
    cursor.setPosition(3);
    const QPoint point = browser.cursorRect(cursor).center();
    ASSERT_EQ(browser.anchorAt(point), web.toString());
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, point);

    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(desktop.opened, QList<QUrl>{web});
    EXPECT_EQ(browser.source(), source);
}

using GuideKeyTest = FormTest;

TEST_F(GuideKeyTest, F1OpensTheGuideBesideTheConsole) {
    ASSERT_EQ(form.guideWindow(), nullptr);
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_NE(form.guideWindow(), nullptr);
    EXPECT_TRUE(form.guideWindow()->isVisible());
    EXPECT_TRUE(form.guideWindow()->isWindow());
    EXPECT_FALSE(form.guideWindow()->isModal());

    // Pressed again on the console, the same window, not a second one.
    GuideWindow* first = form.guideWindow();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(form.guideWindow(), first);
    EXPECT_EQ(form.findChildren<GuideWindow*>().size(), 1);
}

}  // namespace
