#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "girder/engine/calculate.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/girder_tables.h"
#include "girder/engine/stiffener_profile.h"
#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/engine/grade_tables.h"
#include "stiffener/engine/profile_type.h"

// The start-up sequence on the grade tables and catalogues shipped in data/, and every pairing of
// girder and stiffener type on them.

namespace girder {
namespace {

namespace pt = stiffener::profile_type;

class StartUpCheck : public ::testing::Test {
 protected:
  StartUpCheck() {
    session.mainForm = &view;
    session.notifier = &notifier;
    const char* source = std::getenv("KALDUR_SOURCE_DIR");
    session.AppFolder = (std::filesystem::path(source ? source : ".") / "data").string();
    SetDefaults(session);
  }

  void StartUp() {
    ASSERT_TRUE(ReadMaterialTables(session));
    ASSERT_TRUE(LoadProfileTables(session));
    ApplyPlateGrade(session, session.record.plateGrade);
    ASSERT_EQ(SelectGirderProfile(session, session.record.girderType), ProfileSelection::Applied);
    ASSERT_EQ(SelectStiffenerProfile(session, session.record.stiffenerType), ProfileSelection::Applied);
    ApplyStiffenerGrade(session, session.record.girderGrade);
    Calculate(session);
  }

  platform::RecordingViewPort view;
  platform::RecordingNotifier notifier;
  GirderSession session;
};

TEST_F(StartUpCheck, DefaultCaseRunsCleanOnTheShippedTables) {
  StartUp();
  const GirderCase& c = session.record;
  EXPECT_EQ(session.CalculationError, 0) << session.CalculationFailure;
  EXPECT_TRUE(notifier.texts().empty());
  EXPECT_EQ(c.fyp, stiffener::BandYieldStrength(session.plateGrades.rows[2], 20));
  EXPECT_EQ(c.fyg, stiffener::BandYieldStrength(session.girderGrades.rows[2], 20));
  EXPECT_EQ(view.control("girderprof").text, "Built-up: T 600x200x12.0x20.0");
  EXPECT_EQ(c.stiffener.H, session.catalogue.angles.rows[0][0]);
  for (double uf : {c.UF1g, c.UF1p, static_cast<double>(c.UF2g), c.UF2p, static_cast<double>(c.UF1v)}) {
    EXPECT_TRUE(std::isfinite(uf));
    EXPECT_GE(uf, 0);
  }
}

TEST_F(StartUpCheck, EveryGirderTypeWithEveryStiffenerTypeChecks) {
  StartUp();
  GirderCase& c = session.record;
  // The largest catalogue girders; a small axial force, so that no catalogue girder buckles.
  const auto& cat = session.catalogue;
  c.girder.catalogueRow = {static_cast<std::int16_t>(cat.hp.lastRowIndex()),
                           static_cast<std::int16_t>(cat.angles.lastRowIndex()),
                           static_cast<std::int16_t>(cat.tees.lastRowIndex()),
                           static_cast<std::int16_t>(cat.flatBars.lastRowIndex())};
  c.Sigy = -5;
  for (int girderType = 0; girderType <= pt::UProfile; ++girderType) {
    for (int stiffenerType = 0; stiffenerType <= pt::IBuiltUp; ++stiffenerType) {
      for (const std::int16_t sniped : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "girder " << girderType << " stiffener " << stiffenerType << " sniped "
                                        << sniped);
        c.girder.H = 600;
        c.girder.B = 200;
        c.girder.tw = 12;
        c.girder.tf = 20;
        c.stiffener.H = 200;
        c.stiffener.B = 90;
        c.stiffener.tw = 9;
        c.stiffener.tf = 12;
        c.girderType = static_cast<std::int16_t>(girderType);
        c.stiffenerType = static_cast<std::int16_t>(stiffenerType);
        c.Sniped = sniped;
        c.ZStarOptimize = 1;
        ASSERT_EQ(SelectGirderProfile(session, girderType), ProfileSelection::Applied);
        ASSERT_EQ(SelectStiffenerProfile(session, stiffenerType), ProfileSelection::Applied);
        Calculate(session);
        EXPECT_EQ(session.CalculationError, 0) << session.CalculationFailure;
        EXPECT_TRUE(std::isfinite(c.UF1g) && std::isfinite(c.UF2p) && std::isfinite(c.UF1v));
      }
    }
  }
}

}  // namespace
}  // namespace girder
