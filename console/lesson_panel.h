#pragma once

#include <QWidget>

#include "io/lesson.h"
#include "ui_LessonPanel.h"

// A section's words in the console's language where the lesson gives them, else in French.
const LessonWords& wordsShown(const LessonSection& section);

// The steps of the lesson the console follows, in a window of its own beside the main window:
// the section's title and text, "Précédent", "étape k / n" and "Suivant". It shows and asks;
// what a step sets is applied by whoever follows the lesson.
class LessonPanel : public QWidget, public Ui::LessonPanel {
    Q_OBJECT

public:
    explicit LessonPanel(QWidget* parent = nullptr);

    // Shows section `step` of `lesson` (0, the opening, to the number of steps), in the console's
    // language where the lesson gives it, else in French.
    void showStep(const Lesson& lesson, int step);

    // Lays the panel against the right side of `main`, under `above` where that is shown, and
    // within the screen; once the operator has moved the panel, it stays where they put it.
    void placeBeside(const QWidget& main, const QWidget* above);

protected:
    void moveEvent(QMoveEvent* event) override;
    // Alt+Left and Alt+Right, as in the main window's menu. Taken as keys that reach the panel,
    // not as shortcuts, which a tool window shares with its main window.
    void keyPressEvent(QKeyEvent* event) override;

signals:
    void previousAsked();
    void nextAsked();

private:
    bool beside_ = true;       // until the operator moves it
    QPoint placed_;            // where it was last laid
    int preferredHeight_ = 0;  // the form's; less only where the room under another is less
};
