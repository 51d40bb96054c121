// The cost of loading a table the first time it is looked up: reading the packed resource,
// checking its checksum and building the rows. The skill table is the largest shipped table.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "game/foundation/config/ConfigGameLevelMonster.h"
#include "game/foundation/config/ConfigSkill.h"
#include "game/foundation/config/IntegritySettings.h"

namespace {

template <class Table>
void TableLoad(benchmark::State& state) {
    eng::Resources::SetRoot(NS_BUILD_ASSETS);
    const std::string path = "Configs/" + std::string(Table::jsonName);
    IntegritySettings::Salt();
    for (auto _ : state) {
        const std::optional<std::string> text = eng::Resources::ReadText(path);
        const std::optional<std::string> body = ConfigBase::CheckAndReturn(text.value());
        ConfigTable<Table>::FromJson(body.value());
        benchmark::DoNotOptimize(Table::datas().data());
    }
    state.counters["rows"] = static_cast<double>(Table::datas().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(eng::Resources::ReadText(path)->size()));
}

BENCHMARK_TEMPLATE(TableLoad, ConfigSkill)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(TableLoad, ConfigGameLevelMonster)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
