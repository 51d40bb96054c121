#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/pool/Pool.h"

namespace eng {

// The registry of named pools of the current application, and the clock of their culling.
class PoolManager : public Module {
  public:
    // The pool of that name, created on first use (its object is kept across scene loads).
    static Pool& Pools(std::string_view name);
    static Pool* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    // A pool whose object goes under holder (a scene's pool holder). When the name is taken the
    // existing pool is returned and `created` is false.
    static Pool& Create(std::string_view name, Transform* holder, bool* created = nullptr);
    // Forgets the pool; its idle instances go with its object, spawned ones stay where they are.
    static void Remove(std::string_view name);

    void EndFrame() override;

  private:
    static PoolManager& Get();

    std::map<std::string, std::unique_ptr<Pool>, std::less<>> pools_;
};

}  // namespace eng
