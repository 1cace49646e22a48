#pragma once

#include <string>

#include "GameStage.h"
#include "Root.h"

// The colour scheme derived from one base colour, and the painters that
// colour the bevels, bars and labels of the frame and the dialogs with it.
namespace zolm {

// vDColor = AC and its dark, dark-light, light and highlight shades.
void ColorMake(Root& root, int AC);

// The colour of text drawn on face (both 0xRRGGBB): black or white, whichever
// stands out more, so that text reads at 4.5 : 1 or better on any face.
int TextColor(int face);

// Each painter colours the named parts of the clip at path.
void SetWCO(GameStage& stage, const Root& root, const std::string& path);    // raised frame
void SetWCI(GameStage& stage, const Root& root, const std::string& path);    // sunken frame
void SetWCR(GameStage& stage, const Root& root, const std::string& path);    // circular socket
void SetWBarC(GameStage& stage, const Root& root, const std::string& path);  // bar
void SetWRectC(GameStage& stage, const Root& root, const std::string& path); // rectangle
void Set3DDC(GameStage& stage, const Root& root, const std::string& path);   // sunken label
void Set3DUC(GameStage& stage, const Root& root, const std::string& path);   // raised label

// The main timeline's frame, sockets, silver balls and labels.
void SetMainWC(GameStage& stage, const Root& root);

}  // namespace zolm
