#pragma once

/// The steps into and out of a match that several windows take.
namespace TStaticFunc {

/// Shows the map of the current level.
void CreateMap();
/// Tears the map down and brings the menu back.
void ReturnToMenu();
/// Opens the interstitial's window when one is ready.
void OfferInterstitial();

} // namespace TStaticFunc
