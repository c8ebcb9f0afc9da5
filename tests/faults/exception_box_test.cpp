/*
 * Checks that an exception thrown from a Qt event handler, a signal connection, a timer or
 * start-up code is reported through `BeamformerApplication::showException` as one message, and
 * that the event loop goes on afterwards. `CapturedErrors` collects the messages a test sees.
 * Where no `CapturedErrors` exists, an `ErrorBoxCloser` records the critical box that is shown
 * instead. `runLoopUntil` posts the events before the loop starts and ends it with a guard timer.
 * An exception that is not a standard one, or has an empty `what()`, gives an empty message. In a
 * box, control characters, bidi characters and bytes that are not UTF-8 are shown as escapes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/beamformer_application.h"
#include "tests/support/captured_errors.h"
#include "tests/support/error_box_closer.h"
#include "tests/support/unruly_characters.h"

namespace {

// Runs `body` when it receives a QEvent::User, as any event handler of the console would.
class HandlerObject : public QObject {
public:
    explicit HandlerObject(std::function<void()> body) : body_(std::move(body)) {}
    // Returns true only for the User event it runs `body_` on. Every other event goes to QObject
    // so the object still behaves normally.
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        body_();
        return true;
    }

private:
    std::function<void()> body_;
};

// Runs a local loop until `done` is called; a generous guard turns a hang into a failure.
void runLoopUntil(const std::function<void(QEventLoop&)>& start) {
    QEventLoop loop;
    // A single-shot guard of 10 s: if the test's own quit never comes, the guard records a failure
    // and quits the loop itself.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
        ADD_FAILURE() << "the loop never finished";
        loop.quit();
    });
    guard.start(10000);
    // `start` runs before `exec`, so events it posts wait in the queue and are delivered once the
    // loop runs.
    start(loop);
    loop.exec();
}

// A type not derived from std::exception, so no `what()` text exists and the expected message is
// empty.
struct NotAStandardException {
    int code;
};

struct ThrowCase {
    const char* name;
    void (*raise)();
    // The text expected in the message. It is empty when there is no `what()` text or that text is
    // empty.
    QString shown;
};

const ThrowCase kThrows[] = {
    {"runtime_error", [] { throw std::runtime_error("Division par zéro"); },
     QStringLiteral("Division par zéro")},
    {"derived_logic_error", [] { throw std::out_of_range("indice 33 hors de 0..31"); },
     QStringLiteral("indice 33 hors de 0..31")},
    {"empty_what", [] { throw std::runtime_error(""); }, QString()},
    {"int", [] { throw 42; }, QString()},
    {"own_class", [] { throw NotAStandardException{7}; }, QString()},
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.name;
}

class ExceptionBox : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(ExceptionBox, AHandlerThrowingShowsTheMessageAndTheLoopGoesOn) {
    const ThrowCase& c = GetParam();
    CapturedErrors captured;
    HandlerObject thrower(c.raise);
    int laterEvents = 0;
    runLoopUntil([&](QEventLoop& loop) {
        // Posted events are delivered in order: the second one shows the loop survived the
        // first.
        auto* later = new HandlerObject([&] {
            ++laterEvents;
            loop.quit();
        });
        later->setParent(&loop);
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::postEvent(later, new QEvent(QEvent::User));
    });
    // A count of 1 shows that the event posted after the throwing one was still delivered.
    EXPECT_EQ(laterEvents, 1);
    ASSERT_EQ(captured.messages.size(), 1);
    EXPECT_EQ(captured.messages.front(), c.shown);
}

TEST_P(ExceptionBox, AStartUpFailureIsShownTheSameWay) {
    const ThrowCase& c = GetParam();
    CapturedErrors captured;
    try {
        c.raise();
    } catch (...) {
        // Reports the exception directly, outside any event loop, as start-up code would.
        BeamformerApplication::showException(std::current_exception());
    }
    ASSERT_EQ(captured.messages.size(), 1);
    EXPECT_EQ(captured.messages.front(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Thrown, ExceptionBox, ::testing::ValuesIn(kThrows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExceptionBoxInTheLoop, AThrowingButtonKeepsWorkingAndKeepsWhatItChanged) {
    CapturedErrors captured;
    QPushButton button(QStringLiteral("calcul"));
    button.show();
    // Clicks are only delivered reliably to a widget already on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    int presses = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++presses;
        throw std::runtime_error("calcul impossible");
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    // Two presses show that the button still responds after its first handler threw, and the
    // increment made before each throw is kept.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(captured.messages, QStringList({QStringLiteral("calcul impossible"),
                                              QStringLiteral("calcul impossible")}));
}

TEST(ExceptionBoxInTheLoop, ATimerThatThrowsOnceKeepsTicking) {
    CapturedErrors captured;
    int ticks = 0;
    runLoopUntil([&](QEventLoop& loop) {
        auto* timer = new QTimer(&loop);
        // A 1 ms interval keeps the three ticks quick. The first tick throws, and the third ends
        // the loop.
        timer->setInterval(1);
        QObject::connect(timer, &QTimer::timeout, &loop, [&] {
            ++ticks;
            if (ticks == 1) throw std::runtime_error("cycle interrompu");
            if (ticks == 3) loop.quit();
        });
        timer->start();
    });
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(captured.messages, QStringList({QStringLiteral("cycle interrompu")}));
}

// The boxes shown, without a presenter, while a handler runs `raise` in the event loop; counts
// the events handled after it in *afterBox.
std::vector<ErrorBoxCloser::Seen> boxesFromAHandler(std::function<void()> raise, int* afterBox) {
    HandlerObject thrower(std::move(raise));
    ErrorBoxCloser closer;
    runLoopUntil([&](QEventLoop& loop) {
        auto* after = new HandlerObject([&] {
            ++*afterBox;
            loop.quit();
        });
        after->setParent(&loop);
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::postEvent(after, new QEvent(QEvent::User));
    });
    return closer.boxes;
}

TEST(ExceptionBoxInTheLoop, WithoutAPresenterTheCriticalBoxShowsIt) {
    const QString savedName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Beamformer"));
    int afterBox = 0;
    const std::vector<ErrorBoxCloser::Seen> boxes =
        boxesFromAHandler([] { throw std::runtime_error("Valeur hors limites"); }, &afterBox);
    QCoreApplication::setApplicationName(savedName);
    ASSERT_EQ(boxes.size(), 1u);
    // The box title is the application name set just above.
    EXPECT_EQ(boxes[0].title, QStringLiteral("Beamformer"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Valeur hors limites"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(afterBox, 1);
}

class ExceptionBoxQuoting : public ::testing::TestWithParam<UnrulyCharacter> {};

// A message quoting a name read from a file or typed by the operator: an override in it once
// turned the rest of the box's text around.
TEST_P(ExceptionBoxQuoting, TheCriticalBoxEscapesControlsAndBidiCharacters) {
    const UnrulyCharacter& c = GetParam();
    // `raw` inserts the character itself into the message. The box must show `escaped` in its
    // place.
    const std::string what =
        QStringLiteral("fichier beams%1.csv illisible").arg(c.raw).toStdString();
    int afterBox = 0;
    const std::vector<ErrorBoxCloser::Seen> boxes =
        boxesFromAHandler([&what] { throw std::runtime_error(what); }, &afterBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.toStdString(),
              QStringLiteral("fichier beams%1.csv illisible").arg(c.escaped).toStdString());
    // Plain text, so nothing in the quoted name is read as markup.
    EXPECT_EQ(boxes[0].format, Qt::PlainText);
    EXPECT_EQ(afterBox, 1);
}

INSTANTIATE_TEST_SUITE_P(Characters, ExceptionBoxQuoting, ::testing::ValuesIn(kUnrulyCharacters),
                         [](const auto& info) { return std::string(info.param.name); });

// what() is bytes: those that are not UTF-8 are named, not shown as a replacement character.
TEST(ExceptionBoxQuotingBytes, BytesThatAreNotUtf8AreShownAsEscapes) {
    CapturedErrors captured;
    try {
        // 0xff and 0xfe can never appear in UTF-8, so each byte must be shown as a \x escape.
        throw std::runtime_error("nom \xff\xfe lu");
    } catch (...) {
        BeamformerApplication::showException(std::current_exception());
    }
    EXPECT_EQ(captured.messages, QStringList({QStringLiteral("nom \\xff\\xfe lu")}));
}

}  // namespace
