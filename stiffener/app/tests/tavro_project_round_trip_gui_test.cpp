// With the real engine: a case typed into the window, saved, and opened again after a fresh
// start gives back every input and the same results.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "stiffener/app/file_commands.h"
#include "stiffener/app/project_file.h"
#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

TEST(TavroProjectRoundTrip, ACaseSurvivesSaveQuitStartAndOpen) {
  const TempFolder cases;
  const std::string path = cases.file("typed case.tavro");
  StiffenerCase saved;
  double usage[5] = {};
  {
    TavroWindowHarness first;
    ASSERT_TRUE(first.start());
    tavro::InstallTavroCommands(*first.window);
    // Typed values are stored rounded to single precision; the file must give them back so.
    first.typeInto("it", "14.3");
    first.pressTab("it");
    first.typeInto("isigx2", "-87.6");
    first.pressTab("isigx2");
    first.typeInto("ip1", "0.035");
    first.pressTab("ip1");
    first.typeInto("iproj", "Jacket \"B\"");
    first.pressTab("iproj");
    first.fileDialogs.answer(path);
    first.window->menuAction("mnusave")->trigger();
    ASSERT_TRUE(first.notifier.messages.empty()) << first.notifier.texts().front();
    saved = first.session.record;
    const StiffenerCase& r = first.session.record;
    double results[5] = {r.UF1s, r.UF1p, r.UF2s, r.UF2p, r.UFl};
    std::copy(std::begin(results), std::end(results), usage);
  }
  TavroWindowHarness next;
  ASSERT_TRUE(next.start());
  tavro::InstallTavroCommands(*next.window);
  next.fileDialogs.answer(path);
  next.window->menuAction("mnuopen")->trigger();
  ASSERT_TRUE(next.notifier.messages.empty()) << next.notifier.texts().front();

  const StiffenerCase& back = next.session.record;
  EXPECT_EQ(back.t, saved.t);
  EXPECT_EQ(back.t, static_cast<double>(14.3f));
  EXPECT_EQ(back.Sigx2, saved.Sigx2);
  EXPECT_EQ(back.psd, saved.psd);
  EXPECT_EQ(back.project, "Jacket 'B'");
  EXPECT_EQ(back.fyp, saved.fyp);
  EXPECT_EQ(ProjectFileText(back).substr(ProjectFileText(back).find("\r\n", 0)),
            ProjectFileText(saved).substr(ProjectFileText(saved).find("\r\n", 0)));
  EXPECT_EQ(back.UF1s, usage[0]);
  EXPECT_EQ(back.UF1p, usage[1]);
  EXPECT_EQ(back.UF2s, usage[2]);
  EXPECT_EQ(back.UF2p, usage[3]);
  EXPECT_EQ(back.UFl, usage[4]);
  EXPECT_EQ(next.box("it")->text(), "14.3");
  EXPECT_EQ(next.window->windowTitle().toStdString(), "TAVRO: " + path);
}

}  // namespace
}  // namespace stiffener::testing
