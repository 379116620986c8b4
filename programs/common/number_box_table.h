#pragma once
// The boxes of a main window's input panels configured from one table: for each number box its
// case field and pattern, its limits with their messages, the box that Enter moves to and the
// steps of leaving; the project and identification boxes store their texts and move on.

#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/numeric_field.h"
#include "platform/qt/text_field.h"

namespace stiffener::common {

// A limit of a box: the value is rejected when `rejects` holds. A few boxes say the same limit
// in other words when they are left.
struct BoxLimit {
  std::function<bool()> rejects;
  std::string message;
  std::string leavingMessage = {};
};

// One number box of the table.
struct NumberBoxRow {
  platform::NumericField* box;
  platform::FieldBinding field;
  std::vector<BoxLimit> limits;  // the first limit that rejects the value gives the message
  QWidget* next;                 // the box that an accepted Enter moves to
  std::function<void(bool)> leaving;
  std::function<void()> afterStore = {};
  std::function<void()> enterAccepted = {};
};

// Configures every box of the table; `stored` is told after every store.
void ConfigureNumberBoxes(const platform::NumericFieldContext& context, const std::vector<NumberBoxRow>& rows,
                          const std::function<void()>& stored);

// The project and identification boxes store their texts in the record. Enter moves from the
// project box to the identification box, and from there to the typed buckling length of the
// shown page of the end-condition tab when typed values are chosen, else to `otherwise`. Record
// holds project, ident, Sniped, ManualContinuous and ManualSniped.
template <class Record>
void ConfigureProjectBoxes(platform::TextField* project, platform::TextField* ident, Record& c,
                           QWidget* continuousLength, QWidget* snipedLength, QWidget* otherwise) {
  project->configure([&c](std::string text) { c.project = std::move(text); }, [ident]() -> QWidget* { return ident; });
  ident->configure([&c](std::string text) { c.ident = std::move(text); },
                   [&c, continuousLength, snipedLength, otherwise]() -> QWidget* {
                     if (c.Sniped == 0 && c.ManualContinuous == 1) return continuousLength;
                     if (c.Sniped == 1 && c.ManualSniped == 1) return snipedLength;
                     return otherwise;
                   });
}

}  // namespace stiffener::common
