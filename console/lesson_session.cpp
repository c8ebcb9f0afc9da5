/*
 * Keeps the lesson the console follows and wires the File menu's lesson items to it. open and
 * follow set lesson_ and step_; open and goToStep push a step's state into the form through
 * setUpAsLesson. Every change ends in showFollowed, which enables the step actions and shows,
 * places or hides the panel. The recent list lives in the console settings under one key;
 * rememberRecent and forgetRecent rewrite it through storeRecent, which also rebuilds the menu.
 */
#include "console/lesson_session.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <memory>

#include "console/TForm1.h"
#include "console/TMeasurements.h"
#include "console/console_translations.h"
#include "console/lesson_panel.h"
#include "console/teaching_settings.h"
#include "instruments/printable_qstring.h"
#include "instruments/whole_file.h"
#include "io/lesson_writing.h"

namespace {

// Where the recent lesson files are kept, beside the display menu's settings.
const char* const kRecentKey = "lessons/recent";
// After prepending, the list is cut to this many entries, so a ninth path drops the oldest.
constexpr int kMostRecent = 8;

// Whether readLesson took the name as a file (and so a recent file), not a built-in lesson.
bool readFromFile(const std::string& nameOrFile) {
    // An unknown bare name counts as a file too, since no built-in lesson has it.
    return namesLessonFile(nameOrFile) || builtinLessonNamed(nameOrFile) == nullptr;
}

// A lesson with something to read or a step to take: a saved set-up has neither.
bool worded(const Lesson& lesson) {
    // showFollowed hides the panel for a lesson without steps whose four opening strings are all
    // empty.
    const LessonSection& opening = lesson.opening;
    return !lesson.steps.empty() || !opening.french.title.empty() || !opening.french.text.empty() ||
           !opening.english.title.empty() || !opening.english.text.empty();
}

// A box in the lessons' name; the names and reasons in it are text, never markup.
void warn(QWidget* parent, const QString& objectName, const QString& title, const QString& text,
          const QString& detail) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(objectName);
    // Plain text, so a file name holding '<' or '&' shows as written.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    box.exec();
}

}  // namespace

// The session is a child of the form and is deleted with it.
LessonSession::LessonSession(TForm1& form) : QObject(&form), form_(form) {
    connect(form_.ouvrirlecon1, &QAction::triggered, this, &LessonSession::openAsked);
    connect(form_.enregistrerlecon1, &QAction::triggered, this, &LessonSession::saveAsked);
    connect(form_.etapeprecedente1, &QAction::triggered, this, &LessonSession::previousStep);
    connect(form_.etapesuivante1, &QAction::triggered, this, &LessonSession::nextStep);
    // Another console may have opened or saved a lesson since.
    connect(form_.leconsrecentes1, &QMenu::aboutToShow, this, &LessonSession::fillRecentMenu);
    fillBuiltinMenu();
    fillRecentMenu();
}

bool LessonSession::open(const QString& nameOrFile) {
    const LessonReading reading = readLesson(nameOrFile.toStdString());
    if (!reading.lesson) {
        refuse(nameOrFile, reading.error);
        // A recent file that is gone leaves the list; one that no longer reads stays, to be
        // mended and opened again.
        const QString path = QFileInfo(nameOrFile).absoluteFilePath();
        if (!QFileInfo::exists(path) && recentFiles().contains(path)) forgetRecent(path);
        return false;
    }
    lesson_ = *reading.lesson;
    step_ = 0;
    // Opening always applies the opening state, step 0, whatever step was followed before.
    form_.setUpAsLesson(lesson_->stateAt(0));
    // Built-in lessons are never added to the recent list.
    if (readFromFile(nameOrFile.toStdString()))
        rememberRecent(QFileInfo(nameOrFile).absoluteFilePath());
    showFollowed();
    return true;
}

void LessonSession::refuse(const QString& nameOrFile, const std::string& reason) {
    warn(&form_, QStringLiteral("refusedLessonBox"), tr("Ouvrir une leçon"),
         tr("La leçon « %1 » n'est pas ouverte ; les réglages de la console n'ont pas "
            "changé.")
             .arg(printableText(QFileInfo(nameOrFile).fileName())),
         printableText(QString::fromStdString(reason)));
}

void LessonSession::follow(const Lesson& lesson, int step) {
    lesson_ = lesson;
    // Unlike open, follow applies nothing to the form. A step past the end, such as 10 in a 4-step
    // lesson, becomes 4.
    step_ = std::clamp(step, 0, static_cast<int>(lesson.steps.size()));
    if (readFromFile(lesson.source))
        rememberRecent(QFileInfo(QString::fromStdString(lesson.source)).absoluteFilePath());
    showFollowed();
}

void LessonSession::goToStep(int step) {
    // Requests out of range are ignored, so previousStep at the opening does nothing.
    if (!lesson_ || step < 0 || step > static_cast<int>(lesson_->steps.size())) return;
    step_ = step;
    form_.setUpAsLesson(lesson_->stateAt(step_));
    showFollowed();
}

void LessonSession::previousStep() {
    goToStep(step_ - 1);
}

void LessonSession::nextStep() {
    goToStep(step_ + 1);
}

void LessonSession::showFollowed() {
    const int steps = lesson_ ? static_cast<int>(lesson_->steps.size()) : 0;
    form_.etapeprecedente1->setEnabled(lesson_ && step_ > 0);
    form_.etapesuivante1->setEnabled(lesson_ && step_ < steps);
    if (!lesson_ || !worded(*lesson_)) {
        if (panel_ != nullptr) panel_->hide();
        return;
    }
    // The panel is created on the first worded lesson, as a child of the form, and connected once.
    if (panel_ == nullptr) {
        panel_ = new LessonPanel(&form_);
        connect(panel_, &LessonPanel::previousAsked, this, &LessonSession::previousStep);
        connect(panel_, &LessonPanel::nextAsked, this, &LessonSession::nextStep);
    }
    panel_->showStep(*lesson_, step_);
    // The panel is only placed when it appears; later steps leave it where it stands. Polishing
    // first lets placeBeside read the panel's styled size.
    if (!panel_->isVisible()) {
        panel_->ensurePolished();
        if (form_.isVisible()) panel_->placeBeside(form_, measurementsAbove());
        // While the main window is hidden, the panel stays hidden too.
        if (form_.isVisible()) panel_->show();
    }
}

void LessonSession::keepPanelBeside() {
    if (panel_ != nullptr && panel_->isVisible()) panel_->placeBeside(form_, measurementsAbove());
}

const QWidget* LessonSession::measurementsAbove() const {
    // A null result makes placeBeside put the panel at the form's right instead of under the
    // measurements.
    return form_.measurementsBeside() ? form_.measurementsWindow() : nullptr;
}

bool LessonSession::save(const QString& path) {
    const std::string text = lessonText(form_.lessonState());
    QString reason;
    const bool written = writeWholeFile(
        path,
        [&text](QIODevice& file) {
            // A short write counts as a failure, just like an error.
            return file.write(text.data(), static_cast<qint64>(text.size())) ==
                   static_cast<qint64>(text.size());
        },
        &reason);
    if (!written) {
        warn(&form_, QStringLiteral("refusedSaveBox"), tr("Enregistrer la leçon"),
             tr("La leçon n'est pas enregistrée dans « %1 ».")
                 .arg(printableText(QFileInfo(path).fileName())),
             reason);
        return false;
    }
    // Only a save that succeeded is remembered as recent.
    rememberRecent(QFileInfo(path).absoluteFilePath());
    return true;
}

void LessonSession::openAsked() {
    QFileDialog dialog(&form_, tr("Ouvrir une leçon"), lastFolder());
    dialog.setObjectName(QStringLiteral("openLessonDialog"));
    // Qt's own dialog everywhere, as the charts' save dialog: the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Leçons (*.lesson)"), tr("Tous les fichiers (*)")});
    // A cancelled dialog, or one with no file chosen, leaves everything as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString chosen = dialog.selectedFiles().constFirst();
    // Chosen in a folder, it is a file whatever its name.
    open(QFileInfo(chosen).absoluteFilePath());
}

void LessonSession::saveAsked() {
    QFileDialog dialog(&form_, tr("Enregistrer la leçon"), lastFolder());
    dialog.setObjectName(QStringLiteral("saveLessonDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("Leçons (*.lesson)")});
    dialog.setDefaultSuffix(QStringLiteral("lesson"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString chosen = dialog.selectedFiles().constFirst();
    // The set-up alone would take the place of the lesson followed, its words and its steps.
    if (lesson_ && worded(*lesson_) &&
        QFileInfo(chosen) == QFileInfo(QString::fromStdString(lesson_->source))) {
        QMessageBox box(QMessageBox::Question, tr("Enregistrer la leçon"),
                        tr("« %1 » est la leçon suivie : l'enregistrer remplace ses textes et ses "
                           "étapes par le seul réglage de la console. Remplacer ?")
                            .arg(printableText(QFileInfo(chosen).fileName())),
                        QMessageBox::Yes | QMessageBox::No, &form_);
        box.setObjectName(QStringLiteral("replaceLessonBox"));
        box.setTextFormat(Qt::PlainText);
        // No is the default, so pressing Enter keeps the followed lesson's file.
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes) return;
    }
    save(chosen);
}

QString LessonSession::lastFolder() const {
    const QStringList recent = recentFiles();
    // The dialogs start in the folder of the latest recent file, or in the home folder when there
    // is none.
    return recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.constFirst()).absolutePath();
}

QStringList LessonSession::recentFiles() const {
    return consoleSettings()->value(QLatin1String(kRecentKey)).toStringList();
}

void LessonSession::rememberRecent(const QString& path) {
    QStringList recent = recentFiles();
    // Removing the path before prepending moves a repeated path to the front without duplicating
    // it.
    recent.removeAll(path);
    recent.prepend(path);
    storeRecent(recent.mid(0, kMostRecent));
}

void LessonSession::forgetRecent(const QString& path) {
    QStringList recent = recentFiles();
    recent.removeAll(path);
    storeRecent(recent);
}

void LessonSession::storeRecent(const QStringList& recent) {
    // A list that cannot be kept costs the menu its entries, not the lesson: nothing to say.
    const std::unique_ptr<QSettings> settings = consoleSettings();
    settings->setValue(QLatin1String(kRecentKey), recent);
    // The settings are synced before the menu is rebuilt from them, and another console reading
    // them sees the new list.
    settings->sync();
    fillRecentMenu();
}

void LessonSession::fillRecentMenu() {
    QMenu* menu = form_.leconsrecentes1;
    // The menu is rebuilt from scratch each time; items get "&1", "&2" and so on as their keys.
    menu->clear();
    const QStringList recent = recentFiles();
    int number = 0;
    for (const QString& path : recent) {
        ++number;
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(
            printableText(QFileInfo(path).fileName()).replace(u'&', QStringLiteral("&&"))));
        item->setToolTip(printableText(path));
        item->setData(path);
        // The path is captured by value, so each item opens its own path after the list is gone.
        connect(item, &QAction::triggered, this, [this, path] { open(path); });
    }
    menu->setEnabled(!recent.isEmpty());
}

void LessonSession::fillBuiltinMenu() {
    QMenu* menu = form_.leconsintegrees1;
    menu->clear();
    for (const BuiltinLesson& builtin : builtinLessons()) {
        const QString name = QString::fromLatin1(builtin.name);
        // Each built-in is parsed only to read its title in the console's language; if parsing
        // fails or the title is empty, the name is used instead.
        const LessonReading reading = parseLesson(builtin.text, builtin.name);
        QString title = reading.lesson
                            ? QString::fromStdString(wordsShown(reading.lesson->opening).title)
                            : QString();
        if (title.isEmpty()) title = name;
        QAction* item = menu->addAction(title.replace(u'&', QStringLiteral("&&")));
        item->setData(name);
        item->setToolTip(name);
        connect(item, &QAction::triggered, this, [this, name] { open(name); });
    }
}
