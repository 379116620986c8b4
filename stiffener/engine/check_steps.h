#pragma once
// The steps of a calculation run, in the order the run takes them. Each reads and writes the
// session's case record; those that show something write the main window through the session's
// ViewPort and Notifier. None recalculates by itself.

namespace stiffener {

struct StiffenerSession;
struct StiffenerCase;

// 1. Keeps s1 <= lv1 <= l and s2 <= lv2 <= l; corrects the first bound that is violated, writes
//    the box, moves the focus to it and tells the user.
void ClampLvDistances(StiffenerSession& session);

// 2. Mean spacing, design stresses at the stiffener and in the plate fields, plate-field widths.
void ComputeDesignStresses(StiffenerSession& session);

// 3. Effective plate width se (negative roots reported, EffectiveWidthError).
void ComputeEffectiveWidth(StiffenerSession& session);

// 4. Plate fields under lateral pressure and their buckling utilisation (LateralPressureError).
void CheckLateralPressure(StiffenerSession& session);

// 5. Section of stiffener with effective plate, plastic modulus, section classes, z* range.
void ComputeEffectiveSection(StiffenerSession& session);

// 6. Buckling lengths, strengths, resistances, moments and usage factors; writes the recommended
//    buckling length and moment factors into their boxes while they are chosen.
void ComputeUsageFactors(StiffenerSession& session);

// 7. The z* that makes the largest interaction usage factor smallest (continuous stiffener).
//    Runs ComputeUsageFactors first, then scans.
void OptimizeZStar(StiffenerSession& session);
// The scan alone, on the resistances and moments ComputeUsageFactors left.
void ScanZStar(StiffenerSession& session);

// 8. Which output frame shows the results: the moment-only check when the axial force is small
//    and the section is class 1 (and the option allows it).
bool UsesMomentOnlyOutput(const StiffenerCase& record);
// Makes the chosen frame visible, hides the other, and fills it.
void ShowOutput(StiffenerSession& session);
void ShowResults(StiffenerSession& session);
void ShowMomentOnlyResults(StiffenerSession& session);

}  // namespace stiffener
