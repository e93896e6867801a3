/*
 * Deletes the heap items that the records' lists own when a record is destroyed. Each pointer is
 * deleted where it is found, so no item may sit in two lists.
 */
#include "data/GameData.h"

namespace {

template <typename T>
void deleteAll(std::vector<T*>& items) {
    for (T* item : items) {
        delete item;
    }
    items.clear();
}

}  // namespace

G1_Data::~G1_Data() { deleteAll(listStep); }

G2_Data::~G2_Data() { deleteAll(listStep); }

G3_Data::~G3_Data() { deleteAll(units); }

G4_Data::~G4_Data() { deleteAll(questions); }

G5_Data::~G5_Data() {
    for (Map& map : maps) {
        for (Row& row : map) {
            deleteAll(row);
        }
        map.clear();
    }
}

G6_Data::~G6_Data() { deleteAll(listStep); }

G9_Data::~G9_Data() { deleteAll(maps); }
