// The batch database on the girder window: opening an input file into the dialog, choosing an
// entry, and the result listing of all entries.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "girder/app/batch_listing.h"
#include "girder/app/database_dialog.h"
#include "girder/app/tests/support/durva_window_fixture.h"

namespace durva::testing {
namespace {

const char* kFifteen = ",3000,3000,6000,3000,600,20,1,-100,-100,-30,40,0.1,0,0,0\r\n";

// Two continuous girders with recommended values: a built-up T on an L-table stiffener, and an
// RHS girder on a built-up I stiffener (no stiffener values).
std::string continuousBatch() {
  return std::string("\"Deck\",0,355,345,210000,1.15,0,0,0,0\r\n") +
         "\"G1\",3,0,600,200,12,20,0,0,0,0,0,1,0,0,0,0" + kFifteen +
         "\"G2\",7,0,400,300,12,0,0,0,0,0,9" + kFifteen;
}

// One sniped girder with recommended values.
std::string snipedBatch() {
  return std::string("\"Sniped\",0,355,345,210000,1.15,0,0,1,0\r\n") +
         "\"S1\",3,0,600,200,12,20,0,0,0,0,0,1,0,0,0,0" + kFifteen;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.start()); }
  // Database > Open Database, then `steps` on the dialog while it is open.
  void withDialog(const char* menuItem, std::function<void(DatabaseDialog&)> steps) {
    h.database->onDialogShown = [steps](DatabaseDialog& d) { steps(d); };
    h.window->menuAction(menuItem)->trigger();
  }
  void openBatch(DatabaseDialog& d, const std::string& name, const std::string& contents) {
    h.fileDialogs.answer(h.folder.write(name, contents));
    h.database->openInputFile(d);
  }
  DurvaWindowHarness h;
};

TEST_F(DatabaseTest, OpeningAFileListsItsGirdersAndLoadsTheFirst) {
  const std::string path = h.folder.file("set.dui");
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Database File");
    openBatch(d, "set.dui", continuousBatch());
    EXPECT_EQ(d.windowTitle().toStdString(), "DURVA: " + path);
    ASSERT_EQ(d.entries()->count(), 2);
    EXPECT_EQ(d.entries()->itemText(1).toStdString(), "G2");
    EXPECT_EQ(d.entries()->currentIndex(), 0);
  });
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
  const auto& c = h.session.record;
  EXPECT_EQ(h.session.CurrentFile, path);
  EXPECT_EQ(h.session.DialogFolder, h.folder.path());
  EXPECT_TRUE(h.window->menuAction("mnuolddatabase")->isVisible());
  EXPECT_EQ(c.project, "Deck");
  EXPECT_EQ(c.ident, "G1");
  EXPECT_EQ(h.text("iident"), "G1");
  // The user-defined grades, so that the file's yield strengths stand.
  EXPECT_EQ(c.plateGrade, h.session.plateGrades.last());
  EXPECT_EQ(c.fyg, 345.0f);
  EXPECT_TRUE(h.control<QRadioButton>("owidthyes")->isChecked());
}

TEST_F(DatabaseTest, ChoosingAnEntryLoadsItAndBackToTheDatabaseShowsItAgain) {
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    openBatch(d, "set.dui", continuousBatch());
    emit d.entryChosen(1);
  });
  EXPECT_EQ(h.session.record.ident, "G2");
  EXPECT_EQ(h.session.record.girderType, 7);
  EXPECT_EQ(h.session.record.stiffenerType, 9);
  EXPECT_EQ(h.database->database().chosenEntry, 1);

  h.session.record.ident = "changed";
  withDialog("mnuolddatabase", [&](DatabaseDialog& d) {
    EXPECT_EQ(d.entries()->currentIndex(), 1);
    EXPECT_EQ(d.windowTitle().toStdString(), "DURVA: " + h.folder.file("set.dui"));
  });
  EXPECT_EQ(h.session.record.ident, "G2");
  // Open Database starts again at the first entry.
  withDialog("mnudatabase", [&](DatabaseDialog&) {});
  EXPECT_EQ(h.database->database().chosenEntry, 0);
}

TEST_F(DatabaseTest, TheListingHoldsTheHeaderTheColumnsAndOneLinePerGirder) {
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    openBatch(d, "set.dui", continuousBatch());
    h.database->saveResult(d);
  });
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
  const std::string listing = h.folder.read("set.duo");
  const auto l = lines(listing);
  ASSERT_EQ(l.size(), 13u) << listing;
  EXPECT_EQ(l[0], "Project: Deck");
  EXPECT_EQ(l[1], "Material-plate: 355.00");
  EXPECT_EQ(l[2], "Material-stiff: 345.00");
  EXPECT_EQ(l[3], "E-modulus: 2.10E+5");
  EXPECT_EQ(l[4], "Materialfactor: 1.15");
  EXPECT_EQ(l[5], "Continuous-stiffener:  Yes");
  EXPECT_EQ(l[6], "Recommended_lk/m-values Yes");
  EXPECT_EQ(l[7], "z*-optimize: No");
  EXPECT_EQ(l[8], "Effective_width_of_plate: Method_1");
  EXPECT_EQ(l[9], " ");
  EXPECT_EQ(l[10].substr(0, 25), "Girder Girder-Profile lk ");
  EXPECT_EQ(l[10].substr(l[10].size() - 17), " UF2g UF2p  UFlv ");
  // G1: the built-up T, the recommended factors the check wrote, the L-table stiffener.
  EXPECT_EQ(l[11].rfind("G1 Built-up:T600x200x12.0x20.0 ", 0), 0u) << l[11];
  EXPECT_NE(l[11].find(" 24.0 12.0 L200x100x10.0x14.0 3000 3000 6000 3000 20 600 1 -100 -100 -30 40 0.1 0 0 0 "),
            std::string::npos)
      << l[11];
  // G2: no stiffener text, so two blanks between ms and l1.
  EXPECT_EQ(l[12].rfind("G2 RHS400x300x12.0 ", 0), 0u) << l[12];
  EXPECT_NE(l[12].find(" 24.0 12.0  3000 "), std::string::npos) << l[12];
  EXPECT_EQ(h.session.CurrentFile, h.folder.file("set.duo"));
  // The first entry is loaded and chosen again.
  EXPECT_EQ(h.session.record.ident, "G1");
  EXPECT_EQ(h.database->database().chosenEntry, 0);
}

TEST_F(DatabaseTest, TheListingLiesBesideTheInputFileWhateverFileWasOpenedSince) {
  withDialog("mnudatabase", [&](DatabaseDialog& d) { openBatch(d, "set.dui", continuousBatch()); });
  const std::string project = h.folder.file("case.durva");
  h.fileDialogs.answer(project);
  h.window->menuAction("mnusaveas")->trigger();
  ASSERT_EQ(h.session.CurrentFile, project);
  withDialog("mnuolddatabase", [&](DatabaseDialog& d) { h.database->saveResult(d); });
  EXPECT_TRUE(h.folder.exists("set.duo"));
  EXPECT_EQ(h.session.CurrentFile, h.folder.file("set.duo"));
  EXPECT_FALSE(h.folder.exists("case.duduo"));
}

TEST_F(DatabaseTest, ASnipedListingShowsLkMfAndADashForMs) {
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    openBatch(d, "sniped.dui", snipedBatch());
    h.database->saveResult(d);
  });
  const auto l = lines(h.folder.read("sniped.duo"));
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(l[5], "Sniped-stiffener:  Yes");
  EXPECT_EQ(l[6], "Recommended_lk/m-values Yes");
  EXPECT_NE(l[11].find(" 4800 8.0  -  L200x100x10.0x14.0 "), std::string::npos) << l[11];
  EXPECT_EQ(h.control<QTabWidget>("sstabcont")->currentIndex(), 1);
}

TEST_F(DatabaseTest, AGirderWhoseCheckFailsIsMarkedInItsLineWithoutStoppingTheRun) {
  const std::string batch = std::string("\"Deck\",0,355,345,210000,1.15,0,0,0,0\r\n") +
                            "\"Bad\",3,0,600,200,0,0,0,0,0,0,0,1,0,0,0,0" + kFifteen +
                            "\"Good\",3,0,600,200,12,20,0,0,0,0,0,1,0,0,0,0" + kFifteen;
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    openBatch(d, "mixed.dui", batch);
    h.notifier.messages.clear();
    h.database->saveResult(d);
    EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
  });
  const auto l = lines(h.folder.read("mixed.duo"));
  ASSERT_EQ(l.size(), 13u);
  EXPECT_NE(l[11].find("ERROR in Calculation !"), std::string::npos) << l[11];
  EXPECT_EQ(l[12].find("ERROR"), std::string::npos) << l[12];
}

// The header lines name what the girders were computed with: the file's header, not a project
// name or a yield strength typed in the window since the last entry was loaded.
TEST_F(DatabaseTest, TheListingHeaderIsTheFilesWhateverWasTypedSince) {
  withDialog("mnudatabase", [&](DatabaseDialog& d) { openBatch(d, "set.dui", continuousBatch()); });
  ASSERT_TRUE(h.activate());
  h.typeAndLeave("iproj", "Typed");
  h.session.record.fyp = 400;  // as the material dialog stores a typed strength of the user's grade
  h.session.record.ZStarOptimize = 1;
  withDialog("mnudatabase", [&](DatabaseDialog& d) { h.database->saveResult(d); });
  const auto l = lines(h.folder.read("set.duo"));
  ASSERT_EQ(l.size(), 13u);
  EXPECT_EQ(l[0], "Project: Deck");
  EXPECT_EQ(l[1], "Material-plate: 355.00");
  EXPECT_EQ(l[7], "z*-optimize: No");
}

// A girder's line follows from the batch file alone: the web-class flag and the stiffener of the
// girder listed before it, or the entry the user looked at last, do not carry over into it.
TEST_F(DatabaseTest, EachGirderIsListedAsIfItWereTheOnlyOne) {
  const std::string header = "\"Deck\",0,355,345,210000,1.15,0,0,0,0\r\n";
  // A built-up T girder whose web is not reduced in class 4 (flag 1), with a built-up T stiffener.
  const std::string tGirder = std::string("\"A\",3,0,800,250,14,25,1,0,0,0,3,0,300,150,12,20") + kFifteen;
  // A slender built-up flat-bar girder, which carries no web-class flag, on a built-up I stiffener,
  // which carries no dimensions.
  const std::string flatBar = std::string("\"B\",5,0,1200,10,0,0,0,0,0,0,9") + kFifteen;

  std::string alone;
  {
    DurvaWindowHarness other;
    ASSERT_TRUE(other.start());
    other.database->onDialogShown = [&](DatabaseDialog& d) {
      other.fileDialogs.answer(other.folder.write("b.dui", header + flatBar));
      other.database->openInputFile(d);
      other.database->saveResult(d);
    };
    other.window->menuAction("mnudatabase")->trigger();
    const auto l = lines(other.folder.read("b.duo"));
    ASSERT_EQ(l.size(), 12u);
    alone = l[11];
  }
  ASSERT_TRUE(h.activate());
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    openBatch(d, "ab.dui", header + tGirder + flatBar);
    emit d.entryChosen(0);
    h.database->saveResult(d);
  });
  const auto l = lines(h.folder.read("ab.duo"));
  ASSERT_EQ(l.size(), 13u);
  EXPECT_EQ(l[12], alone);
  // The window shows the first girder as its line lists it.
  EXPECT_EQ(h.session.record.ident, "A");
  EXPECT_EQ(h.session.record.WebClass4, 1);
}

// What an entry does not carry (the built-up I stiffener's dimensions; the web-class flag of the
// flat-bar, HP, RHS and U girders) is the case's as the database command starts, in the listing
// and in a pick alike: each line is what the window shows when its entry is picked right after
// the listing, whichever entries come before it.
TEST_F(DatabaseTest, EachListingLineIsWhatAPickOfItsEntryShows) {
  const std::string batch = std::string("\"Deck\",0,355,345,210000,1.15,0,0,0,0\r\n") +
                            "\"I1\",3,0,600,200,12,20,0,0,0,0,9" + kFifteen +            // type 9 first
                            "\"L1\",1,0,500,150,12,18,0,0,0,0,1,0,250,90,10,14" + kFifteen +  // built-up L stiffener
                            "\"FB\",5,0,1200,10,0,0,0,0,0,0,0,1,0,0,0,0" + kFifteen +       // slender flat bar
                            "\"RHS\",7,0,800,300,6,0,0,0,0,0,9" + kFifteen +               // slender RHS, type 9
                            "\"HP\",6,1,0,0,0,0,0,0,0,0,5,0,200,12,0,0" + kFifteen +
                            "\"U\",8,0,900,300,6,0,0,0,0,0,9" + kFifteen;
  const std::vector<std::string> names{"I1", "L1", "FB", "RHS", "HP", "U"};
  // The user's built-up I stiffener, and webs of class 4 not reduced.
  auto& c = h.session.record;
  c.stiffener.H = 300, c.stiffener.B = 150, c.stiffener.tw = 10, c.stiffener.tf = 15;
  c.stiffenerType = 9;
  c.WebClass4 = 1;
  h.window->procedures().selectStiffenerProfile(h.session, 9);
  h.window->recalculate();

  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    openBatch(d, "mix.dui", batch);
    for (std::size_t i = 0; i < names.size(); ++i) {
      h.database->saveResult(d);
      const auto listing = lines(h.folder.read("mix.duo"));
      ASSERT_EQ(listing.size(), 11 + names.size());
      if (i == 0) {
        // The window ends on the first entry, loaded onto the same case.
        EXPECT_EQ(c.ident, "I1");
        EXPECT_EQ(c.stiffener.H, 300);
      }
      emit d.entryChosen(static_cast<int>(i));
      ASSERT_EQ(c.ident, names[i]);
      EXPECT_EQ(listing[11 + i] + "\r\n", ListingLine(h.session, names[i])) << names[i];
      if (c.stiffenerType == 9) EXPECT_EQ(c.stiffener.tf, 15.0f) << names[i];
      if (c.girderType >= 4) EXPECT_EQ(c.WebClass4, 1) << names[i];
    }
  });
  EXPECT_TRUE(h.notifier.messages.empty()) << h.notifier.texts().front();
}

// An input file whose name already ends in "duo" would be its own listing: the listing is not
// written over the girders it was computed from.
TEST_F(DatabaseTest, TheListingNeverReplacesItsInputFile) {
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    openBatch(d, "set.duo", continuousBatch());
    h.database->saveResult(d);
  });
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_EQ(h.notifier.texts().front().rfind("can't save file - " + h.folder.file("set.duo"), 0), 0u)
      << h.notifier.texts().front();
  EXPECT_EQ(h.folder.read("set.duo"), continuousBatch());
  EXPECT_EQ(h.session.CurrentFile, h.folder.file("set.duo"));
}

TEST_F(DatabaseTest, ABadFileIsSaidAndChangesNothing) {
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    openBatch(d, "bad.dui", "\"Deck\",0,355,345,210000,1.15,0,0,0,0\r\n\"G1\",3,0,600");
    EXPECT_EQ(d.entries()->count(), 1);
    EXPECT_EQ(d.entries()->itemText(0).toStdString(), "1");
    h.fileDialogs.answerCancel();
    h.database->openInputFile(d);
  });
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_NE(h.notifier.texts().front().find("entry 1 (G1)"), std::string::npos) << h.notifier.texts().front();
  EXPECT_EQ(h.session.CurrentFile, "New File");
  EXPECT_EQ(h.session.record.ident, "Test");
  EXPECT_FALSE(h.window->menuAction("mnuolddatabase")->isVisible());
}

TEST_F(DatabaseTest, NoListingBeforeAFileWasRead) {
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    h.database->saveResult(d);
    emit d.entryChosen(0);  // the placeholder entry loads nothing
  });
  ASSERT_EQ(h.notifier.messages.size(), 1u);
  EXPECT_NE(h.notifier.texts().front().find("Open an input database file first"), std::string::npos);
  EXPECT_EQ(h.session.record.ident, "Test");
  EXPECT_EQ(h.session.CurrentFile, "New File");
}

TEST_F(DatabaseTest, ASecondShorterFileStartsAtItsFirstEntry) {
  withDialog("mnudatabase", [&](DatabaseDialog& d) {
    openBatch(d, "set.dui", continuousBatch());
    emit d.entryChosen(1);
    openBatch(d, "sniped.dui", snipedBatch());
    EXPECT_EQ(d.entries()->count(), 1);
  });
  EXPECT_EQ(h.session.record.ident, "S1");
  EXPECT_EQ(h.database->database().chosenEntry, 0);
}

}  // namespace
}  // namespace durva::testing
