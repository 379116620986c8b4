// The launcher window: its design, its activation, and what each button and Enter start.
#include "launcher/window/launcher_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_program_starter.h"
#include "platform/qt/qt_program_starter.h"

namespace launcher {
namespace {

constexpr ScreenMetrics kFullHd{0, 0, 1920, 1080, 15.0, 15.0};

// A program folder, another current folder (as a user's shell leaves it), the recording starter
// and notifier, and the window shown and active.
class LauncherWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(appFolder.isValid() && elsewhere.isValid());
    saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    ports.programStarter = &starter;
    ports.notifier = &notifier;
  }
  void TearDown() override { QDir::setCurrent(saved); }

  LauncherWindow& open() {
    window = std::make_unique<LauncherWindow>(ports, appFolder.path(), kFullHd);
    window->showAndActivate();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
  }
  template <class W>
  W* control(const char* name) const {
    auto* w = window->findChild<W*>(name);
    if (w == nullptr) ADD_FAILURE() << "no control " << name;
    return w;
  }
  QToolButton* button(const char* name) const { return control<QToolButton>(name); }
  std::string inAppFolder(const char* file) const { return QDir(appFolder.path()).filePath(file).toStdString(); }

  QTemporaryDir appFolder;
  QTemporaryDir elsewhere;
  QString saved;
  platform::RecordingProgramStarter starter;
  platform::RecordingNotifier notifier;
  platform::ProgramPorts ports;
  std::unique_ptr<LauncherWindow> window;
};

struct ProgramButton {
  const char* button;
  const char* program;
};
constexpr ProgramButton kProgramButtons[] = {
    {"Command3", "fenra1"}, {"Command4", "fenra2"}, {"Command5", "tavro"}, {"Command1", "durva"}};

TEST_F(LauncherWindowTest, EachProgramButtonStartsItsProgramFromTheProgramFolderAndCloses) {
  for (const ProgramButton& b : kProgramButtons) {
    SCOPED_TRACE(b.button);
    starter.starts.clear();
    open();
    QTest::mouseClick(button(b.button), Qt::LeftButton);
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].path, inAppFolder(b.program));
    // The program keeps the launcher's current folder.
    EXPECT_EQ(starter.starts[0].workingFolder, elsewhere.path().toStdString());
    EXPECT_FALSE(window->isVisible());
  }
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(LauncherWindowTest, AProgramThatCannotStartIsReportedAndTheLauncherStaysOpen) {
  open();
  starter.succeed = false;
  starter.failureReason = "the program file does not exist";
  button("Command1")->click();
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(notifier.messages[0].text,
            "can't start program - " + inAppFolder("durva") + "\n\nthe program file does not exist");
  EXPECT_EQ(notifier.messages[0].icon, platform::MessageIcon::Exclamation);
  EXPECT_TRUE(window->isVisible());
  // Another try, once the program is there, starts it and closes.
  starter.succeed = true;
  button("Command1")->click();
  EXPECT_EQ(starter.starts.size(), 2u);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(LauncherWindowTest, ExitAndTheCloseBoxStartNothing) {
  open();
  QTest::mouseClick(button("Command9"), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  open();
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(starter.starts.empty());
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(LauncherWindowTest, EnterClicksTheFocusedButtonOrDurva) {
  struct Case {
    const char* focus;  // null: as the window opens
    const char* expected;
  };
  for (const Case& c : {Case{nullptr, "durva"}, Case{"pic1", "durva"}, Case{"Command3", "fenra1"},
                        Case{"Command5", "tavro"}}) {
    SCOPED_TRACE(c.focus ? c.focus : "as opened");
    starter.starts.clear();
    open();
    if (c.focus != nullptr) {
      QWidget* target = control<QWidget>(c.focus);
      if (QLatin1String(c.focus) == QLatin1String("pic1")) {
        target->setFocusPolicy(Qt::StrongFocus);  // a focus outside every button
      }
      target->setFocus(Qt::OtherFocusReason);
      ASSERT_TRUE(target->hasFocus());
    }
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_Return);
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].path, inAppFolder(c.expected));
    EXPECT_FALSE(window->isVisible());
  }
}

TEST_F(LauncherWindowTest, ActivationSizesAndCentresTheWindowAndPlacesPic1) {
  open();
  // The offscreen platform draws no frame, so the outer size is the window's own.
  EXPECT_EQ(window->frameGeometry(), QRect(448, 175, 1024, 730));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // a fixed border
  EXPECT_EQ(window->windowTitle(), "KALDUR-NORSOK");
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window->windowIcon().isNull());
  EXPECT_EQ(control<QWidget>("pic1")->geometry(), QRect(142, 32, 741, 606));
}

TEST_F(LauncherWindowTest, ButtonsAndTitlesLieWhereTheWindowWasDesigned) {
  open();
  struct Place {
    const char* name;
    QRect rect;
  };
  // Twips of a 96-dpi screen in pixels; pr21 and pr23 centred across pic2 (573 pixels).
  for (const Place& p : {Place{"pic2", {87, 27, 573, 183}}, Place{"Command3", {138, 237, 193, 103}},
                         Place{"Command4", {402, 234, 196, 106}}, Place{"Command5", {135, 369, 196, 115}},
                         Place{"Command1", {402, 369, 196, 115}}, Place{"Command9", {255, 519, 223, 48}},
                         Place{"pr21", {18, 6, 537, 45}}, Place{"Line2", {21, 47, 525, 2}}, Place{"pr23", {70, 60, 432, 23}},
                         Place{"Label1", {69, 81, 432, 23}}, Place{"Label2", {27, 108, 519, 23}}}) {
    EXPECT_EQ(control<QWidget>(p.name)->geometry(), p.rect) << p.name;
  }
  EXPECT_EQ(button("Command9")->icon().isNull(), true);
  for (const char* name : {"Command3", "Command4", "Command5", "Command1"}) {
    EXPECT_FALSE(button(name)->icon().isNull()) << name;
    EXPECT_EQ(button(name)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << name;
  }
}

TEST_F(LauncherWindowTest, CaptionsAndTitlesShowWholeInTheirFonts) {
  open();
  struct Text {
    const char* name;
    const char* text;
    double pointSize;
  };
  for (const Text& t : {Text{"Command3", "FENRA1 ", 13.5}, Text{"Command4", "FENRA2 ", 13.5},
                        Text{"Command5", "TAVRO ", 13.5}, Text{"Command1", "DURVA ", 13.5},
                        Text{"Command9", "Exit", 18}, Text{"pr21", "KALDUR - NORSOK ", 24},
                        Text{"pr23", "Stability control of Plates, Stiffeners and Girders", 12},
                        Text{"Label1", "according to", 12},
                        Text{"Label2", "NORSOK, N-004 Rev 1 Dec 98, incl updates to 2000-11-10", 12}}) {
    SCOPED_TRACE(t.name);
    QWidget* w = control<QWidget>(t.name);
    const QString shown = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : button(t.name)->text();
    EXPECT_EQ(shown.toStdString(), t.text);
    const QFontInfo font(w->font());
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(w->font().pointSizeF(), t.pointSize);
    // Linux fonts must not clip a caption or a title.
    EXPECT_LE(w->fontMetrics().horizontalAdvance(shown.trimmed()), w->width());
  }
}

TEST_F(LauncherWindowTest, PanelsButtonsAndTheNameShowTheirColours) {
  open();
  auto colourAt = [this](const char* name, QPoint at) {
    return control<QWidget>(name)->grab().toImage().pixelColor(at).rgb();
  };
  EXPECT_EQ(colourAt("pic1", {5, 5}), QColor(192, 255, 192).rgb());
  EXPECT_EQ(colourAt("pic2", {5, 5}), QColor(128, 255, 128).rgb());
  EXPECT_EQ(colourAt("Label1", {2, 2}), QColor(128, 255, 128).rgb());
  for (const char* name : {"Command3", "Command4", "Command5", "Command1", "Command9"}) {
    EXPECT_EQ(colourAt(name, {5, 5}), QColor(128, 128, 255).rgb()) << name;
  }
  // Line2 runs across pic2 in the window-text colour, over the name's label.
  const QRgb text = window->palette().color(QPalette::WindowText).rgb();
  EXPECT_EQ(colourAt("pic2", {22, 47}), text);
  EXPECT_EQ(colourAt("pic2", {300, 48}), text);
  EXPECT_EQ(colourAt("pic2", {545, 48}), text);
  EXPECT_EQ(colourAt("pic2", {300, 50}), QColor(128, 255, 128).rgb());
  const QImage name = control<QWidget>("pr21")->grab().toImage();
  int red = 0;
  for (int y = 0; y < name.height(); ++y)
    for (int x = 0; x < name.width(); ++x) red += name.pixelColor(x, y).rgb() == QColor(255, 0, 0).rgb();
  EXPECT_GT(red, 50);
}

// A small program that leaves `marker` behind when it runs.
void WriteMarkingProgram(const QString& path, const QString& marker) {
  QFile script(path);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
  script.close();
  ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// With the real starter: the program of the program folder runs, in the launcher's current folder.
TEST_F(LauncherWindowTest, TheProgramOfTheProgramFolderRunsInTheCurrentFolder) {
  WriteMarkingProgram(QDir(appFolder.path()).filePath("tavro"), "tavro-started");
  platform::QtProgramStarter realStarter;
  ports.programStarter = &realStarter;
  open();
  button("Command5")->click();
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_FALSE(window->isVisible());
  const QString marker = QDir(elsewhere.path()).filePath("tavro-started");
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
}

// With the real starter: a program missing from the program folder is reported, even when a file
// of its name lies in the current folder, and nothing is run.
TEST_F(LauncherWindowTest, AMissingProgramIsNotLookedForInTheCurrentFolder) {
  const QString marker = QDir(elsewhere.path()).filePath("started");
  WriteMarkingProgram(QDir(elsewhere.path()).filePath("durva"), marker);

  platform::QtProgramStarter realStarter;
  ports.programStarter = &realStarter;
  open();
  button("Command1")->click();
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(notifier.messages[0].text,
            "can't start program - " + inAppFolder("durva") + "\n\nthe program file does not exist");
  EXPECT_TRUE(window->isVisible());
  QTest::qWait(200);
  EXPECT_FALSE(QFile::exists(marker));
}

}  // namespace
}  // namespace launcher
