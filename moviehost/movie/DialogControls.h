#pragma once

#include <QRectF>
#include <functional>
#include <string>

#include "Stage.h"

// The controls of the movie's dialogs: check boxes and radio buttons, which
// are on while they rest at their first frame and animate between on and off;
// sliders, whose thumb "t" follows the pointer along the slider while it is
// pressed.
namespace dialog {

bool IsOn(const TClip& toggle);
// Rests on or off at once, without the animation.
void SetOn(TClip& toggle, bool on);
// A click on a check box: it plays its hide or its show animation.
void ClickCheck(TClip& box);

// A placed check box ("_check") or radio button ("_radio") with its caption;
// clicked runs when it is released over itself.
std::function<void(TClip&)> ToggleInit(std::string caption, std::function<void(TClip&)> clicked);

// A slider's thumb position along it, in the slider's units.
double ThumbAt(const TClip& slider);
void SetThumbAt(TClip& slider, double at);
// Sets up a placed slider: its thumb is dragged within [from, to] along the
// slider's axis, and released runs when the thumb is let go.
std::function<void(TClip&)> SliderInit(double from, double to, std::function<void()> released = {});

// Adds "_check", "_radio", the sliders "_colorslider", "_volumeslider" and
// "_scrollbar" with their "_thumb".
void AddControlSymbols(TStage& stage);

}  // namespace dialog
