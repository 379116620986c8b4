#include "stiffener/app/project_file.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/list_file.h"
#include "programs/common/project_file_error.h"
#include "programs/common/saved_fields.h"

namespace stiffener {

namespace {

using SavedField = common::SavedField<StiffenerCase>;
using TextField = SavedField::Text;
using Int16Field = SavedField::Int16;
using SingleField = SavedField::Single;
using NumberField = SavedField::Number;

// The file's order. Note where it differs from the window: gm before fyp, fys and E; the
// spacings before lv1, lv2 and l; r before c.
const std::array<SavedField, kProjectFileValues> kSavedFields{{
    {"project name", TextField{[](StiffenerCase& c) -> std::string& { return c.project; }}},
    {"identification", TextField{[](StiffenerCase& c) -> std::string& { return c.ident; }}},
    {"plate grade", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.plateGrade; }}},
    {"stiffener grade", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.stiffenerGrade; }}},
    {"sniped stiffener", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.Sniped; }}},
    {"typed values, continuous", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.ManualContinuous; }}},
    {"typed values, sniped", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.ManualSniped; }}},
    {"z* optimisation", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.ZStarOptimize; }}},
    {"moment-only check", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.OnlyMomentCheck; }}},
    {"profile type", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.ProfileType; }}},
    {"HP catalogue row", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.catalogueRow.HP; }}},
    {"L catalogue row", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.catalogueRow.L; }}},
    {"T catalogue row", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.catalogueRow.T; }}},
    {"flat-bar catalogue row", Int16Field{[](StiffenerCase& c) -> std::int16_t& { return c.catalogueRow.F; }}},
    {"gm", SingleField{[](StiffenerCase& c) -> float& { return c.gm; }}},
    {"fyp", SingleField{[](StiffenerCase& c) -> float& { return c.fyp; }}},
    {"fys", SingleField{[](StiffenerCase& c) -> float& { return c.fys; }}},
    {"E", SingleField{[](StiffenerCase& c) -> float& { return c.E; }}},
    {"s1", NumberField{[](StiffenerCase& c) -> double& { return c.s1; }}},
    {"s2", NumberField{[](StiffenerCase& c) -> double& { return c.s2; }}},
    {"lv1", NumberField{[](StiffenerCase& c) -> double& { return c.lv1; }}},
    {"lv2", NumberField{[](StiffenerCase& c) -> double& { return c.lv2; }}},
    {"l", NumberField{[](StiffenerCase& c) -> double& { return c.l; }}},
    {"lk (sniped)", NumberField{[](StiffenerCase& c) -> double& { return c.lks; }}},
    {"lk (continuous)", NumberField{[](StiffenerCase& c) -> double& { return c.lkc; }}},
    {"lt", NumberField{[](StiffenerCase& c) -> double& { return c.lt; }}},
    {"Lg", SingleField{[](StiffenerCase& c) -> float& { return c.Lg; }}},
    {"t", NumberField{[](StiffenerCase& c) -> double& { return c.t; }}},
    {"Sigx1", NumberField{[](StiffenerCase& c) -> double& { return c.Sigx1; }}},
    {"Sigx2", SingleField{[](StiffenerCase& c) -> float& { return c.Sigx2; }}},
    {"Sigy1", NumberField{[](StiffenerCase& c) -> double& { return c.Sigy1; }}},
    {"Sigy3", SingleField{[](StiffenerCase& c) -> float& { return c.Sigy3; }}},
    {"Tau", SingleField{[](StiffenerCase& c) -> float& { return c.Tau; }}},
    {"psd", NumberField{[](StiffenerCase& c) -> double& { return c.psd; }}},
    {"A", NumberField{[](StiffenerCase& c) -> double& { return c.A; }}},
    {"H", NumberField{[](StiffenerCase& c) -> double& { return c.H; }}},
    {"B", NumberField{[](StiffenerCase& c) -> double& { return c.B; }}},
    {"tw", NumberField{[](StiffenerCase& c) -> double& { return c.tw; }}},
    {"tf", NumberField{[](StiffenerCase& c) -> double& { return c.tf; }}},
    {"r", NumberField{[](StiffenerCase& c) -> double& { return c.r; }}},
    {"c", NumberField{[](StiffenerCase& c) -> double& { return c.c; }}},
    {"ms", NumberField{[](StiffenerCase& c) -> double& { return c.ms; }}},
    {"mf (sniped)", SingleField{[](StiffenerCase& c) -> float& { return c.mfSniped; }}},
    {"mf (continuous)", SingleField{[](StiffenerCase& c) -> float& { return c.mfContinuous; }}},
}};

constexpr int kProfileTypeValue = 10;  // its line in the file
constexpr std::int16_t kLastProfileType = 9;

void readFields(platform::ListFileReader& reader, StiffenerCase& scratch) {
  common::ReadSavedFields(reader, kSavedFields, scratch);
  if (scratch.ProfileType < 0 || scratch.ProfileType > kLastProfileType) {
    throw common::ProjectFileError(
        common::ProjectFileError::Kind::Unreadable,
        "Value " + std::to_string(kProfileTypeValue) + " (profile type) is " + std::to_string(scratch.ProfileType) +
            "; the profile types are 0 to " + std::to_string(kLastProfileType) + ".");
  }
}

}  // namespace

std::string ProjectFileText(const StiffenerCase& c) {
  return common::SavedFieldsText(kSavedFields, c);
}

void ReadProjectFile(const std::filesystem::path& path, StiffenerCase& scratch) {
  platform::ListFileReader reader = common::OpenProjectFile(path);
  readFields(reader, scratch);
}

void ReadProjectText(std::string text, StiffenerCase& scratch) {
  auto reader = platform::ListFileReader::fromText(std::move(text));
  readFields(reader, scratch);
}

void CopySavedFields(const StiffenerCase& from, StiffenerCase& to) {
  common::CopySavedFields(kSavedFields, from, to);
}

}  // namespace stiffener
