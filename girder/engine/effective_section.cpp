#include <cmath>

#include "girder/engine/check_steps.h"
#include "girder/engine/checked_math.h"
#include "girder/engine/girder_session.h"
#include "platform/core/number_parse.h"
#include "stiffener/engine/profile_type.h"

namespace girder {

namespace {

namespace pt = stiffener::profile_type;

constexpr double kEta = 1.2;  // shear factor of the web

bool isFlatBar(int type) { return type == pt::FlatBarTable || type == pt::FlatBarBuiltUp; }

// Every limit is "at most": a ratio exactly on a limit takes the lower class. A limit with a zero
// divisor (no compressed web at all) is infinite and so gives class 1.
int firstClassHolding(double ratio, double class1, double class2, double class3) {
  if (ratio <= class1) return 1;
  if (ratio <= class2) return 2;
  if (ratio <= class3) return 3;
  return 4;
}

// Class of a web in bending (not flat bars), with α the compressed share and ψ the stress ratio.
int bendingWebClass(double webRatio, double alpha, double psi, double eps) {
  if (alpha < 0) return 1;
  double class1 = 0, class2 = 0;
  if (alpha > 0.5) {
    class1 = 396 * eps / (13 * alpha - 1);
    class2 = 456 * eps / (13 * alpha - 1);
  } else {
    class1 = 36 * eps / alpha;
    class2 = 41.5 * eps / alpha;
  }
  const double class3 = psi > -1 ? 126 * eps / (2 + psi) : 62 * eps * (1 - psi) * std::sqrt(-psi);
  return firstClassHolding(webRatio, class1, class2, class3);
}

void elasticSection(GirderCase& c, char decimalSeparator) {
  const GirderSection& g = c.girder;
  const double t = c.t;
  c.Agross = g.A + c.le * t;
  c.Ae = Single(c.Agross, "the effective area Ae");
  c.zp = Divide(g.A * (g.zc + t / 2), c.Ae, "the neutral axis (effective area Ae = 0)");
  if (c.Sniped == 1) {
    c.zStar = c.zp / 1000;
  } else {
    c.zStar = 0;
    c.zpWhole = std::floor(c.zp);
    c.ztWhole = WholeFloor(g.H + t / 2 - c.zp, {"the distance zt of the z* range", "mm", decimalSeparator});
  }
  c.zt = g.H + t / 2 - c.zp;
  c.Ie = c.le * Cube(t) / 12 + g.Iy + g.A * Square(g.zc + t / 2 - c.zp) + c.le * t * Square(c.zp);
  c.WepTension = c.WepCompression = Divide(c.Ie, c.zp, "the section modulus Wep (zp = 0)");
  c.WegTension = c.WegCompression = Divide(c.Ie, c.zt, "the section modulus Weg (zt = 0)");
}

void plasticNeutralAxis(GirderCase& c) {
  const GirderSection& g = c.girder;
  const double t = c.t;
  const double bp = Divide(c.fyp, c.fyg, "the plastic neutral axis (fyg = 0)") * c.le;
  const double half = (g.A + bp * t) / 2;
  const double plateShare = bp * t;
  if (plateShare > half) {
    c.zpPlastic = Divide(half, bp, "the plastic neutral axis (plate width bp = 0)");
  } else if (c.girderType == pt::RHS) {
    if (plateShare + g.B * g.tw > half) {
      c.zpPlastic = Divide(half - plateShare, g.B, "the plastic neutral axis (B = 0)") + t;
    } else {
      c.zpPlastic = Divide(half - plateShare - g.B * g.tw, 2 * g.tw, "the plastic neutral axis (t = 0)") + t + g.tw;
    }
  } else if (c.girderType == pt::UProfile) {
    c.zpPlastic = Divide(half - plateShare, 2 * g.tw, "the plastic neutral axis (t = 0)") + t;
  } else {
    c.zpPlastic = Divide(half - plateShare, g.tw, "the plastic neutral axis (tw = 0)") + t;
  }
}

void shearResistance(GirderCase& c, double eps) {
  const GirderSection& g = c.girder;
  const bool twoWebs = c.girderType == pt::RHS || c.girderType == pt::UProfile;
  const double webArea = (twoWebs ? 2 : 1) * g.hw * g.tw;
  double chi = 1;
  if (!isFlatBar(c.girderType) && !(g.webRatio < 72 * eps / kEta)) {
    const double lambda = g.webRatio / (86.4 * eps);
    if (lambda < 0.83 / kEta) {
      chi = kEta;
    } else if (lambda < 1.08) {
      chi = 0.83 / lambda;
    } else {
      chi = 1.37 / (0.7 + lambda);
    }
  }
  c.VRd = Single(Divide(webArea * chi * c.fyg / std::sqrt(3.0), c.gm, "the shear resistance (gm = 0)") / 1000,
                 "the shear resistance VRd");
}

void sectionClasses(GirderCase& c, double eps) {
  const GirderSection& g = c.girder;
  const double ratio = g.webRatio;
  const double compressed = c.zp - c.t / 2;  // elastic height of the web in compression
  const double a = Divide(c.zpPlastic - c.t, g.hw, "the web classes (web height hw = 0)");
  const double tensionSide = g.hw - compressed;

  if (isFlatBar(c.girderType)) {
    double alpha = a;
    if (alpha <= 0) alpha = 0.001;
    const double root = alpha * std::sqrt(alpha);
    c.webClassMCompression = firstClassHolding(ratio, 10 * eps / root, 11 * eps / root, 23 * eps * std::sqrt(23.8));

    double alphaT = 1 - a;
    if (alphaT > 1) alphaT = 1;
    const double psi = -Divide(compressed, tensionSide, "the web class (hw equals zp - t/2)");
    const double kSigma = 0.57 - 0.21 * psi + 0.07 * Square(psi);
    c.webClassMTension = firstClassHolding(ratio, 10 * eps / alphaT, 11 * eps / alphaT,
                                           23 * eps * Root(kSigma, "the web class: k sigma is negative"));
    c.webClassN = firstClassHolding(ratio, 10 * eps, 11 * eps, 15 * eps);
  } else {
    double alpha = a;
    if (alpha > 1) alpha = 1;
    const double psi = -Divide(tensionSide, compressed, "the web class (zp equals t/2)");
    c.webClassMCompression = bendingWebClass(ratio, alpha, psi, eps);

    double alphaT = 1 - a;
    if (alphaT > 1) alphaT = 1;
    const double psiT = -Divide(compressed, tensionSide, "the web class (hw equals zp - t/2)");
    c.webClassMTension = bendingWebClass(ratio, alphaT, psiT, eps);
    c.webClassN = firstClassHolding(ratio, 33 * eps, 38 * eps, 42 * eps);
  }

  const double flange = g.flangeRatio;
  switch (c.girderType) {
    case pt::LTable:
    case pt::HPTable: c.flangeClass = static_cast<std::int16_t>(firstClassHolding(flange, 10 * eps, 11 * eps, 15 * eps)); break;
    case pt::LBuiltUp:
    case pt::TTable:
    case pt::TBuiltUp: c.flangeClass = static_cast<std::int16_t>(firstClassHolding(flange, 9 * eps, 10 * eps, 14 * eps)); break;
    case pt::RHS:
    case pt::UProfile: c.flangeClass = static_cast<std::int16_t>(firstClassHolding(flange, 33 * eps, 38 * eps, 42 * eps)); break;
    default: c.flangeClass = 1; break;  // flat bars have no flange
  }
}

// The webs of the section: an RHS and a U stand on two walls, as their shear area counts them.
double webCount(int girderType) { return girderType == pt::RHS || girderType == pt::UProfile ? 2 : 1; }

// A web of class 4 under axial force: the ineffective part of every web is taken off Ae and Ie.
void reduceForAxialForce(GirderCase& c) {
  const GirderSection& g = c.girder;
  const double webs = webCount(c.girderType);
  const double lambda = 0.525 * g.webRatio * Root(Divide(c.fyg, c.E, "the class-4 web (E = 0)"), "the class-4 web");
  const double rho = lambda > 0.673 ? (lambda - 0.22) / Square(lambda) : 1;
  c.Ae = Single(c.Agross - webs * (1 - rho) * g.tw * g.hw, "the effective area Ae");
  c.Ie = c.Ie - webs * (g.tw / 12 * Cube((1 - rho) * g.hw));
}

// The effective section of an RHS or U girder whose walls have the hole of a class-4 web in
// bending: the plate strip, the far flange, the RHS's flange on the plate and both walls, each
// effective be1 below its top and (tension part + be2) from its foot, an RHS's walls starting
// one wall thickness above the plate. Gives the neutral axis and the moment of inertia.
struct EffectiveAxis {
  double z = 0;
  double I = 0;
};

EffectiveAxis closedSectionWithHoles(const GirderCase& c, double be1, double lower) {
  const GirderSection& g = c.girder;
  const double t = c.t, tw = g.tw, hw = g.hw;
  const bool rhs = c.girderType == pt::RHS;
  const double foot = rhs ? tw : 0;
  struct Part {
    double area, z, own;
  };
  const Part parts[] = {
      {c.le * t, 0, c.le * Cube(t) / 12},
      {g.B * g.tf, g.H + t / 2 - g.tf / 2, g.B * Cube(g.tf) / 12},
      {rhs ? g.B * tw : 0, t / 2 + tw / 2, rhs ? g.B * Cube(tw) / 12 : 0},
      {2 * be1 * tw, foot + hw + t / 2 - be1 / 2, 2 * tw * Cube(be1) / 12},
      {2 * lower * tw, foot + t / 2 + lower / 2, 2 * tw * Cube(lower) / 12},
  };
  double area = 0, moment = 0;
  for (const Part& p : parts) {
    area += p.area;
    moment += p.area * p.z;
  }
  EffectiveAxis axis;
  axis.z = Divide(moment, area, "the class-4 web (effective area 0)");
  for (const Part& p : parts) axis.I += p.own + p.area * Square(p.z - axis.z);
  return axis;
}

// A web of class 4 in bending with the plate in tension: the web is compressed at the girder's
// flange, and a hole of the ineffective height opens 0.4 beff below the web's top (in both walls
// of an RHS or U).
void reduceForBendingPlateInTension(GirderCase& c, double eps) {
  const GirderSection& g = c.girder;
  const double t = c.t, hw = g.hw, tw = g.tw, H = g.H;
  // A flat bar has no flange: its B and tf are left over from another type and must not count.
  const bool flange = !isFlatBar(c.girderType);
  const double flangeB = flange ? g.B : 0, flangeT = flange ? g.tf : 0;

  const double compressed = c.zp - t / 2;
  const double bc = hw - compressed;
  const double psi = -Divide(compressed, bc, "the class-4 web (hw equals zp - t/2)");
  const double kSigma = 7.81 - 6.29 * psi + 9.78 * Square(psi);
  const double lambda = Divide(g.webRatio, 28.4 * eps * Root(kSigma, "the class-4 web: k sigma is negative"),
                               "the class-4 web (k sigma = 0)");
  const double rho = lambda <= 0.673 ? 1 : (lambda - 0.22) / Square(lambda);
  const double beff = rho * bc;
  const double be1 = 0.4 * beff, be2 = 0.6 * beff;
  const double hole = (1 - rho) * bc;
  const double tensionPart = hw - bc;
  const double lower = tensionPart + be2;  // the effective web from the plate up to the hole

  double zeff = 0, ieff = 0;
  if (webCount(c.girderType) == 2) {
    const EffectiveAxis axis = closedSectionWithHoles(c, be1, lower);
    zeff = axis.z;
    ieff = axis.I;
  } else {
    const double aeff = c.Agross - hole * tw;
    zeff = Divide(flangeB * flangeT * (H + t / 2 - flangeT / 2) + hw * tw * (hw / 2 + t / 2) -
                      hole * tw * (hw - be1 + t / 2 - hole / 2),
                  aeff, "the class-4 web (effective area 0)");
    ieff = (flangeB * Cube(flangeT) + tw * Cube(be1) + tw * Cube(lower)) / 12 + c.le * Cube(t) / 12 +
           c.le * t * Square(zeff) + flangeB * flangeT * Square(hw + t / 2 + flangeT / 2 - zeff) +
           be1 * tw * Square(hw + t / 2 - be1 / 2 - zeff) + lower * tw * Square(lower / 2 + t / 2 - zeff);
  }
  c.WepTension = Divide(ieff, zeff, "the class-4 section modulus Wep (zeff = 0)");
  c.WegTension = Divide(ieff, Single(H + t / 2 - zeff, "the class-4 distance to the girder's edge"),
                        "the class-4 section modulus Weg");
}

}  // namespace

void ComputeEffectiveSection(GirderSession& session) {
  GirderCase& c = session.record;
  const double eps = Root(Divide(235, c.fyg, "the section classes (fyg = 0)"), "the section classes: fyg is negative");
  elasticSection(c, session.decimalSeparator());
  plasticNeutralAxis(c);
  shearResistance(c, eps);
  sectionClasses(c, eps);
  if (c.WebClass4 == 0) {
    if (c.webClassN == 4) reduceForAxialForce(c);
    if (c.webClassMTension == 4) reduceForBendingPlateInTension(c, eps);
  }
}

}  // namespace girder
