/// Small node maps for the adventure's tests, one text a row: "B" a battle, "C" a chest, "S" a shrine, "$" a shop,
/// "G" a gate, "H" a hero, "." an empty place, "o" a plain place. A row may start with its region, "2:", which
/// otherwise is that of the row before. Battles count their index up from 0 and chests from 1.
#pragma once

#include "core/data/res_loader.h"
#include "meta/adventure/adventure_config.h"

#include <sstream>
#include <string>
#include <vector>

namespace test {

inline duskhold::AdventureProgressCollection NodeMap(const std::vector<std::string>& rows) {
    using duskhold::AdventureSlotTypes;
    duskhold::AdventureProgressCollection map;
    int region = 1, battle = 0, chest = 1, shrine = 0;
    for (const std::string& text : rows) {
        duskhold::AdventureProgressModel row{.order = static_cast<int>(map.dataGroups.size()) + 1};
        std::istringstream marks(text);
        for (std::string mark; marks >> mark;) {
            if (mark.back() == ':') {
                region = std::stoi(mark);
                continue;
            }
            duskhold::AdventureSlotDetail slot{.slot = static_cast<int>(row.details.size()), .themeId = 1};
            switch (mark[0]) {
            case 'B': slot.slotType = AdventureSlotTypes::Battle, slot.typeValues = {battle++, 0, 0}; break;
            case 'C': slot.slotType = AdventureSlotTypes::Chest, slot.typeValues = {chest++}; break;
            case 'S':
                slot.slotType = AdventureSlotTypes::Shrine, slot.typeValues = {shrine, shrine + 1};
                shrine += 2;
                break;
            case '$': slot.slotType = AdventureSlotTypes::Shop, slot.typeValues = {0}; break;
            case 'G': slot.slotType = AdventureSlotTypes::Gate, slot.typeValues = {0}; break;
            case 'H': slot.slotType = AdventureSlotTypes::Hero, slot.typeValues = {0}; break;
            case 'o': slot.slotType = AdventureSlotTypes::Normal; break;
            default: slot.slotType = AdventureSlotTypes::Null; break;
            }
            row.details.push_back(slot);
        }
        row.region = region;
        map.dataGroups.push_back(row);
    }
    return map;
}

/// Puts the map in the place of the shipped one.
inline void UseNodeMap(const std::vector<std::string>& rows) {
    duskhold::ResLoader::Replace(NodeMap(rows));
}

} // namespace test
