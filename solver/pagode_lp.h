#pragma once
// A pagoda found for the position at hand: the weights w that make a final
// set of marbles heaviest against a position, found by a small simplex, then
// rounded to small integers and checked exactly against every jump, so that
// a refutation never rests on floating point.
#include "solver/pagodes.h"

#include <cstdint>
#include <optional>

namespace trelmo::solveur::interne {

// A pagoda of `r`'s jumps under which `finale` weighs more than `billes`
// (so that `billes` can never end on `finale`), its weights within -100..100;
// none when the linear program finds none or its answer does not round to
// one. `pivots` counts the simplex steps taken (the cost of the call).
std::optional<PoidsCourts> pagode_refutant(const Regles& r, Masque billes, Masque finale, std::uint64_t& pivots);

} // namespace trelmo::solveur::interne
