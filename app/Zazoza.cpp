/*
 * Defines the fixed texts and web addresses declared in Zazoza.h. The build must define both
 * server addresses as macros, or compilation stops. Adjacent string literals join each address
 * with its path at compile time. The std::string texts are constructed at start-up before main.
 * Other units must therefore not read them from their own static initialisers, because the order
 * of initialisation across units is unspecified.
 */
#include "Zazoza.h"

#ifndef QUORVANA_SITE_URL
#error "QUORVANA_SITE_URL must name the maker's site, e.g. https://www.quorvana.example"
#endif
#ifndef QUORVANA_TOURNAMENT_URL
#error "QUORVANA_TOURNAMENT_URL must name the tournament server"
#endif

namespace SharedTexts {

// Defined in this one unit, so they are built in this order at start and
// destroyed in the reverse order at exit.
const std::string IniFileName = "dropla.ini";
const std::string HelpFileName = "Vorlain.hlp";
// Ends in "res=" so that callers can append the result directly.
const std::string PublishUrl = QUORVANA_TOURNAMENT_URL "/cgi-bin/morvane.pl?res=";
const std::string ProductTitle = "Quorvana v2.2";
const std::string msgStartNewGame = "Start new game?";
// The trailing blank separates it from the score appended after it.
const std::string msgGameOverScore = "Game over! Your score is ";
// The leading line feed puts the hint on a line of its own below the score message.
const std::string msgSaveResultHint = "\nTo save the result enter your name and press button \"Yes\".";
const std::string msgGameIsOver = "Game is over!";
const std::string msgSaveGameTitle = "Save current game to file";
const std::string InfoSizePrefix = "Size=";
// The leading comma and blank let it follow the size value directly.
const std::string InfoSpeedPrefix = ", Speed=";
const std::string msgLoadGameTitle = "Load game from file";
const std::string msgCancelGame = "Cancel current game?";
const std::string TournamentText = "Tournament";
const std::string TrainingText = "Training";
const std::string LoadingText = "Loading ...";
const std::string PausedText = "PAUSED";
const std::string ClickToContinueText = "CLICK HERE TO CONTINUE";
const std::string msgCancelAndLoad = "Cancel current game and load saved previously?";
// The leading line feed puts it below whatever text it is appended to.
const std::string msgBadFileFormat = "\nBad file format!";
const std::string msgTournamentAsTraining = "Tournament game will be loaded as a training one.";
const std::string msgErrorLoading = "Error loading the file!";
const std::string msgNoRecordsChecked = "No records checked.";
const std::string msgDeleteChecked = "You are about to delete checked records. Continue?";
const std::string msgCannotSave = "Cannot save file!";
const std::string msgScoreTableEmpty = "Score table is empty!";
const std::string msgTrainingNotPublishable = "You can not publish result of a training game!";
const std::string msgAllPublished =
    "All tournament results are already published! You can repeat publishing by double "
    "clicking on the corresponding record.";
const std::string msgResultPublished = "Tournament game! The result was published on Internet!";
const std::string msgResultNotPublished = "Tournament game! The result wasn't published on Internet!";
const std::string msgTrainingGame = "Training game!";
const std::string msgAlreadyPublished =
    "This record was already published! If for any reason the submission was rejected by the "
    "server you can now repeat it pressing Yes button.";
const std::string DefaultPlayerName = "Noname";
const std::string msgTakePart = "You can take part in The Plenmark at";
const std::string msgLowColour =
    "Currently 256-color video mode is not supported. Please reset your video adapter to at "
    "least High Color mode.";
const std::string msgConfirmPublish = "Do you really want to publish current record?";

// Unlike the strings above, these char arrays are constant-initialised, so they already hold their
// text during any unit's static initialisation.
const char SiteUrl[] = QUORVANA_SITE_URL "/dropla/";
// r names the program, c the channel it was delivered through.
const char MoreGamesUrl[] = QUORVANA_SITE_URL "/cgi-bin/screen.pl/games.shtml?r=dropla&c=quorvana22";
const char TournamentPageUrl[] = QUORVANA_TOURNAMENT_URL "/cgi-bin/morvane.pl";

// Returns the assigned string by reference, so the call can sit inside a longer expression.
std::string& CopyText(std::string& result, const std::string& source) {
  result = source;
  return result;
}

}  // namespace SharedTexts
