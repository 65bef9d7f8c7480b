#pragma once

#include "engine/resources/Asset.h"
#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/config/IConfigCommon.h"

namespace QV {

/// Loads the tables and the settings. A table that is missing or faulty ends start-up as failed.
class ConfigCommon final : public ModuleAbstract, public IConfigCommon {
public:
    ConfigCommon();

    cfg::Tables* dData() const override;
    void Shutdown() override;

private:
    cfg::TableBase* FindTable(std::string_view name, const Type& type) const override;
    void onFolderLoaded(const std::string& assetName, const std::shared_ptr<Asset>& assets, float duration,
                        const Value& userData);

    std::unique_ptr<cfg::Tables> _dData;

    REFLECTED
};

} // namespace QV
