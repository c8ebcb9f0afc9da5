#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "io/lesson.h"

class LessonPanel;
class TForm1;

// The lesson the console follows: opened from a file, the built-in ones, the recent ones or a
// drop, its steps walked, and the console's set-up saved as a lesson. Everything a lesson sets
// goes through the window's controls, as the operator's hand would set it.
class LessonSession : public QObject {
    Q_OBJECT

public:
    // Fills and wires the File menu's lesson items of `form`.
    explicit LessonSession(TForm1& form);

    // Opens a built-in lesson by name, or a file (a name with a '/' or ending in .lesson), and
    // applies its opening: what it does not name returns to the design's start value. A lesson
    // that is refused opens nothing: a box names the file, the line and the fault, and the
    // controls stay as they were. Returns whether it opened.
    bool open(const QString& nameOrFile);
    // Says in a box that `nameOrFile` is not opened and why (`reason`, the lesson's refusal).
    void refuse(const QString& nameOrFile, const std::string& reason);
    // Follows a lesson the console was started with, at `step`; its options already set the
    // controls (with the command line's own over them), so nothing is applied again.
    void follow(const Lesson& lesson, int step);
    // Applies step `step` (0, the opening, to the number of steps) of the lesson followed.
    void goToStep(int step);
    // Writes every setting of the controls that differs from the design's start values, as a
    // lesson, replacing `path` whole or not at all. On failure a box says why; false.
    bool save(const QString& path);

    const Lesson* lesson() const { return lesson_ ? &*lesson_ : nullptr; }
    int step() const { return step_; }
    // The step panel, once a lesson with words or steps has shown it.
    LessonPanel* panel() const { return panel_; }
    // The lesson files opened or saved last, the latest first.
    QStringList recentFiles() const;
    // Keeps the panel against the main window while it moves.
    void keepPanelBeside();
    // Shows the step panel beside the main window when the lesson followed has words or steps
    // and the main window is shown; hides it otherwise.
    void showFollowed();

public slots:
    void openAsked();
    void saveAsked();
    void previousStep();
    void nextStep();

private:
    void rememberRecent(const QString& path);
    void forgetRecent(const QString& path);
    void storeRecent(const QStringList& recent);
    void fillRecentMenu();
    void fillBuiltinMenu();
    QString lastFolder() const;
    // The measurements window while it stands beside the main window: the panel goes under it.
    const QWidget* measurementsAbove() const;

    TForm1& form_;
    std::optional<Lesson> lesson_;
    int step_ = 0;
    LessonPanel* panel_ = nullptr;
};
