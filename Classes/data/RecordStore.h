#pragma once
// The level records of the ten games, one typed slot per game; only the running game's is filled.
//
// A slot holds the game's current record or null. A record is shared: a game layer given one
// keeps its own share, so replacing or emptying a slot never frees a record a live layer reads;
// a record goes with its last holder.

#include <memory>
#include <tuple>
#include <utility>

#include "data/GameData.h"

class RecordStore {
public:
    // The current record of game record type R (G1_Data .. G10_Data), or null.
    template <typename R>
    std::shared_ptr<const R> get() const {
        return slot<R>();
    }
    // The current record to change in place before a layer is given it (tests and tools shaping
    // a loaded level), or null.
    template <typename R>
    R* edit() {
        return slot<R>().get();
    }
    // Makes `record` (may be null) the current record of its game; the old one goes when its
    // last holder lets go.
    template <typename R>
    void put(std::shared_ptr<R> record) {
        slot<R>() = std::move(record);
    }
    // Empties every slot.
    void clear() { m_slots = Slots(); }

private:
    using Slots = std::tuple<std::shared_ptr<G1_Data>, std::shared_ptr<G2_Data>, std::shared_ptr<G3_Data>,
                             std::shared_ptr<G4_Data>, std::shared_ptr<G5_Data>, std::shared_ptr<G6_Data>,
                             std::shared_ptr<G7_Data>, std::shared_ptr<G8_Data>, std::shared_ptr<G9_Data>,
                             std::shared_ptr<G10_Data>>;

    template <typename R>
    std::shared_ptr<R>& slot() {
        return std::get<std::shared_ptr<R>>(m_slots);
    }
    template <typename R>
    const std::shared_ptr<R>& slot() const {
        return std::get<std::shared_ptr<R>>(m_slots);
    }

    Slots m_slots;
};
