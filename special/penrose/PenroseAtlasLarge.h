#pragma once
// The large patches of the atlas (PenroseAtlasLarge.cpp): long attachment lists grown outwards from their vertex.
#include <span>

#include "special/penrose/PenroseAtlas.h"

extern const std::span<const AtlasStep> kSun;
extern const std::span<const AtlasStep> kKiteStar;
extern const std::span<const AtlasStep> kKing;
extern const std::span<const AtlasStep> kBatman;
extern const std::span<const AtlasStep> kRhombStar;
