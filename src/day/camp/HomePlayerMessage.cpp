/*
 * Shows the sprite that matches an emoji's name in the bubble, or hides it.
 */
#include "day/camp/HomePlayerMessage.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"

namespace Keldor {

void HomePlayerMessage::ShowEmoji(EmojiType type) {
    if (type == EmojiType::None)
        return Hide();
    // Fish loads "Emoji/EmojiFish", so renaming a value without its sprite breaks the lookup.
    const auto sprite = Resources::Load<SpritePtr>(fmt::format("Emoji/Emoji{}", EnumName(type)));
    if (!sprite)
        return Log::Error("Emoji not found.{}", EnumName(type));
    _emojiSpriteRenderer->SetSprite(sprite);
    GetObject().SetActive(true);
}

} // namespace Keldor
