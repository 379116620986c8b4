/*
 * Turns each table row into the settings of one number box, folding the row's limits into a single
 * callback that returns a message or nothing.
 */
#include "programs/common/number_box_table.h"

#include <optional>

namespace stiffener::common {

namespace {

using platform::FieldEvent;

std::function<std::optional<std::string>(FieldEvent)> firstFailed(std::vector<BoxLimit> limits) {
  // The closure owns its copy of the limits, so it does not read the table again when a box asks
  // later.
  return [limits = std::move(limits)](FieldEvent event) -> std::optional<std::string> {
    for (const BoxLimit& limit : limits) {
      if (!limit.rejects()) continue;
      // If two limits fail, the earlier one in the row answers. On leaving, an empty
      // leavingMessage falls back to the general message.
      if (event == FieldEvent::Leaving && !limit.leavingMessage.empty()) return limit.leavingMessage;
      return limit.message;
    }
    return std::nullopt;
  };
}

}  // namespace

void ConfigureNumberBoxes(const platform::NumericFieldContext& context, const std::vector<NumberBoxRow>& rows,
                          const std::function<void()>& stored) {
  for (const NumberBoxRow& row : rows) {
    platform::NumericFieldSettings settings;
    settings.field = row.field;
    if (!row.limits.empty()) settings.firstRejection = firstFailed(row.limits);
    settings.afterStore = row.afterStore;
    settings.enterAccepted = row.enterAccepted;
    settings.next = [next = row.next] { return next; };
    settings.leavingSteps = row.leaving;
    settings.stored = stored;
    row.box->configure(context, std::move(settings));
  }
}

}  // namespace stiffener::common
