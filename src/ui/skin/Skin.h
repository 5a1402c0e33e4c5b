#pragma once

// The builders that every screen is made from.
//
// Each adds a named object to a parent and returns the part that a component would hold. `at` is the
// way from the parent's centre to the new object's centre, in logical pixels, y up: the screen reaches
// x ±240, y ±400. Every button clicks by itself (see SoundController::mmmButtonClick).
//
//     auto dialog = skin::Dialog(canvas, "quitPanel", "QUIT THE GAME?");
//     menu.yesQuit = skin::PrimaryButton(dialog.footer, "yesQuit", "YES");
//     menu.noQuit = skin::Button(dialog.footer, "noQuit", "NO");

#include "ui/skin/Basics.h"
#include "ui/skin/Controls.h"
#include "ui/skin/Frames.h"
#include "ui/skin/Palette.h"
