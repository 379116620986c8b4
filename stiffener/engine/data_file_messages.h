#pragma once
// The messages shown when a grade table or a profile catalogue cannot be read as it should.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/list_file.h"

namespace stiffener {

// The words a message uses for the rows of a table ("grade" / "grades", "row" / "rows").
struct RowWords {
  const char* one;
  const char* many;
};
inline constexpr RowWords kGradeRows{"grade", "grades"};
inline constexpr RowWords kCatalogueRows{"row", "rows"};

std::string MissingFileMessage(const std::filesystem::path& file);
std::string UnreadableFileMessage(std::string_view fileName, std::string_view reason, RowWords words);
std::string TooManyRowsMessage(std::string_view fileName, int maxRows, RowWords words);
// Row rowNumber (counted from 1) could not be used because of reason; the rows before it are.
std::string BadRowMessage(std::string_view fileName, int rowNumber, std::string_view reason, RowWords words);
// The reason for a read failure of the list-file readers.
std::string ReadFailureReason(platform::FileErrorKind kind);

}  // namespace stiffener
