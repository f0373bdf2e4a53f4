#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

/// The pictures of the screens. Each is painted on first use and then shared.
namespace Keldor::Screens {

/// Up to Vibration they are white signs with a line of ink, for coloured buttons; the rest have their own colours.
enum class Icon {
    None,
    Video, ///< The mark of a rewarded ad.
    Close,
    Check,
    Settings,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Play,
    Retry,
    Spinner,
    Info,
    Vibration,
    Wood,
    Cotton,
    Lock,
    Star,
    Heart,
    Clock,
    Shirt,
    House,
    Plant,
    Hammer,
    Gift,
    Flower,
};

/// Null for None.
SpritePtr IconSprite(Icon icon);
/// Any emoji of the font, with a line of ink like the icons: `EmojiSprite(U'🐟')`.
SpritePtr EmojiSprite(char32_t emoji);
/// Adds the castaway's thoughts as the resources "Emoji/EmojiFish" and so on.
void RegisterEmoji();
/// The endings of those resources' names.
std::vector<const char*> EmojiNames();

/// The corner radius of RoundedSprite at a border scale of 1.
inline constexpr float RoundedRadius = 48;

// White, to be tinted.
SpritePtr RoundedSprite();
SpritePtr DiscSprite();
SpritePtr RingSprite();
SpritePtr GlowSprite();
/// A sunburst, to turn behind a reward.
SpritePtr RaysSprite();

// Sliced.
SpritePtr PanelSprite();
SpritePtr ButtonSprite(Color color);
/// A glossy pill, for the bar of a gauge.
SpritePtr BarSprite(Color color);
SpritePtr UprightBarSprite(Color color);
SpritePtr RibbonSprite(Color color);

/// A speech bubble, with its tail at the middle of the bottom edge.
SpritePtr BubbleSprite();
/// A glove that points up, and where its fingertip is, as a fraction of the sprite.
SpritePtr HandSprite();
inline constexpr Vector2 Fingertip{0.37f, 0.9f};

/// Paints the pictures above that take no colour on a worker, ahead of the first screen that shows them.
void PaintAhead();

} // namespace Keldor::Screens
