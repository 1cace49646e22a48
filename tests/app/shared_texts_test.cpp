/*
 * Pins down the shared texts and web addresses exactly, because files, dialogs and joined messages
 * depend on their precise wording. CopyText copies a text into a string and returns that string,
 * so a caller can append to it with += in the same statement. The address test checks how the
 * constants are built from one another rather than their full values.
 */
#include <gtest/gtest.h>

#include <string>

#include "Zazoza.h"

namespace {

using namespace SharedTexts;

// Callers join texts without adding blanks: the blank and the line feeds at
// the ends are part of the texts.
TEST(SharedTextsTest, JoinedMessagesReadAsTheWindowsShowThem) {
  std::string gameOver;
  // 17 is appended between the two texts, which gives "...score is 17" and then the hint on the
  // next line.
  CopyText(gameOver, msgGameOverScore) += std::to_string(17) + msgSaveResultHint;
  EXPECT_EQ(
      gameOver,
      "Game over! Your score is 17\nTo save the result enter your name and press button \"Yes\".");

  std::string rejected;
  // The same join as a failed load, a path followed by msgBadFileFormat.
  CopyText(rejected, "/home/anna/games/first.odc") += msgBadFileFormat;
  EXPECT_EQ(rejected, "/home/anna/games/first.odc\nBad file format!");
}

// Compared word for word, since the windows test and the settings file name depend on these exact
// strings.
TEST(SharedTextsTest, TextsTheFilesAndWindowsRelyOn) {
  EXPECT_EQ(IniFileName, "dropla.ini");
  EXPECT_EQ(ProductTitle, "Quorvana v2.2");
  EXPECT_EQ(msgCancelAndLoad, "Cancel current game and load saved previously?");
  EXPECT_EQ(msgTournamentAsTraining, "Tournament game will be loaded as a training one.");
  EXPECT_EQ(msgCannotSave, "Cannot save file!");
  EXPECT_EQ(msgResultNotPublished, "Tournament game! The result wasn't published on Internet!");
  EXPECT_EQ(msgAllPublished,
            "All tournament results are already published! You can repeat publishing by double "
            "clicking on the corresponding record.");
}

TEST(SharedTextsTest, WebAddressesShareTheirServers) {
  const std::string page = TournamentPageUrl;
  // PublishUrl must be exactly the tournament page with the query start added.
  EXPECT_EQ(PublishUrl, page + "?res=");
  EXPECT_TRUE(page.ends_with("/cgi-bin/morvane.pl")) << page;
  EXPECT_TRUE(page.starts_with("https://")) << page;

  const std::string site = SiteUrl;
  const std::string more = MoreGamesUrl;
  const std::string host = site.substr(0, site.find('/', std::string("https://").size()));
  EXPECT_TRUE(host.starts_with("https://")) << site;
  // The games page must sit on the same host as the site, with everything before the query fixed.
  EXPECT_EQ(more.substr(0, more.find('?')), host + "/cgi-bin/screen.pl/games.shtml");
  EXPECT_NE(more.find("?r="), std::string::npos) << more;
  EXPECT_NE(more.find("&c="), std::string::npos) << more;
}

// Changing the copy, by appending and by replacing a character, must leave the shared constant
// unchanged, which shows CopyText copies the text.
TEST(SharedTextsTest, ChangingACopyLeavesTheSharedTextAlone) {
  std::string copy;
  CopyText(copy, PausedText) += " forever";
  copy[0] = 'p';
  EXPECT_EQ(PausedText, "PAUSED");
  EXPECT_EQ(copy, "pAUSED forever");
}

}  // namespace
