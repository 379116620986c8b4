/*
 * Turns the saved inputs of the case into text and back by one table, kSavedFields. Writing,
 * reading and copying all go through it, so they agree on the fields and their order. Reading from
 * a path and from a string meet in readFields(), which fills the case and then tests the two
 * profile types.
 */
#include "girder/app/project_file.h"

#include <array>
#include <cstdint>

#include "platform/core/list_file.h"
#include "programs/common/project_file_error.h"
#include "programs/common/saved_fields.h"

namespace durva {

namespace {

using girder::GirderCase;
using stiffener::common::ProjectFileError;

using SavedField = stiffener::common::SavedField<GirderCase>;
using TextField = SavedField::Text;
using Int16Field = SavedField::Int16;
using SingleField = SavedField::Single;
using NumberField = SavedField::Number;

// Each macro makes one table row: a label and a function returning a reference to the member,
// which can serve reading as well as writing. The member may be a path such as
// girder.catalogueRow.HP, as it is pasted behind "c.". The macro has to fit the member's exact
// type: a float& cannot bind to a double, so a wrong choice does not compile.
#define DURVA_TEXT(label, member) {label, TextField{[](GirderCase& c) -> std::string& { return c.member; }}}
#define DURVA_INT16(label, member) {label, Int16Field{[](GirderCase& c) -> std::int16_t& { return c.member; }}}
#define DURVA_SINGLE(label, member) {label, SingleField{[](GirderCase& c) -> float& { return c.member; }}}
#define DURVA_NUMBER(label, member) {label, NumberField{[](GirderCase& c) -> double& { return c.member; }}}

// The file's order. Note where it differs from the window: gm before fyp, fyg and E; l1 and l2
// before lks and lkc; the girder's dimensions before the stiffener's; mf sniped before mf
// continuous, at the very end.
const std::array<SavedField, kProjectFileValues> kSavedFields{{
    DURVA_TEXT("project name", project),
    DURVA_TEXT("identification", ident),
    DURVA_INT16("plate grade", plateGrade),
    DURVA_INT16("girder grade", girderGrade),
    DURVA_INT16("sniped girder", Sniped),
    DURVA_INT16("typed values, continuous", ManualContinuous),
    DURVA_INT16("typed values, sniped", ManualSniped),
    DURVA_INT16("z* optimisation", ZStarOptimize),
    DURVA_INT16("web class 4", WebClass4),
    DURVA_INT16("effective width method", EffectiveWidthMethod),
    DURVA_INT16("girder profile type", girderType),
    DURVA_INT16("girder HP catalogue row", girder.catalogueRow.HP),
    DURVA_INT16("girder L catalogue row", girder.catalogueRow.L),
    DURVA_INT16("girder T catalogue row", girder.catalogueRow.T),
    DURVA_INT16("girder flat-bar catalogue row", girder.catalogueRow.F),
    DURVA_INT16("stiffener profile type", stiffenerType),
    DURVA_INT16("stiffener HP catalogue row", stiffener.catalogueRow.HP),
    DURVA_INT16("stiffener L catalogue row", stiffener.catalogueRow.L),
    DURVA_INT16("stiffener T catalogue row", stiffener.catalogueRow.T),
    DURVA_INT16("stiffener flat-bar catalogue row", stiffener.catalogueRow.F),
    DURVA_SINGLE("gm", gm),
    DURVA_SINGLE("fyp", fyp),
    DURVA_SINGLE("fyg", fyg),
    DURVA_SINGLE("E", E),
    DURVA_NUMBER("s", s),
    DURVA_NUMBER("l1", l1),
    DURVA_NUMBER("l2", l2),
    DURVA_NUMBER("lk (sniped)", lks),
    DURVA_NUMBER("lk (continuous)", lkc),
    DURVA_NUMBER("Lt", Lt),
    DURVA_NUMBER("Lg", Lg),
    DURVA_SINGLE("ng", ng),
    DURVA_NUMBER("t", t),
    DURVA_NUMBER("Sigx1", Sigx1),
    DURVA_SINGLE("Sigx3", Sigx3),
    DURVA_NUMBER("Sigy", Sigy),
    DURVA_SINGLE("Tau", Tau),
    DURVA_NUMBER("psd", psd),
    DURVA_NUMBER("M1", M1),
    DURVA_NUMBER("M2", M2),
    DURVA_SINGLE("V1", V1),
    DURVA_NUMBER("girder H", girder.H),
    DURVA_NUMBER("girder B", girder.B),
    DURVA_NUMBER("girder tw", girder.tw),
    DURVA_NUMBER("girder tf", girder.tf),
    DURVA_NUMBER("stiffener H", stiffener.H),
    DURVA_NUMBER("stiffener B", stiffener.B),
    DURVA_NUMBER("stiffener tw", stiffener.tw),
    DURVA_SINGLE("stiffener tf", stiffener.tf),
    DURVA_NUMBER("ms", ms),
    DURVA_SINGLE("mf (sniped)", mfSniped),
    DURVA_SINGLE("mf (continuous)", mfContinuous),
}};

#undef DURVA_TEXT
#undef DURVA_INT16
#undef DURVA_SINGLE
#undef DURVA_NUMBER

// Counted from 1 in the table above: ten values precede the girder type, and its four catalogue
// rows put the stiffener type at 16. The numbers serve only the error text, so the compiler does
// not notice when a row inserted further up shifts them.
constexpr int kGirderTypeValue = 11;     // its line in the file
constexpr int kStiffenerTypeValue = 16;
// These match the last positions in kGirderProfileItems (nine names) and kStiffenerProfileItems
// (ten names). A type added there needs its limit raised here, or project files that hold it are
// refused.
constexpr std::int16_t kLastGirderType = 8;
constexpr std::int16_t kLastStiffenerType = 9;

// Both ends are tested, so a negative type is refused too. A girder type of 9 gives "Value 11
// (girder profile type) is 9; the types are 0 to 8."
void checkType(std::int16_t type, std::int16_t last, int valueNumber, const char* what) {
  if (type >= 0 && type <= last) return;
  throw ProjectFileError(ProjectFileError::Kind::Unreadable,
                         "Value " + std::to_string(valueNumber) + " (" + what + ") is " + std::to_string(type) +
                             "; the types are 0 to " + std::to_string(last) + ".");
}

// The types are tested after all fields have been read, so scratch has already been changed when a
// test throws.
void readFields(platform::ListFileReader& reader, GirderCase& scratch) {
  stiffener::common::ReadSavedFields(reader, kSavedFields, scratch);
  checkType(scratch.girderType, kLastGirderType, kGirderTypeValue, "girder profile type");
  checkType(scratch.stiffenerType, kLastStiffenerType, kStiffenerTypeValue, "stiffener profile type");
}

}  // namespace

std::string ProjectFileText(const GirderCase& c) {
  return stiffener::common::SavedFieldsText(kSavedFields, c);
}

void ReadProjectFile(const std::filesystem::path& path, GirderCase& scratch) {
  platform::ListFileReader reader = stiffener::common::OpenProjectFile(path);
  readFields(reader, scratch);
}

// Takes the same path as a file once the reader exists, with the same type checks.
void ReadProjectText(std::string text, GirderCase& scratch) {
  auto reader = platform::ListFileReader::fromText(std::move(text));
  readFields(reader, scratch);
}

// The profile types are not tested here; the values go across as they stand.
void CopySavedFields(const GirderCase& from, GirderCase& to) {
  stiffener::common::CopySavedFields(kSavedFields, from, to);
}

}  // namespace durva
