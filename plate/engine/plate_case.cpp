#include "plate/engine/plate_case.h"

#include <cstdint>
#include <type_traits>

namespace plate {

// The widths decide what a stored value reads back as: they are part of the behaviour.
template <typename Field, typename Width>
inline constexpr bool kIs = std::is_same_v<Field, Width>;
static_assert(kIs<decltype(PlateCase::grade), std::int16_t> && kIs<decltype(PlateCase::fy), std::int16_t> &&
              kIs<decltype(PlateCase::PlateStressCase), std::int16_t>);
static_assert(kIs<decltype(PlateCase::E), std::int32_t>);
static_assert(kIs<decltype(PlateCase::gm), float> && kIs<decltype(PlateCase::l), float> &&
              kIs<decltype(PlateCase::s), float> && kIs<decltype(PlateCase::t), float> &&
              kIs<decltype(PlateCase::Sigx2), float> && kIs<decltype(PlateCase::Sigy3), float> &&
              kIs<decltype(PlateCase::Tau), float> && kIs<decltype(PlateCase::p), float>);
static_assert(kIs<decltype(PlateCase::Sigx1), double> && kIs<decltype(PlateCase::Sigy1), double>);
static_assert(kIs<decltype(PlateCase::Sigxsd), float> && kIs<decltype(PlateCase::Sigysd), float> &&
              kIs<decltype(PlateCase::Ct), float> && kIs<decltype(PlateCase::Taurd), float> &&
              kIs<decltype(PlateCase::Prd), float>);
static_assert(kIs<decltype(PlateCase::SigjMax), double> && kIs<decltype(PlateCase::UFvm), double> &&
              kIs<decltype(PlateCase::lambdap), double> && kIs<decltype(PlateCase::Cx), double> &&
              kIs<decltype(PlateCase::Cy), double> && kIs<decltype(PlateCase::Sigxrd), double> &&
              kIs<decltype(PlateCase::Nysd), double> && kIs<decltype(PlateCase::Nyrd), double> &&
              kIs<decltype(PlateCase::UFbu), double> && kIs<decltype(PlateCase::Sigj), double> &&
              kIs<decltype(PlateCase::UFla), double>);

void SetCaseDefaults(PlateCase& c) {
  c.project = "Project";
  c.ident = "Test";
  c.grade = 2;
  c.E = 210000;
  c.gm = 1.15f;
  c.l = 2000;
  c.s = 1000;
  c.t = 10;
  c.Sigx1 = -50;
  c.Sigx2 = -50;
  c.Sigy1 = 0;
  c.Sigy3 = 0;
  c.Tau = 0;
  c.p = 0;
}

}  // namespace plate
