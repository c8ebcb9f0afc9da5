#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

class QFileDialog;
class QMessageBox;
class QWidget;

// A seeded random operator at the real input: mouse clicks, hammered clicks, drags, drags that
// a second button joins, wheel turns, key presses, held keys and typing, at random points of
// whatever window is on top (the main window, a menu, a chart's dialogs), one event per pass of the
// event loop, so that it reaches into the modal loops its own clicks open. File dialogs are
// answered with a name in one folder, never by random input, so that nothing is written anywhere
// else; questions are answered at random.
class ConsoleMonkey : public QObject {
    Q_OBJECT

public:
    ConsoleMonkey(QWidget& home, std::uint64_t seed, QString folder);

    // Sends count more events, then closes every menu and dialog still open and returns.
    void run(long count);
    long eventsSent() const { return sent_; }
    // Called before every event sent and every window closed, from the thread that runs the
    // window: a step that only waits for an outer one does not count as progress.
    void setHeartbeat(std::function<void()> beat) { heartbeat_ = std::move(beat); }
    // The last few actions, oldest first, for a failure report; safe from any thread.
    std::string recentActions() const;

    // Boxes that were not questions (a save that failed, say), by their text.
    QStringList unexpectedBoxes;
    int filesAnswered = 0;
    int timesReopened = 0;

signals:
    void idle();

private:
    void scheduleStep();
    void step();
    void act(QWidget& top);
    void answerFileDialog(QFileDialog& dialog);
    void answerMessageBox(QMessageBox& box);
    void closeTop(QWidget& top);

    QPoint pointIn(QWidget& top);
    void click(QWidget& top, QPoint at, Qt::MouseButton button, int times);
    void drag(QWidget& top, QPoint from);
    void chordDrag(QWidget& top, QPoint from);
    void turnWheel(QWidget& top, QPoint at);
    void pressKeys(QWidget& top);
    void typeText(QWidget& top);

    bool chance(double p);
    int between(int low, int high);
    void note(const QString& action);

    QWidget& home_;
    QString folder_;
    std::mt19937_64 random_;
    long sent_ = 0;
    long target_ = 0;
    struct StepTimer {
        QTimer timer;
        bool running = false;
    };
    std::vector<std::unique_ptr<StepTimer>> timers_;
    std::function<void()> heartbeat_;
    // The windows the steps under way act on, outermost first.
    std::vector<QWidget*> acting_;
    mutable std::mutex recentMutex_;
    std::deque<std::string> recent_;
};
