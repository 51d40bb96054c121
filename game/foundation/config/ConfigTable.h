#pragma once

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
        const auto& rows = map();
        const auto it = rows.find(key);
        return it == rows.end() ? nullptr : it->second;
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
        // Moving the vector keeps its buffer, so the map's row pointers stay valid.
        _datas = std::move(rows);
        _map = std::move(byId);
    }

  private:
    static inline bool HasLoad = false;
    static inline std::unordered_map<int, const Row*> _map;
    static inline std::vector<Row> _datas;
};
