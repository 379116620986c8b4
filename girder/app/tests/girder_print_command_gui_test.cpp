// File > Print of the girder window with the girder report: the box being edited is committed
// and the case recalculated before the page is drawn, a cancel prints nothing, a failure is
// said; and the window's load sketch is the girder's.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "girder/app/durva_commands.h"
#include "girder/app/durva_procedures.h"
#include "girder/app/durva_window.h"
#include "girder/app/tests/support/durva_window_fixture.h"
#include "girder/report/girder_report_page.h"
#include "platform/core/fakes/drawing_assertions.h"
#include "platform/core/fakes/fixed_clock.h"
#include "platform/core/fakes/recording_print_provider.h"
#include "platform/core/number_format.h"
#include "platform/qt/input_box.h"
#include "stiffener/report/tests/support/report_test_page.h"

namespace girder {
namespace {

using report_test::PrintedEndingAt;

// The girder window as the program builds it, with a recording printer and a fixed clock.
class GirderPrintCommand : public ::testing::Test {
 protected:
  // The order matters: the tables are on disk and the ports filled in before the window is built,
  // and the report page is set before startUp. The default fixture is not used because the printer
  // and clock must be this test's own.
  void SetUp() override {
    durva::testing::WriteFixtureTables(folder);
    ports.notifier = &notifier;
    ports.fileDialogs = &fileDialogs;
    ports.settings = &settings;
    ports.help = &help;
    ports.programStarter = &starter;
    ports.modalRunner = &modal;
    ports.printer = &printer;
    ports.clock = &clock;
    durva::DurvaProcedures procedures = durva::DefaultDurvaProcedures();
    procedures.formatOnePointOne = [] { return std::string("1.1"); };
    window = std::make_unique<durva::DurvaWindow>(ports, session,
                                                  QString::fromStdString(folder.path()), procedures);
    // The drawer is given the same session the window edits, and the same clock as the ports, so a
    // page drawn later shows the case as it stands at that moment.
    durva::InstallDurvaCommands(*window).setReportPage(GirderReportPageDrawer(session, clock));
    ASSERT_TRUE(window->startUp());
    window->showAndActivate();
    QApplication::setActiveWindow(window.get());
    // Keyboard focus, and with it the leaving of a box, works only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Types into a box as the user does after clicking it, and stays in it.
  void typeInto(const char* name, const QString& text) {
    auto* box = window->findChild<QLineEdit*>(name);
    // A fatal assertion in a helper returns from the helper alone; the calling test goes on.
    ASSERT_NE(box, nullptr) << name;
    {
      // Suppression covers only the move of focus into the box. It ends with this block, so the
      // typed text is still committed in the normal way when Print is triggered.
      const platform::InputBox::SuppressLeaving quiet;
      box->setFocus(Qt::MouseFocusReason);
    }
    // Selecting everything makes the typed text replace the old value instead of being inserted
    // into it.
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  void print() { window->menuAction("mnuprint")->trigger(); }

  // Members are destroyed in reverse order, so the window, declared last, goes before the session,
  // ports and fakes it refers to.
  durva::testing::TestFolder folder;
  platform::RecordingNotifier notifier;
  platform::ScriptedFileDialogs fileDialogs;
  platform::MemorySettingsStore settings;
  platform::RecordingHelpViewer help;
  platform::RecordingProgramStarter starter;
  platform::ScriptedModalRunner modal;
  platform::RecordingPrintProvider printer;
  platform::FixedClock clock{"31.12.2026", 12, 7};
  platform::ProgramPorts ports;
  GirderSession session;
  std::unique_ptr<durva::DurvaWindow> window;
};

TEST_F(GirderPrintCommand, PrintsTheEditedValueWithTheResultsOfItsOwnCalculation) {
  // A case that already failed would leave no meaningful factor to compare with.
  ASSERT_EQ(session.CalculationError, 0) << session.CalculationFailure;
  const double oldUF1g = session.record.UF1g;
  typeInto("isigx1", "-150");
  print();

  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_TRUE(printer.jobs[0]->ended);
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_EQ(session.record.Sigx1, -150) << "the box was committed before printing";
  const auto& page = printer.jobs[0]->page;
  EXPECT_TRUE(PrintedEndingAt(page, "-150.0", 26, 29)) << "the typed stress is on the report";
  EXPECT_NE(session.record.UF1g, oldUF1g) << "the case was recalculated";
  // The expected text comes from the recalculated record, so a page drawn before the recalculation
  // would show a different factor.
  const std::string uf = platform::formatPattern(session.record.UF1g, "#0.00");
  auto label = page.findText("UF1g = ");
  ASSERT_TRUE(label);
  // The label's height picks the value printed on the same row.
  auto value = report_test::TextAfter(page, "UF1g = ", label->y);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->text, uf) << "the factor of the printed inputs";
  // The minute is printed without a leading zero: 12 and 7 give "12:7".
  EXPECT_TRUE(page.findText("12:7")) << "the clock of the ports";
}

TEST_F(GirderPrintCommand, ACancelledDialogPrintsNothingAndSaysNothing) {
  // An empty choice stands for a cancelled dialog. The dialog is still counted as shown, which
  // tells a cancel from a command that never ran.
  printer.choice = std::nullopt;
  print();
  EXPECT_EQ(printer.dialogsShown, 1);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(GirderPrintCommand, APrintThatFailsIsReported) {
  // Two copies are asked for and the first fails as it ends. One job begun and none sent shows
  // that the second copy was not tried.
  printer.choice = platform::PrintChoice{2};
  printer.failEndAtJob = 1;
  print();
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.messages[0].text.find("could not be printed"), std::string::npos);
  EXPECT_NE(notifier.messages[0].text.find("out of paper"), std::string::npos);
  EXPECT_EQ(printer.jobsSent(), 0);
  EXPECT_EQ(printer.jobs.size(), 1u) << "no further copy after the failure";
}

TEST_F(GirderPrintCommand, TheWindowsLoadSketchIsTheGirdersOfTheCase) {
  const durva::DurvaProcedures procedures = durva::DefaultDurvaProcedures();
  // The procedure is a callable that may be empty, so it is checked before the call.
  ASSERT_TRUE(procedures.drawLoadSketch);
  platform::RecordingDrawTarget box(400, 300);
  // 100 units across 400 pixels and 75 across 300 give 4 pixels per unit both ways. The first y is
  // the larger one, so y grows upwards.
  box.setScale(0, 75, 100, 0);
  // The sign of psd decides on which side the arrowheads are drawn; a negative value puts them on
  // the plate side, as the segment from (81, 62) to (79, 64) shows.
  session.record.psd = -0.1;
  procedures.drawLoadSketch(box, session, 4, 2);
  auto sigx = box.findText("Sigx");
  ASSERT_TRUE(sigx);
  EXPECT_DOUBLE_EQ(sigx->x, 2);
  auto psd = box.findText("psd");
  ASSERT_TRUE(psd);
  EXPECT_DOUBLE_EQ(psd->x, 77);
  EXPECT_TRUE(platform::HasSegment(box, 81, 62, 79, 64)) << "arrowheads on the plate side";
}

}  // namespace
}  // namespace girder
