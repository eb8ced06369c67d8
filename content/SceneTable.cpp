/*
 * Gathers the scenes into one table, built on first use, and derives each build's scene list from
 * it; both builds share the same routine and differ only in the index column it reads.
 */
#include "content/SceneTable.h"

#include <algorithm>
#include <functional>

namespace content {
namespace {

eng::BuildOrder orderOf(const SceneTable& table, std::string name, int SceneRow::*index) {
    int last = -1;
    for (const SceneRow& row : table.rows()) last = std::max(last, row.*index);
    // With indices 0 and 3 this makes four slots, and 1 and 2 stay empty names; with no index of 0
    // or more the list starts empty.
    eng::BuildOrder order{std::move(name), std::vector<std::string>(static_cast<size_t>(last + 1))};
    for (const SceneRow& row : table.rows())
        if (row.*index >= 0) order.scenes[static_cast<size_t>(row.*index)] = row.name;
    // Appended in table order, and only after the indexed rows are placed, so listed scenes never
    // shift a fixed build index.
    for (const SceneRow& row : table.rows())
        if (row.*index == kListed) order.scenes.push_back(row.name);
    return order;
}

SceneTable assemble() {
    SceneTable table;
    addMenuScenes(table);
    addLevelScenes(table);
    addRewardScenes(table);
    addWaveScenes(table);
    addCharacterScenes(table);
    addSandboxScenes(table);
    addShooterScenes(table);
    addGalleryScenes(table);
    addCreatureScenes(table);
    return table;
}

}  // namespace

const SceneRow* SceneTable::find(std::string_view name) const {
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const SceneRow& r) { return r.name == name; });
    return it == rows_.end() ? nullptr : &*it;
}

const SceneTable& sceneTable() {
    static const SceneTable table = assemble();
    return table;
}

eng::BuildOrder mainBuildOrderOf(const SceneTable& table) { return orderOf(table, "main", &SceneRow::mainIndex); }
eng::BuildOrder wavesBuildOrderOf(const SceneTable& table) { return orderOf(table, "waves", &SceneRow::wavesIndex); }

}  // namespace content
