// Lessons in the console: opened from a file, the built-in and recent menus or a drop, walked
// step by step, and the console's set-up saved as a lesson that opens on the same screen.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "console/TMeasurements.h"
#include "console/console_translations.h"
#include "console/guide_window.h"
#include "console/lesson_panel.h"
#include "console/lesson_session.h"
#include "tests/support/answer_modal.h"
#include "tests/support/form_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

QString qs(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Types a name in Qt's own file dialog and presses Return, as the operator does.
void typeFileName(QFileDialog& dialog, const QString& typed) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->clear();
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
}

// What a refusal's box said, answered as the operator would.
struct BoxWatch {
    explicit BoxWatch(QObject& scope) {
        answerNextModal<QMessageBox>(scope, [this](QMessageBox* box) {
            name = box->objectName();
            said = box->text() + u'\n' + box->informativeText();
            box->accept();
        });
    }
    QString name;
    QString said;
};

// Everything a lesson can set, as the console holds it: the controls, the display menu, the
// switch; with the charts' points when a cycle ran.
struct Screen {
    LessonState state;
    TeachingView view;
    double target = 0.0;
    double jammer = 0.0;
    bool operator==(const Screen&) const = default;
};

Screen screenOf(TForm1& form) {
    return {form.lessonState(), form.teachingView(), form.iKnob2->position(),
            form.iKnob1->position()};
}

struct SetUpCase {
    const char* name;
    std::function<void(TForm1&)> set;
};

void clickCalculOf(TForm1& form) {
    QTest::mouseClick(form.Button2, Qt::LeftButton);
}

const SetUpCase kSetUps[] = {
    {"DesignStart", [](TForm1&) {}},
    {"KnobsTurned",
     [](TForm1& form) {
         form.iKnob2->setPosition(30.0);
         form.iKnob1->setPosition(34.3);
     }},
    {"BoxesAndSliders",
     [](TForm1& form) {
         QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
         QTest::mouseClick(form.CheckBox2, Qt::LeftButton);
         form.ScrollBar5->setValue(-50);
         form.ScrollBar32->setValue(0);
         form.ScrollBar1->setValue(0);
     }},
    {"DisplayItemsAndScene",
     [](TForm1& form) {
         TeachingView view;
         view.markers = true;
         view.wholeCurves = true;
         view.selection = BeamSelection::Nearest;
         view.measurements = true;
         view.adaptivePattern = true;
         form.setTeachingView(view);
         form.measurementsWindow()->snrBox->setValue(-12.5);
         form.measurementsWindow()->inrBox->setValue(55.0);
         form.iKnob2->setPosition(12.0);
     }},
    {"ComputedAndScanning",
     [](TForm1& form) {
         form.iKnob2->setPosition(45.0);
         form.iKnob1->setPosition(60.0);
         clickCalculOf(form);
         QTest::mouseClick(form.iSwitchRocker2, Qt::LeftButton, {},
                           form.iSwitchRocker2->rect().center());
     }},
};

class LessonSaveOpen : public FormTest, public testing::WithParamInterface<SetUpCase> {};

// What a teacher saves opens, in another console, on the same screen.
TEST_P(LessonSaveOpen, AnotherConsoleOpensTheSameSetUp) {
    ScratchFolder folder("lesson_save_open_");
    const QString file = qs(folder.path / "class.lesson");
    GetParam().set(form);
    ASSERT_TRUE(form.lessons().save(file));

    TForm1 other;
    other.show();
    ASSERT_TRUE(other.lessons().open(file));
    EXPECT_EQ(screenOf(other), screenOf(form)) << contentsOf(folder.path / "class.lesson");
    EXPECT_EQ(other.operatorSettings(), form.operatorSettings());
    EXPECT_EQ(other.iSwitchRocker2->isActive(), form.iSwitchRocker2->isActive());
    EXPECT_EQ(other.Timer1->isActive(), form.Timer1->isActive());
    EXPECT_EQ(litLamps(*other.iLedMatrix1), litLamps(*form.iLedMatrix1));
    EXPECT_EQ(litLamps(*other.iLedMatrix2), litLamps(*form.iLedMatrix2));
    EXPECT_EQ(firstDifference(contentsOf(other), contentsOf(form)), "");
    // A set-up has no words and no steps: no panel to read.
    EXPECT_TRUE(other.lessons().panel() == nullptr || !other.lessons().panel()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(SetUps, LessonSaveOpen, testing::ValuesIn(kSetUps),
                         [](const auto& info) { return std::string(info.param.name); });

using LessonSessionTest = FormTest;

// The console off its start in every way a lesson could change.
void moveEverything(TForm1& form) {
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    form.ScrollBar3->setValue(-20);
    form.iKnob2->setPosition(50.0);
    form.iKnob1->setPosition(70.0);
    TeachingView view;
    view.degrees = true;
    view.polarGrid = true;
    form.setTeachingView(view);
    form.measurementsWindow()->inrBox->setValue(10.0);
    QTest::mouseClick(form.iSwitchRocker2, Qt::LeftButton, {},
                      form.iSwitchRocker2->rect().center());
}

// What a lesson does not name returns to the design's start value: it opens on what its text
// speaks of, whatever the class did before.
TEST_F(LessonSessionTest, OpeningReturnsWhatTheLessonDoesNotNameToTheStart) {
    ScratchFolder folder("lesson_open_start_");
    std::ofstream(folder.path / "short.lesson") << "format = 1\ntarget = 30\nmarkers = on\n";
    moveEverything(form);
    ASSERT_TRUE(form.lessons().open(qs(folder.path / "short.lesson")));
    LessonState wanted;
    wanted.setup.target = 30.0;
    wanted.view.markers = true;
    EXPECT_EQ(form.lessonState(), wanted);
    EXPECT_EQ(form.iKnob1->position(), 0.0);
    EXPECT_EQ(litLamps(*form.iLedMatrix1), std::vector<int>{5});
    EXPECT_EQ(litLamps(*form.iLedMatrix2), std::vector<int>{0});
    EXPECT_FALSE(form.Timer1->isActive());
}

struct BrokenCase {
    const char* name;
    std::string text;  // empty: no file at all
    const char* said;  // what the box must name beside the file
};

class LessonRefused : public FormTest, public testing::WithParamInterface<BrokenCase> {};

// A refused lesson opens nothing: the box names the file, the line and the fault, and the
// console is as the class left it, the lesson it followed included.
TEST_P(LessonRefused, LeavesTheConsoleAsItWas) {
    ScratchFolder folder("lesson_refused_");
    std::ofstream(folder.path / "good.lesson") << "format = 1\ntitle = Bonne\n[step 1]\n"
                                                  "window = on\n[step 2]\nwindow = off\n";
    const std::filesystem::path broken = folder.path / "broken.lesson";
    if (!GetParam().text.empty()) std::ofstream(broken) << GetParam().text;
    ASSERT_TRUE(form.lessons().open(qs(folder.path / "good.lesson")));
    form.lessons().goToStep(1);
    moveEverything(form);
    const Screen before = screenOf(form);
    const ChartContents charts = contentsOf(form);

    BoxWatch box(form);
    EXPECT_FALSE(form.lessons().open(qs(broken)));
    EXPECT_EQ(box.name, QStringLiteral("refusedLessonBox"));
    EXPECT_TRUE(box.said.contains(QStringLiteral("broken.lesson"))) << box.said.toStdString();
    EXPECT_TRUE(box.said.contains(QString::fromUtf8(GetParam().said))) << box.said.toStdString();
    EXPECT_EQ(screenOf(form), before);
    EXPECT_EQ(firstDifference(contentsOf(form), charts), "");
    ASSERT_NE(form.lessons().lesson(), nullptr);
    EXPECT_EQ(form.lessons().step(), 1);
    EXPECT_TRUE(form.lessons().lesson()->source.ends_with("good.lesson"));
}

INSTANTIATE_TEST_SUITE_P(
    Broken, LessonRefused,
    testing::Values(BrokenCase{"ValueOutOfRange", "format = 1\ntarget = 91\n", ":2: "},
                    BrokenCase{"UnknownKey", "format = 1\n\nloudness = 3\n", ":3: unknown key"},
                    BrokenCase{"NoFormat", "target = 30\n", "format = 1"},
                    BrokenCase{"BadStep", "format = 1\n[step 2]\n", ":2: "},
                    BrokenCase{"NotUtf8", "format = 1\ntitle = \xff\xfe\n", ":2: "},
                    BrokenCase{"Missing", "", "No such file"}),
    [](const auto& info) { return std::string(info.param.name); });

const char kTwoSteps[] =
    "format = 1\n"
    "title = Deux étapes\n"
    "title[en] = Two steps\n"
    "text = Le début.\n"
    "target = 30\n"
    "[step 1]\n"
    "title = La fenêtre\n"
    "window = on\n"
    "calcul = on\n"
    "[step 2]\n"
    "title = Le balayage\n"
    "auto = on\n";

// The panel walks the steps by its buttons and by the menu's keys, each step applied through
// the controls over the ones before it, and back again.
TEST_F(LessonSessionTest, StepsAreWalkedByThePanelAndByTheKeys) {
    ScratchFolder folder("lesson_steps_");
    std::ofstream(folder.path / "steps.lesson") << kTwoSteps;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(form.lessons().open(qs(folder.path / "steps.lesson")));
    LessonPanel* panel = form.lessons().panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 5000));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Deux étapes"));
    EXPECT_EQ(panel->stepLabel->text(), QStringLiteral("étape 0 / 2"));
    EXPECT_FALSE(panel->previousButton->isEnabled());
    EXPECT_FALSE(form.etapeprecedente1->isEnabled());

    QTest::mouseClick(panel->nextButton, Qt::LeftButton);
    EXPECT_EQ(form.lessons().step(), 1);
    EXPECT_EQ(panel->stepLabel->text(), QStringLiteral("étape 1 / 2"));
    EXPECT_EQ(panel->titleLabel->text(), QStringLiteral("La fenêtre"));
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.iXYPlot1->channel(0).count(), 32);  // the step's calcul, through the button

    form.activateWindow();
    QTest::keyClick(&form, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(form.lessons().step(), 2);
    EXPECT_TRUE(form.iSwitchRocker2->isActive());
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_FALSE(panel->nextButton->isEnabled());
    EXPECT_FALSE(form.etapesuivante1->isEnabled());

    QTest::keyClick(&form, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form.lessons().step(), 1);
    EXPECT_FALSE(form.iSwitchRocker2->isActive());
    EXPECT_FALSE(form.Timer1->isActive());
    QTest::mouseClick(panel->previousButton, Qt::LeftButton);
    EXPECT_EQ(form.lessons().step(), 0);
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.iKnob2->position(), 30.0);
    // Before the step's "calcul", the charts are as before any: empty, and so saved.
    EXPECT_EQ(form.iXYPlot1->channel(0).count(), 0);
    EXPECT_EQ(form.iXYPlot2->channel(0).count(), 0);
    EXPECT_FALSE(form.lessonState().calculRan);

    // Alt+Left in the guide is the guide's Back, not a step of the lesson.
    form.lessons().goToStep(2);
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_NE(form.guideWindow(), nullptr);
    // The offscreen platform leaves the main window active on a child window's request: the
    // window a click would activate is made active here.
    QApplication::setActiveWindow(form.guideWindow());
    ASSERT_EQ(QApplication::activeWindow(), form.guideWindow());
    QTest::keyClick(form.guideWindow()->browser(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form.lessons().step(), 2);
    // In the panel, from its text, the same keys as in the main window.
    QApplication::setActiveWindow(panel);
    ASSERT_EQ(QApplication::activeWindow(), panel);
    QTest::keyClick(panel->textView, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form.lessons().step(), 1);
    QTest::keyClick(panel->textView, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(form.lessons().step(), 2);
}

// A scan tick is not a "calcul": saved after one, the lesson does not ask for a calcul that
// would show the 16 beams where the scan showed its three.
TEST_F(LessonSessionTest, AScanIsNotSavedAsACalcul) {
    ScratchFolder folder("lesson_scan_saved_");
    ChartFlushWatch ticked{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
    flipSwitch();
    ASSERT_TRUE(ticked.wait(5000));
    flipSwitch();
    ASSERT_GT(form.iXYPlot1->channel(0).count(), 0);
    ASSERT_TRUE(form.lessons().save(qs(folder.path / "scan.lesson")));
    EXPECT_EQ(contentsOf(folder.path / "scan.lesson"), "format = 1\n");
    clickCalcul();
    ASSERT_TRUE(form.lessons().save(qs(folder.path / "calcul.lesson")));
    EXPECT_EQ(contentsOf(folder.path / "calcul.lesson"), "format = 1\ncalcul = on\n");
}

// Saving over the lesson followed would leave the set-up alone in its place: asked first, and
// "No" writes nothing.
TEST_F(LessonSessionTest, SavingOverTheLessonFollowedAsksFirst) {
    ScratchFolder folder("lesson_save_over_");
    std::ofstream(folder.path / "steps.lesson") << kTwoSteps;
    ASSERT_TRUE(form.lessons().open(qs(folder.path / "steps.lesson")));
    form.show();
    QString asked;
    answerNextModal<QFileDialog>(form, [&](QFileDialog* dialog) {
        dialog->setDirectory(qs(folder.path));
        // Qt's own question first (the file exists), then ours.
        answerNextModal<QMessageBox>(form, [&](QMessageBox* exists) {
            answerNextModal<QMessageBox>(form, [&](QMessageBox* ours) {
                asked = ours->objectName();
                ours->button(QMessageBox::No)->click();
            });
            exists->button(QMessageBox::Yes)->click();
        });
        typeFileName(*dialog, QStringLiteral("steps.lesson"));
    });
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asked, QStringLiteral("replaceLessonBox"));
    EXPECT_EQ(contentsOf(folder.path / "steps.lesson"), std::string(kTwoSteps));
}

// The lesson's words follow the console's language where the lesson gives them.
TEST_F(LessonSessionTest, ThePanelSpeaksTheConsolesLanguage) {
    ScratchFolder folder("lesson_language_");
    std::ofstream(folder.path / "steps.lesson") << kTwoSteps;
    installConsoleTranslations(*qApp, ConsoleOptions::Language::English);
    form.show();
    const bool opened = form.lessons().open(qs(folder.path / "steps.lesson"));
    const QString title = form.lessons().panel() ? form.lessons().panel()->windowTitle() : "";
    form.lessons().goToStep(1);
    const QString untranslated = form.lessons().panel()->titleLabel->text();
    installConsoleTranslations(*qApp, ConsoleOptions::Language::French);
    ASSERT_TRUE(opened);
    EXPECT_EQ(title, QStringLiteral("Two steps"));
    // Step 1 has no English title: the French one stands.
    EXPECT_EQ(untranslated, QStringLiteral("La fenêtre"));
}

// Every built-in lesson is in the File menu, and opens from it.
TEST_F(LessonSessionTest, TheBuiltInMenuOpensEveryBuiltInLesson) {
    const QList<QAction*> items = form.leconsintegrees1->actions();
    ASSERT_EQ(static_cast<std::size_t>(items.size()), builtinLessons().size());
    for (QAction* item : items) {
        item->trigger();
        ASSERT_NE(form.lessons().lesson(), nullptr);
        EXPECT_EQ(QString::fromStdString(form.lessons().lesson()->source), item->data().toString());
        EXPECT_EQ(form.lessons().step(), 0);
        EXPECT_FALSE(item->text().isEmpty());
        // Set up as the lesson's opening says.
        const LessonState opening = form.lessons().lesson()->stateAt(0);
        EXPECT_EQ(form.iKnob2->position(), opening.setup.target.value_or(0.0));
        EXPECT_EQ(form.iKnob1->position(), opening.setup.jammer.value_or(0.0));
        EXPECT_EQ(form.operatorSettings(), opening.setup.settings);
        EXPECT_EQ(form.teachingView(), opening.view.over(TeachingView{}));
    }
}

// A lesson the guide links to opens in the console, as from the built-in menu.
TEST_F(LessonSessionTest, TheGuidesLessonLinksOpenTheLesson) {
    form.show();
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_NE(form.guideWindow(), nullptr);
    emit form.guideWindow()->lessonAsked(QStringLiteral("hann-window"));
    ASSERT_NE(form.lessons().lesson(), nullptr);
    EXPECT_EQ(form.lessons().lesson()->source, "hann-window");
    EXPECT_EQ(form.iKnob2->position(), form.lessons().lesson()->stateAt(0).setup.target);
}

// Opened and saved files come back first in "Leçons récentes", once each.
TEST_F(LessonSessionTest, RecentFilesComeFirstOnceEach) {
    ScratchFolder folder("lesson_recent_");
    const QString first = qs(folder.path / "first.lesson");
    const QString second = qs(folder.path / "second.lesson");
    std::ofstream(folder.path / "first.lesson") << "format = 1\ntarget = 10\n";
    ASSERT_TRUE(form.lessons().open(first));
    ASSERT_TRUE(form.lessons().save(second));
    ASSERT_TRUE(form.lessons().open(first));
    const QList<QAction*> items = form.leconsrecentes1->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0]->data().toString(), first);
    EXPECT_EQ(items[1]->data().toString(), second);
    EXPECT_EQ(form.lessons().recentFiles().count(first), 1);
    items[1]->trigger();
    EXPECT_EQ(form.lessons().recentFiles().value(0), second);

    // Gone from its folder, it is said so once and leaves the list.
    std::filesystem::remove(folder.path / "second.lesson");
    BoxWatch box(form);
    form.leconsrecentes1->actions().value(0)->trigger();
    EXPECT_EQ(box.name, QStringLiteral("refusedLessonBox"));
    EXPECT_FALSE(form.lessons().recentFiles().contains(second));
    EXPECT_EQ(form.lessons().recentFiles().value(0), first);
}

// A file dropped on the window opens as the menu opens it; two files at once are not taken.
TEST_F(LessonSessionTest, ADroppedLessonOpens) {
    ScratchFolder folder("lesson_drop_");
    std::ofstream(folder.path / "dropped.lesson") << "format = 1\njammer = 45\n";
    form.show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(qs(folder.path / "dropped.lesson"))});
    const QPoint at = form.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&form, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&form, &drop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.iKnob1->position() == 45.0; }, 5000));
    EXPECT_EQ(form.iKnob1->position(), 45.0);
    ASSERT_NE(form.lessons().lesson(), nullptr);

    // Two files at once are not one lesson: the drop is not even taken.
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(qs(folder.path / "a.lesson")),
                 QUrl::fromLocalFile(qs(folder.path / "b.lesson"))});
    QDragEnterEvent refused(at, Qt::CopyAction, &two, Qt::LeftButton, {});
    refused.setAccepted(false);
    QApplication::sendEvent(&form, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// Saving goes through the dialog; a file that cannot be written is said so, and nothing is left.
TEST_F(LessonSessionTest, SavingThroughTheDialogAndFailingLoudly) {
    ScratchFolder folder("lesson_save_dialog_");
    form.iKnob2->setPosition(20.0);
    form.show();
    answerNextModal<QFileDialog>(form, [&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("saveLessonDialog"));
        dialog->setDirectory(qs(folder.path));
        // Typed as the operator types it, without the suffix.
        typeFileName(*dialog, QStringLiteral("named"));
    });
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The dialog, answered inside the key's handling, gave the lesson its suffix.
    EXPECT_EQ(contentsOf(folder.path / "named.lesson"), std::string("format = 1\ntarget = 20\n"));

    BoxWatch box(form);
    EXPECT_FALSE(form.lessons().save(qs(folder.path / "no-such-folder" / "x.lesson")));
    EXPECT_EQ(box.name, QStringLiteral("refusedSaveBox"));
    EXPECT_TRUE(box.said.contains(QStringLiteral("x.lesson")));
    EXPECT_EQ(folder.files(), 1u);
}

// The menu's keys are none the charts take: a chart with the focus keeps its own (Ctrl+S saves
// the chart, not the lesson).
TEST_F(LessonSessionTest, MenuShortcutsTakeNoChartKey) {
    QList<QKeySequence> chartKeys;
    for (XYPlot* chart : {form.iXYPlot1, form.iXYPlot2, form.iXYPlot3})
        for (const QAction* key : chart->actions())
            chartKeys << key->shortcuts();
    ASSERT_TRUE(chartKeys.contains(QKeySequence::keyBindings(QKeySequence::Save).value(0)));
    int menuKeys = 0;
    for (const QMenu* menu : {form.File1, form.Affichage1, form.Help1}) {
        for (const QAction* item : menu->actions()) {
            for (const QKeySequence& key : item->shortcuts()) {
                ++menuKeys;
                EXPECT_FALSE(chartKeys.contains(key)) << item->objectName().toStdString()
                                                      << " takes " << key.toString().toStdString();
            }
        }
    }
    EXPECT_GE(menuKeys, 5);  // open, save, the two steps, the guide
}

}  // namespace
