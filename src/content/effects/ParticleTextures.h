#pragma once

#include "engine/render/Texture.h"

/// White shapes with a little shading of their own, for particles to tint.
namespace Keldor::ParticleTextures {

const TexturePtr& Glow();
const TexturePtr& Ball();
const TexturePtr& Cloud();
/// With its tip at the top.
const TexturePtr& Flame();
/// With its round head at the top, which leads when it is stretched.
const TexturePtr& Drop();
const TexturePtr& Streak();
/// Pointed on the left and on the right.
const TexturePtr& Sliver();
const TexturePtr& Ring();
const TexturePtr& Star();
const TexturePtr& Twinkle();
/// The jagged flash of a blow.
const TexturePtr& Bang();
const TexturePtr& Chip();
const TexturePtr& Paper();

/// Paints them all on a worker, ahead of the first effect.
void PaintAhead();

} // namespace Keldor::ParticleTextures
