/*
 * Shows a lesson's steps in a tool window and places that window beside the main window. showStep
 * picks the section, with 0 as the opening, and its language through wordsShown, then enables the
 * buttons by the step's bounds. The buttons and Alt+Left/Right only emit previousAsked or
 * nextAsked. placeBeside lays the panel out until moveEvent sees a position other than the one it
 * last set; after that, placeBeside returns at once.
 */
#include "console/lesson_panel.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QScreen>
#include <algorithm>

#include "console/console_translations.h"

const LessonWords& wordsShown(const LessonSection& section) {
    const bool english = installedConsoleLanguage() == ConsoleOptions::Language::English;
    // English is used only when the console speaks English and the section gives an English title
    // or text; otherwise French is used, even if the French is empty.
    const bool given = !section.english.title.empty() || !section.english.text.empty();
    return english && given ? section.english : section.french;
}

LessonPanel::LessonPanel(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setupUi(this);
    // The form's designed height, taken before any shrinking under another window, is what
    // placeBeside later restores.
    preferredHeight_ = height();
    // Shown beside the main window without taking the keyboard from the control in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(previousButton, &QPushButton::clicked, this, &LessonPanel::previousAsked);
    connect(nextButton, &QPushButton::clicked, this, &LessonPanel::nextAsked);
}

void LessonPanel::showStep(const Lesson& lesson, int step) {
    const int steps = static_cast<int>(lesson.steps.size());
    // Out-of-range steps are pulled in: asking for 5 in a 3-step lesson shows step 3, and asking
    // for -1 shows the opening.
    step = std::clamp(step, 0, steps);
    // Step k > 0 is steps[k - 1], because 0 stands for the opening.
    const LessonSection& section =
        step == 0 ? lesson.opening : lesson.steps[static_cast<std::size_t>(step - 1)];
    const LessonWords& opening = wordsShown(lesson.opening);
    const LessonWords& words = wordsShown(section);
    // The window title always comes from the opening, so it names the lesson at every step.
    setWindowTitle(opening.title.empty() ? tr("Leçon") : QString::fromStdString(opening.title));
    titleLabel->setText(QString::fromStdString(words.title));
    titleLabel->setVisible(!words.title.empty());
    // Plain text: a lesson's words are never markup; its paragraphs are parted by blank lines.
    textView->setPlainText(QString::fromStdString(words.text));
    // The opening of a 3-step lesson reads "étape 0 / 3".
    stepLabel->setText(tr("étape %1 / %2").arg(step).arg(steps));
    previousButton->setEnabled(step > 0);
    nextButton->setEnabled(step < steps);
}

void LessonPanel::placeBeside(const QWidget& main, const QWidget* above) {
    if (!beside_) return;
    const QRect frame = main.frameGeometry();
    // By default the panel goes just right of the main window's frame, level with its top.
    QPoint place(frame.right() + 1, frame.top());
    const QScreen* where = main.screen();
    const QRect area = where != nullptr ? where->availableGeometry() : QRect();
    if (above != nullptr && above->isVisible()) {
        // Under the measurements window, as tall as the room there allows; else to its right;
        // else under it all the same, the screen's edge pushing it up over it.
        const QRect over = above->frameGeometry();
        // The title bar and border: the frame height minus the client height.
        const int decoration = frameGeometry().height() - height();
        // For example, a screen bottom of 767, a window bottom of 400 and a decoration of 30 leave
        // 337. With no valid screen, the room is the panel's own height.
        const int room = area.isValid() ? area.bottom() - over.bottom() - decoration : height();
        place = {over.left(), over.bottom() + 1};
        if (room >= minimumHeight()) {
            resize(width(), std::min(room, preferredHeight_));
        } else if (area.isValid() && over.right() + frameGeometry().width() <= area.right()) {
            place = {over.right() + 1, over.top()};
        }
    } else if (height() < preferredHeight_) {
        resize(width(), preferredHeight_);  // shortened under a window now gone
    }
    if (area.isValid()) {
        const QSize size = frameGeometry().size();
        // std::max is applied last, so a frame larger than the screen is aligned to its left and
        // top edges.
        place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - size.width())));
        place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - size.height())));
    }
    // Recorded before move(), so the moveEvent this move causes matches placed_ and keeps beside_
    // set.
    placed_ = place;
    move(place);
}

void LessonPanel::keyPressEvent(QKeyEvent* event) {
    // Only Alt on its own matches; Alt+Shift+Left passes on to QWidget.
    if (event->modifiers() == Qt::AltModifier &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        QPushButton* button = event->key() == Qt::Key_Left ? previousButton : nextButton;
        // A disabled button still takes the key, which then does nothing.
        if (button->isEnabled()) button->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LessonPanel::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Only a move of the shown panel away from where it was laid counts; moves while it is hidden
    // do not.
    if (isVisible() && pos() != placed_) beside_ = false;
}
