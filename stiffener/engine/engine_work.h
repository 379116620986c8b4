#pragma once
// Intermediate quantities of the calculation steps (mean spacing, stress ratios, plate-field
// widths, factors of the z* scan, ...). Held with the case record and read only by the engine.

namespace stiffener {

struct EngineWork {
};

}  // namespace stiffener
