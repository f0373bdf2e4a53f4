/*
 * Gives names to fixed colours written as red, green and blue bytes, grouped by what they paint.
 * The constants are inline and constexpr, so several source files can include them without a clash
 * at link time and use them in constant expressions. Several names hold equal or nearly equal
 * values; being separate, one can change without the others.
 */
#pragma once

#include "engine/math/Color.h"

/// Every colour of the game. Vary one with `Shaded` or `Lerp`; add a name here rather than a number elsewhere.
namespace Keldor::Palette {

// Ground and water
inline constexpr Color Sand = Color::Hex(0xF6DFA4);
// Below Sand in all three channels, by 0x19, 0x21 and 0x21, so it reads as the same sand but
// darker.
inline constexpr Color WetSand = Color::Hex(0xDDBE83);
inline constexpr Color Grass = Color::Hex(0x86CC4E);
// LightGrass raises Grass by 0x20, 0x10 and 0x10, so red gains most and the tint turns yellower as
// it lightens.
inline constexpr Color LightGrass = Color::Hex(0xA6DC5E);
inline constexpr Color DarkGrass = Color::Hex(0x5FB447);
inline constexpr Color Soil = Color::Hex(0x7A5138);
inline constexpr Color WetSoil = Color::Hex(0x553626);
inline constexpr Color Clay = Color::Hex(0xC9804F);
inline constexpr Color Rock = Color::Hex(0x97A0AE);
inline constexpr Color LightRock = Color::Hex(0xBCC3CD);
inline constexpr Color DarkRock = Color::Hex(0x6C7486);
// The darkest of the four stone greys. In all four blue is the highest channel, which keeps them
// cool beside the warm sand and soil.
inline constexpr Color Flint = Color::Hex(0x4D5468);
inline constexpr Color Lagoon = Color::Hex(0x4FE0D2);
inline constexpr Color DeepSea = Color::Hex(0x1C8FD6);
inline constexpr Color Foam = Color::Hex(0xF4FFFD);
inline constexpr Color Water = Color::Hex(0x6FD0F5);

// Plants and wood
inline constexpr Color Leaf = Color::Hex(0x3FA852);
// Not a plain lightening of Leaf: red and green rise while blue drops from 0x52 to 0x4F, which
// makes it yellower.
inline constexpr Color LightLeaf = Color::Hex(0x74CB4F);
inline constexpr Color DarkLeaf = Color::Hex(0x27854A);
inline constexpr Color Sprout = Color::Hex(0xB2E36B);
inline constexpr Color Bark = Color::Hex(0x94613A);
inline constexpr Color DarkBark = Color::Hex(0x6B4429);
inline constexpr Color PalmBark = Color::Hex(0xB98A55);
inline constexpr Color CutWood = Color::Hex(0xF2CF8E);
inline constexpr Color WoodRing = Color::Hex(0xD9A866);
inline constexpr Color Plank = Color::Hex(0xD49A5A);
inline constexpr Color Driftwood = Color::Hex(0xC9B59A);
inline constexpr Color Bamboo = Color::Hex(0xC5CF62);
inline constexpr Color Straw = Color::Hex(0xEBC566);
inline constexpr Color DarkStraw = Color::Hex(0xC99A3E);
inline constexpr Color Rope = Color::Hex(0xD9B77C);
inline constexpr Color Cotton = Color::Hex(0xFFFDF6);

// Food
inline constexpr Color Coconut = Color::Hex(0x7B4B2A);
inline constexpr Color CoconutFlesh = Color::Hex(0xFFFBEF);
inline constexpr Color CoconutFibre = Color::Hex(0xF3E2B6);
inline constexpr Color CoconutWater = Color::Hex(0xBFEAF2);
inline constexpr Color Banana = Color::Hex(0xFFDB45);
inline constexpr Color Mango = Color::Hex(0xFF9F38);
inline constexpr Color MangoSkin = Color::Hex(0x9CC43C);
inline constexpr Color MangoBlush = Color::Hex(0xEE5F36);
inline constexpr Color MangoFlesh = Color::Hex(0xFFC43D);
inline constexpr Color Berry = Color::Hex(0xD93A5B);
inline constexpr Color Honey = Color::Hex(0xF7B32B);
inline constexpr Color Egg = Color::Hex(0xFFF3DC);
inline constexpr Color Roast = Color::Hex(0xB5672F);

// Fire and smoke
inline constexpr Color FlameCore = Color::Hex(0xFFF1A0);
// From FlameCore through Flame to Ember red stays at 0xFF while green falls from 0xF1 to 0xA6 to
// 0x5A, so the hue runs from yellow to red.
inline constexpr Color Flame = Color::Hex(0xFFA62B);
inline constexpr Color Ember = Color::Hex(0xFF5A26);
inline constexpr Color Charcoal = Color::Hex(0x38323A);
inline constexpr Color Ash = Color::Hex(0xA9A4A6);
inline constexpr Color Smoke = Color::Hex(0xD5D8DE);

// People and creatures
inline constexpr Color Skin = Color::Hex(0xF2B48A);
// From light to dark the skins run PaleSkin, Skin, TanSkin, BrownSkin; each step lowers all three
// channels.
inline constexpr Color PaleSkin = Color::Hex(0xFAD3B6);
inline constexpr Color TanSkin = Color::Hex(0xD4915F);
inline constexpr Color BrownSkin = Color::Hex(0xA2653F);
inline constexpr Color Blush = Color::Hex(0xF58E80);
inline constexpr Color Mouth = Color::Hex(0x8C2F39);
inline constexpr Color Tongue = Color::Hex(0xF2788A);
// Equal to White and Cloud, but changing it leaves those two alone.
inline constexpr Color EyeWhite = Color::Hex(0xFFFFFF);
inline constexpr Color Pupil = Color::Hex(0x2B2230);
inline constexpr Color BrownHair = Color::Hex(0x6A3F24);
inline constexpr Color BlackHair = Color::Hex(0x2F2A36);
inline constexpr Color BlondHair = Color::Hex(0xF2C85B);
inline constexpr Color RedHair = Color::Hex(0xD2602C);
inline constexpr Color GreyHair = Color::Hex(0xC9CBD2);
// Within two steps of Brown in any channel; edit both if they are to go on matching.
inline constexpr Color BrownFur = Color::Hex(0x8B5A36);
inline constexpr Color DarkFur = Color::Hex(0x464455);
inline constexpr Color LightFur = Color::Hex(0xE8CBA0);
inline constexpr Color Bone = Color::Hex(0xF5EBD3);
inline constexpr Color Beak = Color::Hex(0xFFB030);

// Made things
inline constexpr Color Cloth = Color::Hex(0xF3E9D2);
inline constexpr Color Leather = Color::Hex(0x8A5230);
inline constexpr Color Denim = Color::Hex(0x4472B5);
inline constexpr Color Khaki = Color::Hex(0xC8B27A);
inline constexpr Color Steel = Color::Hex(0xC3CEDA);
inline constexpr Color Iron = Color::Hex(0x5E6878);
inline constexpr Color Gold = Color::Hex(0xFFC93C);
inline constexpr Color Copper = Color::Hex(0xD67F4A);
inline constexpr Color Glass = Color::Hex(0xBDEBF5);

// Plain colours, for clothes, flowers, feathers and confetti
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Cream = Color::Hex(0xFFF3D6);
inline constexpr Color Grey = Color::Hex(0x9AA0AB);
inline constexpr Color Black = Color::Hex(0x2A2733);
inline constexpr Color Red = Color::Hex(0xE8453C);
inline constexpr Color DarkRed = Color::Hex(0xA82E33);
inline constexpr Color Coral = Color::Hex(0xFF7A66);
inline constexpr Color Orange = Color::Hex(0xFF8F2E);
inline constexpr Color Yellow = Color::Hex(0xFFD93D);
inline constexpr Color Lime = Color::Hex(0xA5DD3E);
inline constexpr Color Green = Color::Hex(0x3DB55A);
inline constexpr Color Olive = Color::Hex(0x7D8C3F);
inline constexpr Color Teal = Color::Hex(0x22B5AE);
inline constexpr Color Cyan = Color::Hex(0x5FDCF0);
inline constexpr Color Blue = Color::Hex(0x3A8DEB);
inline constexpr Color Navy = Color::Hex(0x27407A);
inline constexpr Color Purple = Color::Hex(0x8E5BD6);
inline constexpr Color Lilac = Color::Hex(0xC5A3F0);
inline constexpr Color Pink = Color::Hex(0xFF8FB8);
inline constexpr Color Magenta = Color::Hex(0xE548A0);
inline constexpr Color Brown = Color::Hex(0x8A5A38);

// Skies, from the zenith to the horizon
inline constexpr Color NoonZenith = Color::Hex(0x5DB9F5);
// All three channels rise from zenith to horizon here, as they do at night and in rain.
inline constexpr Color NoonHorizon = Color::Hex(0xD6F3FF);
inline constexpr Color EveningZenith = Color::Hex(0x6C5FB8);
// The exception among the skies: towards the horizon red and green rise but blue falls from 0xB8
// to 0x70, so violet turns to orange.
inline constexpr Color EveningHorizon = Color::Hex(0xFFB070);
inline constexpr Color NightZenith = Color::Hex(0x101C47);
inline constexpr Color NightHorizon = Color::Hex(0x2F4C8A);
inline constexpr Color RainZenith = Color::Hex(0x74879C);
inline constexpr Color RainHorizon = Color::Hex(0xB9C6D0);
inline constexpr Color Cloud = Color::Hex(0xFFFFFF);
inline constexpr Color Sun = Color::Hex(0xFFF4C2);
inline constexpr Color Moon = Color::Hex(0xF3F1DC);

// Screens
inline constexpr Color Go = Color::Hex(0x58C939);
// Marks the offers that carry the video icon, on the chest as well as on the camp screens' tags.
inline constexpr Color Reward = Color::Hex(0xFFB623);
inline constexpr Color Danger = Color::Hex(0xF0523F);
inline constexpr Color Info = Color::Hex(0x3FA9F5);
// A warm grey, red highest, unlike the cool Grey. The camp screens use it for greyed buttons and
// for a price shown as disabled.
inline constexpr Color Disabled = Color::Hex(0xB8B2A6);
inline constexpr Color Panel = Color::Hex(0xFFF6DF);
inline constexpr Color PanelShade = Color::Hex(0xEFDDB5);
inline constexpr Color Ink = Color::Hex(0x4A3222);

} // namespace Keldor::Palette
