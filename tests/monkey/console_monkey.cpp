#include "tests/monkey/console_monkey.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr std::size_t kRecentActions = 40;

// Names typed into file dialogs: plain, without extension, with either extension, with a space,
// with accents, with an extension the chart does not write.
const char* const kFileNames[] = {"chart",         "keep",    "keep.png", "data.csv", "beams",
                                  "trace polaire", "été.csv", "x.txt",    "slide.svg"};

const Qt::Key kKeys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left,      Qt::Key_Right,
                         Qt::Key_Up,     Qt::Key_Down,    Qt::Key_PageUp,    Qt::Key_PageDown,
                         Qt::Key_Home,   Qt::Key_End,     Qt::Key_Space,     Qt::Key_Return,
                         Qt::Key_Escape, Qt::Key_Plus,    Qt::Key_Minus,     Qt::Key_0,
                         Qt::Key_5,      Qt::Key_9,       Qt::Key_Period,    Qt::Key_Comma,
                         Qt::Key_C,      Qt::Key_P,       Qt::Key_Backspace, Qt::Key_Delete,
                         Qt::Key_F1,     Qt::Key_F,       Qt::Key_H,         Qt::Key_X};

const char kTypedCharacters[] = "0123456789.-,e+ aZ";

// Typed key by key; QTest's own typing knows only ASCII.
void typeInto(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

const char* nameOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return "left";
        case Qt::RightButton:
            return "right";
        case Qt::MiddleButton:
            return "middle";
        default:
            return "other";
    }
}

// Widgets an operator aims at rather than happens to hit.
bool isControl(const QWidget& w) {
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QAbstractSlider*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || w.focusPolicy() != Qt::NoFocus;
}

}  // namespace

ConsoleMonkey::ConsoleMonkey(QWidget& home, std::uint64_t seed, QString folder)
    : home_(home), folder_(std::move(folder)), random_(seed) {}

void ConsoleMonkey::scheduleStep() {
    // A timer of its own for every step still under way: Qt fires no timer again while its
    // handler runs, and a step runs on while a dialog it opened holds a modal loop. (A posted
    // call is no better: one posted from a step that runs inside another step's event
    // processing waits for the outer one to finish.)
    for (const auto& t : timers_) {
        if (!t->running && !t->timer.isActive()) return t->timer.start(0);
    }
    auto& t = *timers_.emplace_back(std::make_unique<StepTimer>());
    t.timer.setSingleShot(true);
    connect(&t.timer, &QTimer::timeout, this, [this, &t] {
        t.running = true;
        step();
        t.running = false;
    });
    t.timer.start(0);
}

void ConsoleMonkey::run(long count) {
    target_ = sent_ + count;
    QEventLoop loop;
    const QMetaObject::Connection done =
        connect(this, &ConsoleMonkey::idle, &loop, &QEventLoop::quit);
    scheduleStep();
    loop.exec();
    disconnect(done);
}

std::string ConsoleMonkey::recentActions() const {
    const std::lock_guard<std::mutex> lock(recentMutex_);
    std::string text;
    for (const std::string& line : recent_)
        text += "  " + line + "\n";
    return text;
}

bool ConsoleMonkey::chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

int ConsoleMonkey::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

void ConsoleMonkey::note(const QString& action) {
    const std::lock_guard<std::mutex> lock(recentMutex_);
    recent_.push_back(QStringLiteral("#%1 %2").arg(sent_).arg(action).toStdString());
    if (recent_.size() > kRecentActions) recent_.pop_front();
}

// One event per call, into the window on top: a menu, else a modal dialog, else the main
// window. The calls nest: an event that opens a modal dialog returns only when the dialog
// closes, and meanwhile the next steps run from the dialog's own loop.
void ConsoleMonkey::step() {
    if (!home_.isVisible()) {
        // "Exit" closed it; an operator would start the program again.
        home_.show();
        ++timesReopened;
        note("main window shown again");
    }
    QWidget* top = QApplication::activePopupWidget();
    if (top == nullptr) top = QApplication::activeModalWidget();
    // QTest runs the event loop inside a mouse move: a step coming from there would act on the
    // window an outer step is still acting on, and the calls would nest without end.
    if (!acting_.empty() && acting_.back() == (top != nullptr ? top : &home_)) {
        scheduleStep();
        return;
    }
    if (sent_ >= target_) {
        if (top == nullptr && acting_.empty()) {
            emit idle();
        } else if (top == nullptr) {
            // An outer step is still at work (the rest of a hammered click, say) and may open
            // another dialog yet.
            scheduleStep();
        } else {
            scheduleStep();
            closeTop(*top);
        }
        return;
    }
    ++sent_;
    if (heartbeat_) heartbeat_();
    scheduleStep();
    if (top == nullptr) top = &home_;
    acting_.push_back(top);
    if (auto* dialog = qobject_cast<QFileDialog*>(top)) {
        answerFileDialog(*dialog);
    } else if (auto* box = qobject_cast<QMessageBox*>(top)) {
        answerMessageBox(*box);
    } else {
        act(*top);
    }
    acting_.pop_back();
}

void ConsoleMonkey::act(QWidget& top) {
    const QPoint at = pointIn(top);
    const double dice = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    if (dice < 0.30) {
        click(top, at, Qt::LeftButton, 1);
    } else if (dice < 0.38) {
        // Hammered, as on a zoom button.
        click(top, at, Qt::LeftButton, between(2, 100));
    } else if (dice < 0.42) {
        click(top, at, Qt::RightButton, 1);
    } else if (dice < 0.54) {
        drag(top, at);
    } else if (dice < 0.58) {
        chordDrag(top, at);
    } else if (dice < 0.68) {
        turnWheel(top, at);
    } else if (dice < 0.93) {
        pressKeys(top);
    } else {
        typeText(top);
    }
}

QPoint ConsoleMonkey::pointIn(QWidget& top) {
    QWidget* aim = &top;
    if (chance(0.6)) {
        std::vector<QWidget*> controls;
        for (QWidget* w : top.findChildren<QWidget*>()) {
            if (w->isVisible() && w->isEnabled() && w->window() == &top && isControl(*w))
                controls.push_back(w);
        }
        if (!controls.empty()) {
            aim = controls[static_cast<std::size_t>(
                between(0, static_cast<int>(controls.size()) - 1))];
        }
    }
    const QRect r = aim->rect();
    const QPoint local(between(r.left(), std::max(r.left(), r.right())),
                       between(r.top(), std::max(r.top(), r.bottom())));
    return aim->mapTo(&top, local);
}

void ConsoleMonkey::click(QWidget& top, QPoint at, Qt::MouseButton button, int times) {
    note(QStringLiteral("%1 %2 click%3 at %4,%5 in %6")
             .arg(times)
             .arg(nameOf(button))
             .arg(times > 1 ? "s" : "")
             .arg(at.x())
             .arg(at.y())
             .arg(top.objectName().isEmpty() ? top.metaObject()->className() : top.objectName()));
    const QPointer<QWidget> guard(&top);
    for (int i = 0; i < times && guard && guard->isVisible(); ++i) {
        QWindow* window = guard->windowHandle();
        if (window == nullptr) return;
        QTest::mouseClick(window, button, {}, at);
    }
}

void ConsoleMonkey::drag(QWidget& top, QPoint from) {
    const int moves = between(1, 6);
    QPoint to = from;
    QWindow* window = top.windowHandle();
    if (window == nullptr) return;
    note(QStringLiteral("drag from %1,%2, %3 moves").arg(from.x()).arg(from.y()).arg(moves));
    const QPointer<QWidget> guard(&top);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int i = 0; i < moves && guard && guard->isVisible(); ++i) {
        // Mostly short drags, as on a knob or a zoom box; now and then across the window.
        const int reach = chance(0.2) ? 600 : 40;
        to = QPoint(std::clamp(to.x() + between(-reach, reach), 0, top.width() - 1),
                    std::clamp(to.y() + between(-reach, reach), 0, top.height() - 1));
        QTest::mouseMove(window, to);
    }
    if (guard && guard->isVisible()) QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

// A drag that a second button joins while the first is held: over the window, a chart or not,
// or outside it, where the pointer's grab still sends the press to whatever took the first one.
// Then both are let go, in either order.
void ConsoleMonkey::chordDrag(QWidget& top, QPoint from) {
    QWindow* window = top.windowHandle();
    if (window == nullptr) return;
    const Qt::MouseButton first = chance(0.7) ? Qt::LeftButton : Qt::RightButton;
    const Qt::MouseButton others[] = {first == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton,
                                      Qt::MiddleButton};
    const Qt::MouseButton second = others[between(0, 1)];
    QPoint secondAt;
    const bool outside = chance(0.5);
    if (!outside) {
        secondAt = pointIn(top);
    } else if (chance(0.5)) {
        // Left of or above the window: QTest warns about points past its other edges.
        secondAt = QPoint(between(-400, -1), between(-400, top.height() - 1));
    } else {
        secondAt = QPoint(between(-400, top.width() - 1), between(-400, -1));
    }
    const int movesBefore = between(0, 3);
    const int movesAfter = between(0, 3);
    const bool secondLetGoFirst = chance(0.5);
    note(QStringLiteral("drag from %1,%2 with %3, %4 pressed at %5,%6%7, %8 moves, %9 let go first")
             .arg(from.x())
             .arg(from.y())
             .arg(nameOf(first))
             .arg(nameOf(second))
             .arg(secondAt.x())
             .arg(secondAt.y())
             .arg(outside ? " (outside the window)" : "")
             .arg(movesBefore + movesAfter)
             .arg(nameOf(secondLetGoFirst ? second : first)));
    const QPointer<QWidget> guard(&top);
    QPoint to = from;
    const auto moveOn = [&](int moves) {
        for (int i = 0; i < moves && guard && guard->isVisible(); ++i) {
            to = QPoint(std::clamp(to.x() + between(-60, 60), 0, top.width() - 1),
                        std::clamp(to.y() + between(-60, 60), 0, top.height() - 1));
            QTest::mouseMove(window, to);
        }
    };
    QTest::mousePress(window, first, {}, from);
    moveOn(movesBefore);
    if (!guard || !guard->isVisible()) return;
    QTest::mousePress(window, second, {}, secondAt);
    moveOn(movesAfter);
    if (!guard || !guard->isVisible()) return;
    if (secondLetGoFirst) {
        QTest::mouseRelease(window, second, {}, secondAt);
        if (guard && guard->isVisible()) QTest::mouseRelease(window, first, {}, to);
    } else {
        QTest::mouseRelease(window, first, {}, to);
        if (guard && guard->isVisible()) QTest::mouseRelease(window, second, {}, secondAt);
    }
}

void ConsoleMonkey::turnWheel(QWidget& top, QPoint at) {
    QWidget* under = top.childAt(at);
    if (under == nullptr) under = &top;
    const int notches = between(-3, 3);
    const Qt::KeyboardModifiers modifiers = chance(0.2) ? Qt::ControlModifier : Qt::NoModifier;
    const QPointF local = under->mapFrom(&top, at);
    QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    note(QStringLiteral("wheel %1 notches at %2,%3%4")
             .arg(notches)
             .arg(at.x())
             .arg(at.y())
             .arg(modifiers ? " with Ctrl" : ""));
    QApplication::sendEvent(under, &wheel);
}

void ConsoleMonkey::pressKeys(QWidget& top) {
    const Qt::Key key = kKeys[between(0, static_cast<int>(std::size(kKeys)) - 1)];
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (chance(0.15))
        modifiers = Qt::ControlModifier;
    else if (chance(0.1))
        modifiers = Qt::AltModifier;
    else if (chance(0.1))
        modifiers = Qt::ShiftModifier;
    // Held down now and then, as the keyboard repeats it.
    const int times = chance(0.2) ? between(2, 60) : 1;
    note(QStringLiteral("key %1 x%2")
             .arg(QKeySequence(QKeyCombination(modifiers, key)).toString())
             .arg(times));
    const QPointer<QWidget> guard(&top);
    for (int i = 0; i < times && guard && guard->isVisible(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* target =
            focus != nullptr && focus->window() == guard.data() ? focus : guard.data();
        QTest::keyClick(target, key, modifiers);
    }
}

void ConsoleMonkey::typeText(QWidget& top) {
    QString text;
    for (int i = between(1, 14); i > 0; --i)
        text += QChar::fromLatin1(kTypedCharacters[between(0, sizeof kTypedCharacters - 2)]);
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr && focus->window() == &top ? focus : &top;
    note(QStringLiteral("type \"%1\"").arg(text));
    typeInto(target, text);
}

void ConsoleMonkey::answerFileDialog(QFileDialog& dialog) {
    if (chance(0.2)) {
        note(QStringLiteral("file dialog: Escape"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return;
    }
    // Never random input here: a click could walk to another folder and write there.
    dialog.setDirectory(folder_);
    const QStringList filters = dialog.nameFilters();
    if (!filters.isEmpty()) dialog.selectNameFilter(filters[between(0, int(filters.size()) - 1)]);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) return closeTop(dialog);
    const QString typed = QString::fromUtf8(kFileNames[between(0, std::size(kFileNames) - 1)]);
    note(QStringLiteral("file dialog: \"%1\" in %2").arg(typed, dialog.selectedNameFilter()));
    ++filesAnswered;
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    typeInto(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
}

void ConsoleMonkey::answerMessageBox(QMessageBox& box) {
    // A typed name with an extension no chart format has ("x.txt") is refused, as it must be.
    if (box.objectName() == QLatin1String("refusedFormatBox")) {
        note(QStringLiteral("refusal \"%1\" closed").arg(box.text()));
        box.done(QMessageBox::Ok);
        return;
    }
    const bool question = box.standardButtons().testFlag(QMessageBox::Yes);
    if (!question) {
        unexpectedBoxes << box.text();
        note(QStringLiteral("box \"%1\" closed").arg(box.text()));
        box.done(QMessageBox::Ok);
        return;
    }
    const bool yes = chance(0.5);
    note(QStringLiteral("question \"%1\": %2").arg(box.text(), yes ? "yes" : "no"));
    QTest::mouseClick(box.button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
}

void ConsoleMonkey::closeTop(QWidget& top) {
    if (heartbeat_) heartbeat_();
    note(QStringLiteral("closing %1").arg(top.metaObject()->className()));
    if (auto* box = qobject_cast<QMessageBox*>(&top)) {
        if (!box->standardButtons().testFlag(QMessageBox::Yes) &&
            box->objectName() != QLatin1String("refusedFormatBox")) {
            unexpectedBoxes << box->text();
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(&top)) {
        dialog->reject();
    } else {
        top.close();
    }
}
