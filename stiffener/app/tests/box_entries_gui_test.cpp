// Typing into the number boxes of the main window: one table of entries (box, text, Enter or
// Tab) with the messages, the stored value, the box text, the focus owner and whether the case
// was recalculated, from the defaults (l = lt = lv1 = lv2 = 3000, s1 = s2 = 600).
#include <QRadioButton>

#include <ostream>
#include <vector>

#include "stiffener/app/tests/support/tavro_window_fixture.h"

namespace stiffener::testing {
namespace {

enum class Key { Enter, Tab };
enum class Typed { Recommended, Continuous, Sniped };  // the option chosen before the entry

// A typed value as a single-precision field holds it.
constexpr double F(double v) { return static_cast<double>(static_cast<float>(v)); }

struct Entry {
  const char* box;
  const char* text;
  Key key;
  std::vector<std::string> messages;
  double (*field)(const StiffenerCase&);
  double stored;
  const char* shown;
  const char* focus;
  bool recalculates;
  Typed typed = Typed::Recommended;
};

std::ostream& operator<<(std::ostream& os, const Entry& e) {
  return os << e.box << " \"" << e.text << "\" " << (e.key == Key::Enter ? "Enter" : "Tab");
}

#define FIELD(name) [](const StiffenerCase& c) { return static_cast<double>(c.name); }

const std::vector<Entry> kEntries = {
    // Plate thickness: the value in effect after Enter is the one the box shows.
    {"it", "0.06", Key::Enter, {" 0.1 <= t "}, FIELD(t), F(0.06), "0.1", "it", false},
    {"it", "12.04", Key::Tab, {}, FIELD(t), F(12.04), "12.0", "is1", true},
    {"it", "12.04", Key::Enter, {}, FIELD(t), 12.0, "12.0", "is1", true},
    // Span.
    {"il", "50", Key::Enter, {" l >= s1 "}, FIELD(l), 50, "50", "il", false},
    {"il", "600", Key::Enter, {}, FIELD(l), 600, "600", "ilg", true},
    {"il", "2000", Key::Tab, {}, FIELD(l), 2000, "2000", "ilg", true},
    // Length of girder: the first limit has two wordings.
    {"ilg", "1199", Key::Enter, {" Lg >= s1 + s2 "}, FIELD(Lg), 1199, "1199", "ilg", false},
    {"ilg", "1200", Key::Enter, {}, FIELD(Lg), 1200, "1200", "it", true},
    {"ilg", "40", Key::Enter, {" Lg >= 50  "}, FIELD(Lg), 40, "40", "ilg", false},
    {"ilg", "40", Key::Tab, {" Lg >= 50 "}, FIELD(Lg), 40, "40", "ilg", true},
    {"ilg", "50", Key::Tab, {" Lg >= s1 + s2 "}, FIELD(Lg), 50, "50", "ilg", true},
    // Spacings: a rejected value stays stored and leaving still recalculates with it.
    {"is1", "10", Key::Enter, {}, FIELD(s1), 10, "10", "is2", true},
    {"is1", "9", Key::Tab, {" 10 <= s1  "}, FIELD(s1), 9, "09", "is1", true},
    {"is2", "5", Key::Enter, {" 10 <= s2  "}, FIELD(s2), 5, "05", "is2", false},
    {"is2", "5", Key::Tab, {" 10 <= s2  "}, FIELD(s2), 5, "05", "is2", true},
    // s2 beyond the span; the recalculation then lifts lv2 to s2 and takes the focus there.
    {"is2", "4000", Key::Tab, {" s2 <= l  ", " s2 <= lv2 <= l  "}, FIELD(s2), 4000, "4000", "ilv2", true},
    // Secondary-stiffener distances: a rejected value is not recalculated.
    {"ilv1", "100", Key::Tab, {" s1 <= lv1 <= l  "}, FIELD(lv1), 100, "100", "ilv1", false},
    {"ilv1", "3001", Key::Enter, {" s1 <= lv1 <= l  "}, FIELD(lv1), 3001, "3001", "ilv1", false},
    {"ilv1", "600", Key::Enter, {}, FIELD(lv1), 600, "600", "ilv2", true},
    {"ilv2", "3000", Key::Enter, {}, FIELD(lv2), 3000, "3000", "ilt", true},
    // Lateral-torsional buckling length.
    {"ilt", "50", Key::Enter, {}, FIELD(lt), 50, "50", "isigx1", true},
    {"ilt", "49", Key::Tab, {" 50 <= lt "}, FIELD(lt), 49, "49", "ilt", true},
    // Stresses and pressure: no limits; a point system reads what it can and 0 for the rest.
    {"isigx1", "", Key::Tab, {}, FIELD(Sigx1), 0, "0.0", "isigx2", true},
    {"isigx1", "20.05", Key::Enter, {}, FIELD(Sigx1), 20, "20.0", "isigx2", true},
    {"isigx2", "20.05", Key::Enter, {}, FIELD(Sigx2), F(20.1), "20.1", "isigy1", true},
    {"isigy1", "abc", Key::Tab, {}, FIELD(Sigy1), 0, "0.0", "isigy3", true},
    {"isigy3", "12 kN", Key::Tab, {}, FIELD(Sigy3), 12, "12.0", "itau1", true},
    {"itau1", "2,5", Key::Enter, {}, FIELD(Tau), 2.5, "2.5", "ip1", true},
    {"ip1", "0.1", Key::Enter, {}, FIELD(psd), F(0.1), "0.100", "iproj", true},
    {"ip1", "-0.0004", Key::Tab, {}, FIELD(psd), F(-0.0004), "-0.000", "ilv1", true},
    // Typed buckling length and moment factors of the continuous page.
    {"ilkc", "49", Key::Enter, {" 50 <= lkc "}, FIELD(lkc), 49, "49", "ilkc", false, Typed::Continuous},
    {"ilkc", "50", Key::Enter, {}, FIELD(lkc), 50, "50", "imcf", true, Typed::Continuous},
    {"imcf", "2.9", Key::Enter, {" 3 <= moment factor <= 40 "}, FIELD(mfContinuous), F(2.9), "2.9", "imcf", false,
     Typed::Continuous},
    {"imcf", "40", Key::Enter, {}, FIELD(mfContinuous), 40, "40.0", "imcs", true, Typed::Continuous},
    {"imcs", "40.1", Key::Tab, {" 3 <= moment factor <= 40 "}, FIELD(ms), F(40.1), "40.1", "imcs", true,
     Typed::Continuous},
    {"imcs", "3", Key::Enter, {}, FIELD(ms), 3, "3.0", "il", true, Typed::Continuous},
    // And of the sniped page.
    {"ilks", "49", Key::Enter, {" 50 <= lks "}, FIELD(lks), 49, "49", "ilks", false, Typed::Sniped},
    {"ilks", "50", Key::Enter, {}, FIELD(lks), 50, "50", "imsf", true, Typed::Sniped},
    {"imsf", "40.1", Key::Enter, {" 3 <= moment factor <= 40 "}, FIELD(mfSniped), F(40.1), "40.1", "imsf", false,
     Typed::Sniped},
    {"imsf", "8", Key::Enter, {}, FIELD(mfSniped), 8, "8.0", "il", true, Typed::Sniped},
};

class BoxEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(BoxEntry, GivesItsMessageValueTextFocusAndRecalculation) {
  const Entry& e = GetParam();
  TavroWindowHarness h;
  ASSERT_TRUE(h.start());
  if (e.typed == Typed::Continuous) h.control<QRadioButton>("optcontno")->click();
  if (e.typed == Typed::Sniped) {
    h.window->view().selectListIndex("sstabcont", 1);
    h.control<QRadioButton>("optsnipedno")->click();
  }
  h.notifier.messages.clear();

  h.typeInto(e.box, e.text);
  const long before = h.window->calculationCount();
  if (e.key == Key::Enter) h.pressEnter(e.box);
  else h.pressTab(e.box);

  EXPECT_EQ(h.notifier.texts(), e.messages);
  EXPECT_EQ(e.field(h.session.record), e.stored);
  EXPECT_EQ(h.box(e.box)->text().toStdString(), e.shown);
  EXPECT_EQ(h.focusName(), e.focus);
  EXPECT_EQ(h.window->calculationCount() > before, e.recalculates);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, BoxEntry, ::testing::ValuesIn(kEntries));

}  // namespace
}  // namespace stiffener::testing
