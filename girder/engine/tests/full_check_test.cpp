#include <gtest/gtest.h>

#include "girder/engine/calculate.h"
#include "girder/engine/girder_profile.h"
#include "girder/engine/stiffener_profile.h"
#include "stiffener/engine/profile_type.h"
#include "support/girder_fixture.h"

// Whole girder checks from the inputs to the usage factors, against values worked out by hand
// from the check's formulas (each single-precision field rounded where it is stored).

namespace girder {
namespace {

namespace pt = stiffener::profile_type;

struct Expected {
  float Sigxs;
  double le;
  float Ae;
  double zp, Ie;
  int webClassMCompression, webClassMTension, webClassN;
  float VRd, lkRecommended;
  double p0, NSd, NkgRd, NkpRd, NRd, NE, M1gRd, M1pRd, M2gRd;
  float M2pRd;
  double UF1g, UF1p;
  float UF2g;
  double UF2p;
  float UF1v;
  double zStar, M1gSd, M2gSd;
  float M2pSd;
};

class FullCheckTest : public test_support::GirderFixture {
 protected:
  // The stiffener is catalogue row L 200x90x9x14; fyp is 355 and fyg follows the girder grade.
  void Run(int girderType, double H, double B, double tw, double tf) {
    SelectGirder(girderType, H, B, tw, tf);
    ASSERT_EQ(SelectStiffenerProfile(session, pt::LTable), ProfileSelection::Applied);
    Calculate(session);
    ASSERT_EQ(session.CalculationError, 0) << session.CalculationFailure;
  }

  void ExpectResults(const Expected& e) {
    const GirderCase& c = record();
    EXPECT_FLOAT_EQ(c.Sigxs, e.Sigxs);
    EXPECT_DOUBLE_EQ(c.le, e.le);
    EXPECT_FLOAT_EQ(c.Ae, e.Ae);
    EXPECT_DOUBLE_EQ(c.zp, e.zp);
    EXPECT_DOUBLE_EQ(c.Ie, e.Ie);
    EXPECT_EQ(c.webClassMCompression, e.webClassMCompression);
    EXPECT_EQ(c.webClassMTension, e.webClassMTension);
    EXPECT_EQ(c.webClassN, e.webClassN);
    EXPECT_FLOAT_EQ(c.VRd, e.VRd);
    EXPECT_FLOAT_EQ(c.lkRecommended, e.lkRecommended);
    EXPECT_DOUBLE_EQ(c.p0, e.p0);
    EXPECT_DOUBLE_EQ(c.NSd, e.NSd);
    EXPECT_DOUBLE_EQ(c.NkgRd, e.NkgRd);
    EXPECT_DOUBLE_EQ(c.NkpRd, e.NkpRd);
    EXPECT_DOUBLE_EQ(c.NRd, e.NRd);
    EXPECT_DOUBLE_EQ(c.NE, e.NE);
    EXPECT_DOUBLE_EQ(c.M1gRd, e.M1gRd);
    EXPECT_DOUBLE_EQ(c.M1pRd, e.M1pRd);
    EXPECT_DOUBLE_EQ(c.M2gRd, e.M2gRd);
    EXPECT_FLOAT_EQ(c.M2pRd, e.M2pRd);
    EXPECT_DOUBLE_EQ(c.UF1g, e.UF1g);
    EXPECT_DOUBLE_EQ(c.UF1p, e.UF1p);
    EXPECT_FLOAT_EQ(c.UF2g, e.UF2g);
    EXPECT_DOUBLE_EQ(c.UF2p, e.UF2p);
    EXPECT_FLOAT_EQ(c.UF1v, e.UF1v);
    EXPECT_DOUBLE_EQ(c.zStar, e.zStar);
    EXPECT_DOUBLE_EQ(c.M1gSd, e.M1gSd);
    EXPECT_DOUBLE_EQ(c.M2gSd, e.M2gSd);
    EXPECT_FLOAT_EQ(c.M2pSd, e.M2pSd);
  }
};

TEST_F(FullCheckTest, StartUpGirderContinuousMethod1) {
  Run(pt::TBuiltUp, 600, 200, 12, 20);
  EXPECT_EQ(record().fyg, 345.0f);
  ExpectResults({-100, 1185.6240470064652, 33032.0859375f, 129.4398306473918, 1678955327.4783423, 1, 3, 4,
                 1205.5074462890625f, 3427.882080078125f, 0.016593333333333335, 2128.8, 8213.86515264273,
                 10196.861522543151, 10115.821477407626, 296146.40010111494, 870.0880401776534, 4010.162649973564,
                 870.0880401776534, 4010.16259765625f, 1.2634768120051625, 0.47233489634033626, 0.8665454983711243f,
                 0.13010988725298245, 0.7465735673904419f, 0, 1049.3400000000001, 524.6700000000001,
                 524.6699829101562f});
  EXPECT_EQ(view.control("ouf1g").text, "1.26");
  EXPECT_EQ(view.control("ouf1g").backColor, platform::BackColor::LightRed);
  EXPECT_EQ(view.control("ouf1v").backColor, platform::BackColor::LightMagenta);
  // The recommended values were written back into the case and the boxes.
  EXPECT_EQ(record().lkc, static_cast<double>(3427.882080078125f));
  EXPECT_EQ(view.control("ilkc").text, "3428");
  EXPECT_EQ(view.control("ilks").text, "4800");
  EXPECT_TRUE(view.control("frz").visible);
}

TEST_F(FullCheckTest, StartUpGirderWithZStarOptimised) {
  record().ZStarOptimize = 1;
  Run(pt::TBuiltUp, 600, 200, 12, 20);
  ExpectResults({-100, 1185.6240470064652, 33032.0859375f, 129.4398306473918, 1678955327.4783423, 1, 3, 4,
                 1205.5074462890625f, 3427.882080078125f, 0.016593333333333335, 2128.8, 8213.86515264273,
                 10196.861522543151, 10115.821477407626, 296146.40010111494, 870.0880401776534, 4010.162649973564,
                 870.0880401776534, 4010.16259765625f, 1.0638633574188083, 0.42902461327855657, 1.0661588907241821f,
                 0.173420170879796, 0.7465735673904419f, -0.081, 1049.3400000000001, 524.6700000000001,
                 524.6699829101562f});
  EXPECT_EQ(view.control("oz").text, "-81.0");
}

TEST_F(FullCheckTest, SnipedAngleByMethod2) {
  auto& c = record();
  c.Sniped = 1;
  c.EffectiveWidthMethod = 1;
  c.psd = 0.2;
  c.M2 = 50;
  c.Sigy = -20;
  c.Tau = 60;
  c.Sigx1 = -150;
  c.Sigx3 = -50;
  c.l1 = 2800;
  c.l2 = 3200.5;  // the free span is taken as 3200 mm, halves to the even neighbour
  int refreshes = 0;
  session.showProject = [&](GirderSession&) { ++refreshes; };
  Run(pt::LBuiltUp, 400, 150, 10, 15);
  EXPECT_EQ(c.fyg, 355.0f);
  EXPECT_EQ(refreshes, 1);
  ExpectResults({-125, 772.6821709863532, 21109.958984375f, 78.18863998934344, 438660769.2827765, 1, 3, 4,
                 686.1682739257812f, 3000.0f, 0.02428221679579058, 1322.1, 5383.259816886326, 5875.654296205547,
                 6516.5526911476945, 39460.754557766166, 383.84668800233584, 1732.1588344210672, 383.84668800233584,
                 1732.1588134765625f, 0, 0, 8.263922691345215f, 1.7989927040907134, 2.6234817504882812f,
                 0.07818863998934344, 0, 3078.0623418933183, 3078.062255859375f});
  EXPECT_FALSE(view.control("frz").visible);
  EXPECT_EQ(view.control("ouf1g").text, "0.00");
  EXPECT_EQ(view.control("ouf1g").backColor, platform::BackColor::White);
}

// The z* scan runs for a continuous girder with "Optimize z*" only: a sniped girder keeps its z*
// at the neutral axis and its results, and so does any other value of the option.
TEST_F(FullCheckTest, ZStarScanRunsOnlyForAContinuousGirderWithOptimizeChosen) {
  struct Case {
    std::int16_t sniped, zStarOptimize;
    double M1, M2;
    bool scans;
  };
  // The sniped case sags in the field with a small support moment: a scan of the continuous
  // formulas would move z* towards the girder's edge and lower every factor.
  for (const Case k : {Case{0, 1, 0, 0, true}, Case{1, 1, 900, -2000, false}, Case{0, 2, 0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "Sniped " << k.sniped << ", ZStarOptimize " << k.zStarOptimize);
    auto& c = record();
    c.Sniped = k.sniped;
    c.M1 = k.M1;
    c.M2 = k.M2;
    c.ZStarOptimize = 0;
    Run(pt::TBuiltUp, 600, 200, 12, 20);
    const double zStar = c.zStar, uf1g = c.UF1g, uf2p = c.UF2p;
    const float uf2g = c.UF2g;
    c.ZStarOptimize = k.zStarOptimize;
    Calculate(session);
    ASSERT_EQ(session.CalculationError, 0) << session.CalculationFailure;
    if (k.scans) {
      EXPECT_NE(c.zStar, zStar);
      EXPECT_LT(c.UF1g, uf1g);
    } else {
      EXPECT_EQ(c.zStar, zStar);
      EXPECT_EQ(c.UF1g, uf1g);
      EXPECT_EQ(c.UF2g, uf2g);
      EXPECT_EQ(c.UF2p, uf2p);
    }
  }
}

class SlenderWebTest : public FullCheckTest {
 protected:
  SlenderWebTest() {
    auto& c = record();
    c.ManualContinuous = 1;
    c.lkc = 5000;
    c.mfContinuous = 20;
    c.ms = 10;
    c.M1 = -100;
    c.V1 = 150;
    c.ZStarOptimize = 1;
  }
};

TEST_F(SlenderWebTest, LocalBucklingOfTheWebNotTakenIntoAccount) {
  record().WebClass4 = 1;
  Run(pt::TBuiltUp, 800, 250, 10, 25);
  ExpectResults({-100, 1185.6240470064652, 37712.48046875f, 213.85493342669324, 3863867066.169752, 1, 4, 4,
                 1029.1968994140625f, 4611.41552734375f, 0.016593333333333335, 2220.0, 11071.81553341701,
                 11504.059142027403, 11519.93986589288, 320332.6688006795, 1902.8474179339123, 5577.420962522606,
                 1902.8474179339123, 5577.4208984375f, 0.6307520181501779, 0.4055078341899369, 0.6300276517868042f,
                 0.14680475684169558, 1.0202128887176514f, -0.082, 1359.208, 629.604, 629.60400390625f});
  EXPECT_EQ(record().lkc, 5000);  // typed values stay
  EXPECT_EQ(view.control("ouf1v").backColor, platform::BackColor::LightRed);
  EXPECT_EQ(view.control("shearnote").text, "UF > 0.50 additional control needed, ref ch 12.2.7/12.2.8");
}

TEST_F(SlenderWebTest, ClassFourWebReducesAreaInertiaAndTensionModuli) {
  Run(pt::TBuiltUp, 800, 250, 10, 25);
  ExpectResults({-100, 1185.6240470064652, 34034.95703125f, 213.85493342669324, 3822420820.8278866, 1, 4, 4,
                 1029.1968994140625f, 4611.41552734375f, 0.016593333333333335, 2220.0, 9992.150111951105,
                 10506.443475292941, 10416.682811770099, 316896.5810277923, 1802.2518867806725, 5668.011338336906,
                 1902.8474179339123, 5577.4208984375f, 0.659384911208706, 0.41808373951247746, 0.6587748527526855f,
                 0.14713410563514853, 1.0202128887176514f, -0.088, 1359.208, 629.604, 629.60400390625f});
  EXPECT_DOUBLE_EQ(record().WepTension, 18361163.109722596);
  EXPECT_DOUBLE_EQ(record().WegTension, 6138775.422589407);
}

}  // namespace
}  // namespace girder
