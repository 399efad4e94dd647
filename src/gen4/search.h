// From a creature's IVs back to the initial seeds and advances that give it
// as a Generation 4 wild or stationary encounter.
//
// Every pair of IV draws in the ranges is found from the chain lookup; the
// draws before it are read backwards: the PID pair just before the IVs and
// the pairs before that which the loop would have rejected, the nature (or
// Synchronize's) draw where the loop can have started, Cute Charm's PID
// straight after the nature, and for the Bug-Catching Contest the earlier
// tries that had no IV of 31. From each place a try can start, the few
// draws of the slot, level and check are rolled forwards and kept only when
// they lead to the same IV draws. When the seeds and advances are few
// against the IV combinations, every seed is walked forwards instead.
#pragma once

#include <cstdint>

#include "core/iv_draws.h"
#include "gen4/initial_seeds.h"
#include "gen4/encounter.h"
#include "core/filter.h"

namespace velmora::gen4 {

struct Found {
  u32 seed;
  EncounterRow row;  // row.advance: the advance from the seed
};

// Only rows that pass the filter (its IV ranges drive the search); the
// clock rule and the advance range of the request. Streamed; false when
// stopped or cancelled. When walking every clock seed over the advances
// costs less (few delays and advances, wide IVs), that is done instead: the
// same rows, in the order of the seeds.
bool forEachFound(const Roller& roller, const EncounterFilter& filter,
                          const InitialSeedRequest& request, const RowSink<Found>& onFound,
                          const SearchControl& control = {});

// The states just before every row whose kept IV draws begin at ivState, in
// no particular order (the search's backward step, exposed for the tests).
std::vector<u32> rowStartsOf(const Roller& roller, u32 ivState);

}  // namespace velmora::gen4
