#include <gtest/gtest.h>

#include <set>
#include <string>

#include "stiffener/engine/profile_type.h"

namespace stiffener {
namespace {

TEST(ProfileTypeTable, RowsStandAtTheirCodesAndNamesAreUnique) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < ProfileTypeTable().size(); ++i) {
    const ProfileTypeRow& row = ProfileTypeTable()[i];
    EXPECT_EQ(row.code, static_cast<int>(i));
    EXPECT_EQ(FindProfileType(row.code), &row);
    EXPECT_TRUE(names.insert(row.menuItem).second) << row.menuItem;
    EXPECT_TRUE(names.insert(row.dialog).second) << row.dialog;
  }
  EXPECT_EQ(FindProfileType(-1), nullptr);
  EXPECT_EQ(FindProfileType(10), nullptr);
}

TEST(ProfileTypeTable, OnlyTheFourTableTypesHaveACatalogue) {
  const std::pair<int, CatalogueKind> catalogueTypes[] = {
      {profile_type::LTable, CatalogueKind::L}, {profile_type::TTable, CatalogueKind::T},
      {profile_type::FlatBarTable, CatalogueKind::F}, {profile_type::HPTable, CatalogueKind::HP}};
  int withCatalogue = 0;
  for (const ProfileTypeRow& row : ProfileTypeTable()) withCatalogue += row.catalogue.has_value();
  EXPECT_EQ(withCatalogue, 4);
  for (const auto& [code, kind] : catalogueTypes) {
    ASSERT_TRUE(FindProfileType(code)->catalogue.has_value()) << code;
    EXPECT_EQ(*FindProfileType(code)->catalogue, kind);
  }
  EXPECT_EQ(FindProfileType(profile_type::HPTable)->dimensions & (kDimB | kDimTf), 0u);
  EXPECT_NE(FindProfileType(profile_type::HPTable)->dimensions & kDimA, 0u);
}

}  // namespace
}  // namespace stiffener
