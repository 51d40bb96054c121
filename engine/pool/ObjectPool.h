#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/pool/SubPoolOptions.h"

namespace eng {

class Pool;

// A pool set up by a scene: registers the named pool under its object when it awakes, with the
// sub-pools its template lists, and takes the pool away again when it is destroyed.
class ObjectPool : public Component {
  public:
    void ReadFields(const Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    const std::string& poolName() const { return poolName_; }
    Pool* pool() const { return pool_; }

  private:
    struct SubPoolEntry {
        std::string templatePath;
        SubPoolOptions options;
    };

    std::string poolName_;
    std::vector<SubPoolEntry> subPools_;
    Pool* pool_ = nullptr;
    bool ownsPool_ = false;
};

void RegisterPoolComponents();

}  // namespace eng
