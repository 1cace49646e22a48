#pragma once

#include <string>

// Every fixed text Dropla shows, its file names, its title and the web
// addresses it opens. Windows read them by name and never spell such a text
// themselves; callers join them without adding blanks, so leading and
// trailing blanks and line feeds are part of the texts.
namespace SharedTexts {

extern const std::string IniFileName;
extern const std::string HelpFileName;
extern const std::string PublishUrl;
extern const std::string ProductTitle;
extern const std::string msgStartNewGame;
extern const std::string msgGameOverScore;
extern const std::string msgSaveResultHint;
extern const std::string msgGameIsOver;
extern const std::string msgSaveGameTitle;
extern const std::string InfoSizePrefix;
extern const std::string InfoSpeedPrefix;
extern const std::string msgLoadGameTitle;
extern const std::string msgCancelGame;
extern const std::string TournamentText;
extern const std::string TrainingText;
extern const std::string LoadingText;
extern const std::string PausedText;
extern const std::string ClickToContinueText;
extern const std::string msgCancelAndLoad;
extern const std::string msgBadFileFormat;
extern const std::string msgTournamentAsTraining;
extern const std::string msgErrorLoading;
extern const std::string msgNoRecordsChecked;
extern const std::string msgDeleteChecked;
extern const std::string msgCannotSave;
extern const std::string msgScoreTableEmpty;
extern const std::string msgTrainingNotPublishable;
extern const std::string msgAllPublished;
extern const std::string msgResultPublished;
extern const std::string msgResultNotPublished;
extern const std::string msgTrainingGame;
extern const std::string msgAlreadyPublished;
extern const std::string DefaultPlayerName;
extern const std::string msgTakePart;
extern const std::string msgLowColour;
extern const std::string msgConfirmPublish;

// The game's page, the maker's page of more games and the tournament's
// results page. The two servers behind them are build settings.
extern const char SiteUrl[];
extern const char MoreGamesUrl[];
extern const char TournamentPageUrl[];

// Assigns source to result and returns it: the copy callers join or pass on.
std::string& CopyText(std::string& result, const std::string& source);

}  // namespace SharedTexts
