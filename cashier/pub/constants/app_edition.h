#pragma once

// The edition this build is (Ombrix). The screens that differ by edition read these; the channel
// manager of the start-up repeats them for the debug page.
namespace AppEdition {
inline constexpr bool isOMBRIX = true;
inline constexpr bool isPelkan = false;
inline constexpr bool isZelmarShopPOS = false;
} // namespace AppEdition
