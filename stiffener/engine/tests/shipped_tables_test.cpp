// Sanity of the grade tables and profile catalogues shipped in data/.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/core/fakes/recording_notifier.h"
#include "stiffener/engine/grade_tables.h"
#include "stiffener/engine/profile_catalogue_io.h"
#include "stiffener/engine/profile_type.h"
#include "stiffener/engine/section_properties.h"

namespace stiffener {
namespace {

std::filesystem::path dataFolder() {
  const char* source = std::getenv("KALDUR_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "data";
}

class ShippedGradeTables : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedGradeTables, HoldCommonGradesWithFallingStrengthsAndTheUserDefinedLast) {
  GradeTable table;
  const TableReadResult result = ReadGradeTable(dataFolder() / GetParam(), table);
  ASSERT_TRUE(result.complete()) << result.message;
  ASSERT_GE(table.rows.size(), 4u);
  ASSERT_LE(table.rows.size(), static_cast<std::size_t>(GradeTable::kMaxRows));
  EXPECT_EQ(table.rows.back().name, "User defined");
  EXPECT_EQ(table.rows[2].name, "S355");
  for (std::size_t i = 0; i + 1 < table.rows.size(); ++i) {
    const auto& v = table.rows[i].values;
    for (std::size_t band = 0; band < 7; ++band) {
      EXPECT_GT(v[2 * band], 0) << table.rows[i].name;
      if (band > 0) {
        EXPECT_LE(v[2 * band], v[2 * band - 2]) << table.rows[i].name << ": strength rises";
      }
      if (band > 0 && band < 6) {
        EXPECT_GT(v[2 * band + 1], v[2 * band - 1]) << table.rows[i].name << ": limits";
      }
    }
    // The grade's name is its strength in the thinnest band.
    EXPECT_EQ(std::to_string(static_cast<int>(v[0])), table.rows[i].name.substr(1, 3));
  }
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedGradeTables, ::testing::Values(kPlateGradeFile, kStiffenerGradeFile));

class ShippedCatalogues : public ::testing::TestWithParam<CatalogueKind> {};

TEST_P(ShippedCatalogues, LoadCompletelyWithRisingSizesAndUsableSections) {
  const CatalogueKind kind = GetParam();
  CatalogueTable table;
  const TableReadResult result = LoadCatalogueTable(dataFolder() / catalogueSpec(kind).fileName, kind, table);
  ASSERT_TRUE(result.complete()) << result.message;
  ASSERT_GE(table.rows.size(), 10u);
  ASSERT_LE(static_cast<int>(table.rows.size()), catalogueSpec(kind).maxRows);

  std::map<float, double> bulbAreaByHeight;
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const CatalogueRow& row = table.rows[i];
    if (i > 0) {
      EXPECT_LE(table.rows[i - 1], row) << "row " << i << " is not in rising order";
    }
    const float H = row[0];
    switch (kind) {
      case CatalogueKind::HP: {
        const float tw = row[1], c = row[2], r = row[3], A = row[4];
        EXPECT_GT(c + tw - 0.5 * r, tw) << "row " << i;
        EXPECT_GT(A, H * tw) << "row " << i;
        // One bulb per height: only the web's share of the area grows with its thickness.
        const auto [it, first] = bulbAreaByHeight.emplace(H, A - H * tw);
        if (!first) {
          EXPECT_NEAR(it->second, A - H * tw, 1.0) << "row " << i;
        }
        break;
      }
      case CatalogueKind::L:
        EXPECT_LE(row[1], H) << "row " << i << ": the longer leg stands as the web";
        EXPECT_EQ(row[2], row[3]) << "row " << i << ": rolled angles have one thickness";
        break;
      case CatalogueKind::T:
        EXPECT_GT(row[1], row[2]) << "row " << i;
        EXPECT_GT(H, row[3]) << "row " << i;
        break;
      case CatalogueKind::F:
        EXPECT_GT(H, 4 * row[1]) << "row " << i;
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedCatalogues,
                         ::testing::Values(CatalogueKind::HP, CatalogueKind::L, CatalogueKind::T, CatalogueKind::F));

int typeOf(CatalogueKind kind) {
  for (const ProfileTypeRow& row : ProfileTypeTable()) {
    if (row.catalogue == kind) return row.code;
  }
  return -1;
}

// Every shipped row, copied into the case as its dialog does, gives a section whose centroid
// lies inside its height.
TEST(ShippedCatalogueSections, EveryRowGivesFiniteProperties) {
  StiffenerSession session;
  SetDefaults(session.record);
  session.AppFolder = dataFolder().string();
  ASSERT_TRUE(LoadProfileTables(session));
  StiffenerCase& c = session.record;
  for (CatalogueKind kind : kCatalogueKinds) {
    for (const CatalogueRow& row : session.catalogue.table(kind).rows) {
      c.H = row[0];
      switch (kind) {
        case CatalogueKind::HP: c.tw = row[1]; c.c = row[2]; c.r = row[3]; c.A = row[4]; break;
        case CatalogueKind::F: c.tw = row[1]; break;
        default: c.B = row[1]; c.tw = row[2]; c.tf = row[3];
      }
      SelectStiffenerProfile(session, typeOf(kind));
      EXPECT_TRUE(std::isfinite(c.Iy) && c.Iy > 0) << CatalogueDesignation(kind, row, '.');
      EXPECT_GT(c.ez, 0) << CatalogueDesignation(kind, row, '.');
      EXPECT_LT(c.ez, c.H) << CatalogueDesignation(kind, row, '.');
      EXPECT_GT(c.hw, 0) << CatalogueDesignation(kind, row, '.');
    }
  }
}

// The first case of the program: S355 for the 20 mm plate and for the 12 mm governing thickness
// of the default built-up angle.
TEST(ShippedGradeTablesAtStartUp, DefaultGradeGivesS355Strengths) {
  StiffenerSession session;
  platform::RecordingNotifier notifier;
  session.notifier = &notifier;
  session.AppFolder = dataFolder().string();
  SetDefaults(session.record);
  ASSERT_TRUE(ReadMaterialTables(session));
  ApplyPlateGrade(session, session.record.plateGrade);
  SelectStiffenerProfile(session, session.record.ProfileType);
  EXPECT_EQ(session.record.fyp, 345.0f);
  EXPECT_EQ(session.record.fys, 355.0f);
  EXPECT_TRUE(notifier.messages.empty());
}

}  // namespace
}  // namespace stiffener
