#pragma once

#include "engine/text/TextLayout.h"

/// The colours, text styles and measures that all screens share.
namespace soulstride::Theme {

inline constexpr Color INK = Color::Hex(0x22162b);
inline constexpr Color CREAM = Color::Hex(0xfff6e0);
inline constexpr Color LILAC = Color::Hex(0xd5c6ec);
inline constexpr Color GOLD = Color::Hex(0xffe27a);
inline constexpr Color GREEN = Color::Hex(0xb6ea5e);
inline constexpr Color RED = Color::Hex(0xff9484);
inline constexpr Color BLUE = Color::Hex(0x9fe6ff);
inline constexpr Color VIOLET = Color::Hex(0xf0b8ff);

inline constexpr TextStyle TITLE{Typeface::HEADING, 42, CREAM};
inline constexpr TextStyle HEADING{Typeface::HEADING, 30, CREAM};
inline constexpr TextStyle LABEL{Typeface::BOLD, 28, CREAM};
inline constexpr TextStyle VALUE{Typeface::BOLD, 28, GOLD};
inline constexpr TextStyle BODY{Typeface::BODY, 24, CREAM};
inline constexpr TextStyle NOTE{Typeface::BODY, 22, LILAC};
inline constexpr TextStyle GAIN{Typeface::BOLD, 24, GREEN};
/// With a dark rim: on buttons, bars and over the world.
inline constexpr TextStyle ON_BUTTON{Typeface::BOLD, 28, WHITE, INK};
inline constexpr TextStyle ON_BAR{Typeface::BOLD, 24, CREAM, INK};

/// The least side of anything that can be pressed.
inline constexpr float TOUCH = 88;
inline constexpr float ROW_HEIGHT = 104;
inline constexpr float GAP = 10;

/// The canvases' sorting orders.
namespace Order {
inline constexpr int WORLD_PANELS = 0;
inline constexpr int HUD = 10;
/// Swallows touches during a fight; what must stay pressable then lies above it.
inline constexpr int HUD_BLOCKER = 20;
inline constexpr int FIGHT_CONTROLS = 30;
inline constexpr int NOTICES = 35;
inline constexpr int MENU = 40;
inline constexpr int DIALOG = 50;
inline constexpr int TUTORIAL = 60;
inline constexpr int FADE = 70;
inline constexpr int TITLE_SCREEN = 80;
inline constexpr int LOADING = 90;
inline constexpr int ADVERTISEMENT = 100;
}  // namespace Order

}  // namespace soulstride::Theme
