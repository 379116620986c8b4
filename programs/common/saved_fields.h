#pragma once
// A project file as a table: one row per saved value, in the file's order, each with the name the
// user knows it by and the case field it fills, of the field's own kind (text, 16-bit integer,
// single or double). One table serves reading, writing and copying the saved fields, so the three
// can never disagree on the order. A value that cannot be read names its number and its field.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "platform/core/list_file.h"

namespace stiffener::common {

template <class Case>
struct SavedField {
  using Text = std::string& (*)(Case&);
  using Int16 = std::int16_t& (*)(Case&);
  using Single = float& (*)(Case&);
  using Number = double& (*)(Case&);

  const char* name;  // as the user knows the value, for messages
  std::variant<Text, Int16, Single, Number> field;
};

// Throws the ProjectFileError that tells the user why value valueNumber (of valueCount, named
// name) could not be read.
[[noreturn]] void FailAtSavedValue(int valueNumber, int valueCount, const char* name, const platform::FileError& e);

// The reader of a project file; a missing or unreadable file throws its ProjectFileError.
platform::ListFileReader OpenProjectFile(const std::filesystem::path& path);

namespace saved_fields_detail {
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace saved_fields_detail

// Reads every value of the table into scratch, in order. A number field keeps the single-precision
// rounding of a typed value.
template <class Case, std::size_t N>
void ReadSavedFields(platform::ListFileReader& reader, const std::array<SavedField<Case>, N>& table, Case& scratch) {
  using saved_fields_detail::Overloaded;
  using F = SavedField<Case>;
  int valueNumber = 0;
  for (const F& saved : table) {
    ++valueNumber;
    try {
      std::visit(Overloaded{
                     [&](typename F::Text f) { f(scratch) = reader.readText(); },
                     [&](typename F::Int16 f) { f(scratch) = reader.readInt16(); },
                     [&](typename F::Single f) { f(scratch) = reader.readSingle(); },
                     [&](typename F::Number f) { f(scratch) = platform::keepSingleRounding(reader.readNumber()); },
                 },
                 saved.field);
    } catch (const platform::FileError& e) {
      FailAtSavedValue(valueNumber, static_cast<int>(N), saved.name, e);
    }
  }
}

// The file's text: one value per line.
template <class Case, std::size_t N>
std::string SavedFieldsText(const std::array<SavedField<Case>, N>& table, const Case& c) {
  using saved_fields_detail::Overloaded;
  using F = SavedField<Case>;
  // The table hands out references; writing only reads through them.
  auto& source = const_cast<Case&>(c);
  platform::ListFileWriter writer;
  for (const F& saved : table) {
    std::visit(Overloaded{
                   [&](typename F::Text f) { writer.text(f(source)); },
                   [&](typename F::Int16 f) { writer.int16(f(source)); },
                   [&](typename F::Single f) { writer.single(f(source)); },
                   [&](typename F::Number f) { writer.number(f(source)); },
               },
               saved.field);
    writer.endLine();
  }
  return writer.contents();
}

// Copies exactly the saved fields from one case to another.
template <class Case, std::size_t N>
void CopySavedFields(const std::array<SavedField<Case>, N>& table, const Case& from, Case& to) {
  auto& source = const_cast<Case&>(from);
  for (const SavedField<Case>& saved : table) {
    std::visit([&](auto f) { f(to) = f(source); }, saved.field);
  }
}

}  // namespace stiffener::common
