#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/foundation/config/ConfigBase.h"

// The loading pattern every table shares. A table is declared as
//     struct ConfigMonster : ConfigTable<ConfigMonster> {
//         static constexpr std::string_view jsonName = "ConfigMonster";
//         int Id = 0; ...columns...
//         static ConfigMonster FromJson(const nlohmann::json::object_t& inDict);
//     };
// It loads on its first lookup and then answers from memory for the rest of the process. A load
// that fails throws ConfigLoadError and leaves the table unloaded, so the next lookup tries the
// resource again; rows of a failed attempt are never published.
template <class Row>
class ConfigTable : public ConfigBase {
  public:
    // The row whose Id is key, or null.
    static const Row* GetByKey(int key) {
        if (!HasLoad) Init();
        // Combat asks for the same rows several times a hit: a table numbered without big gaps
        // answers from the key's place, the others search the map.
        if (!_byPlace.empty()) {
            const auto place = static_cast<std::uint64_t>(static_cast<std::int64_t>(key) - _firstId);
            return place < _byPlace.size() ? _byPlace[place] : nullptr;
        }
        const auto it = _map.find(key);
        return it == _map.end() ? nullptr : it->second;
    }

    static const std::unordered_map<int, const Row*>& map() {
        if (!HasLoad) Init();
        return _map;
    }

    // All rows in file order. Rows keep their addresses for the life of the process: the game
    // never loads a table twice (only tests call Init again to start from fresh rows).
    static const std::vector<Row>& datas() {
        if (!HasLoad) Init();
        return _datas;
    }

    static void Init() {
        FromJson(JsonStr(Row::jsonName));
        HasLoad = true;
    }

    // Parses a whole body and replaces the rows.
    static void FromJson(std::string_view json) {
        const nlohmann::json parsed = ParseRows(Row::jsonName, json);
        std::vector<Row> rows;
        std::unordered_map<int, const Row*> byId;
        rows.reserve(parsed.size());
        byId.reserve(parsed.size());
        for (std::size_t index = 0; index < parsed.size(); ++index) {
            const nlohmann::json& element = parsed[index];
            if (!element.is_object())
                Fail(Row::jsonName, "row " + std::to_string(index) + " is not a JSON object");
            const Row& row =
                rows.emplace_back(Row::FromJson(element.get_ref<const nlohmann::json::object_t&>()));
            if (!byId.emplace(row.Id, &row).second) {
                Fail(Row::jsonName,
                     "duplicate Id " + std::to_string(row.Id) + " in row " + std::to_string(index));
            }
        }
        // Moving the vector keeps its buffer, so the map's and the places' row pointers stay valid.
        Places places = PlacesOf(rows);
        _datas = std::move(rows);
        _map = std::move(byId);
        _firstId = places.firstId;
        _byPlace = std::move(places.rows);
    }

  private:
    // Each row at its Id's distance from the lowest Id, gaps null; none when the Ids spread so
    // far that the gaps would outweigh the rows.
    struct Places {
        std::int64_t firstId = 0;
        std::vector<const Row*> rows;
    };
    static Places PlacesOf(const std::vector<Row>& rows) {
        if (rows.empty()) return {};
        const auto [lowest, highest] = std::minmax_element(
            rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Id < b.Id; });
        const std::int64_t span = static_cast<std::int64_t>(highest->Id) - lowest->Id + 1;
        if (span > 2 * static_cast<std::int64_t>(rows.size()) + kPlacesSlack) return {};
        Places places{lowest->Id, std::vector<const Row*>(static_cast<std::size_t>(span), nullptr)};
        for (const Row& row : rows)
            places.rows[static_cast<std::size_t>(row.Id - places.firstId)] = &row;
        return places;
    }
    static constexpr std::int64_t kPlacesSlack = 64;

    static inline bool HasLoad = false;
    static inline std::unordered_map<int, const Row*> _map;
    static inline std::vector<Row> _datas;
    static inline std::int64_t _firstId = 0;
    static inline std::vector<const Row*> _byPlace;
};
