// The fourteen items of the shop; the index into SavedData::itemOwned and itemEquipped.
#pragma once

namespace StoreItem {
enum Id : int {
    LaserDress = 0,  // the dress button switches the shot to a strong laser
    Ring = 1,        // wider item-attraction radius while moving slowly
    RingPlus = 2,
    Jewel = 3,  // the automatic item-collection line lies lower
    JewelPlus = 4,
    Jacket = 5,  // smaller hit radius
    JacketPlus = 6,
    Pheromone = 7,  // larger hit size of enemies and the boss
    PheromonePlus = 8,
    Guts = 9,  // stronger shots
    GutsPlus = 10,
    Blessing = 11,  // an emergency bomb, used up when used
    BlessingPlus = 12,
    Pot = 13,  // changes the title-menu picture
    Count = 14
};
}  // namespace StoreItem
