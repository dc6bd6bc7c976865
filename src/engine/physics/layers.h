/// Sets of object layers. Whoever looks, listens or walks names the layers that concern it.
#pragma once

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{};

/// Takes numbers or enumerators: `MaskOf(GameLayers::Enemy, GameLayers::Building)`.
template <class... Layer>
constexpr LayerMask MaskOf(Layer... layers) {
    return (LayerMask{} | ... | (LayerMask{1} << (static_cast<int>(layers) & 31)));
}

} // namespace engine
