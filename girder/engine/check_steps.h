#pragma once
// The steps of a girder calculation run, in the order the run takes them. Each reads what the
// earlier ones left in the session's case record and overwrites its own fields. A step that
// cannot go on (a zero divisor, a negative root, a value beyond single precision) throws
// CalculationFailure naming the quantity; the run reports it (calculate.h).

namespace girder {

struct GirderSession;
struct GirderCase;

// 1. Sigxs: the more compressive of the stresses at a quarter and at three quarters of the span,
//    never positive.
void ComputeDesignStresses(GirderSession& session);

// 2. The effective plate width le, with sFree, lMean and lFree: method 1 takes the stiffened
//    plate as effective against the transverse stress, method 2 does not.
void ComputeEffectiveWidthMethod1(GirderSession& session);
void ComputeEffectiveWidthMethod2(GirderSession& session);

// 3. The girder with its effective plate: area, neutral axes, moment of inertia, section moduli,
//    web and flange classes, class-4 reductions, shear resistance and the start value of z*.
void ComputeEffectiveSection(GirderSession& session);

// 4. Buckling length (recommended values written back into their boxes), buckling strengths,
//    p0, design forces and moments, resistances and usage factors including shear.
void ComputeUsageFactors(GirderSession& session);
// The first part of it: radius of gyration, buckling lengths, strengths and p0.
void ComputeBucklingStrengths(GirderSession& session);

// 5. The z* of a continuous girder that makes the governing usage factor smallest. Runs
//    ComputeUsageFactors first, then scans in steps of 1 mm.
void OptimizeZStar(GirderSession& session);
// The scan alone, on the forces, resistances and moments ComputeUsageFactors left.
void ScanZStar(GirderCase& record);

// 6. The results into the main window's output labels, usage factors coloured.
void ShowResults(GirderSession& session);

}  // namespace girder
