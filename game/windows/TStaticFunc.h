#pragma once

/// The steps into and out of a match that several windows take.
namespace TStaticFunc {

/// Shows the map of the current level. False, with nothing of it left, when it could not be loaded or set up.
bool CreateMap();
/// Tears the map down and brings the menu back.
void ReturnToMenu();
/// Opens the interstitial's window when one is ready.
void OfferInterstitial();

} // namespace TStaticFunc
