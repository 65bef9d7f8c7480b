/*
 * Loads the table folder asynchronously and builds the tables from it in `onFolderLoaded`.
 * `bInitEnd` becomes true only after that succeeds, which is what start-up waits for. A failure of
 * the folder or of a single table goes through `Fail`, which stops start-up.
 */
#include "framework/kernel/config/ConfigCommon.h"

#include "framework/kernel/QVManager.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/load/ILoadCommon.h"

namespace QV {

REFLECT(ConfigCommon, ModuleAbstract, dData, IsExistTable)

namespace {

constexpr std::string_view kFolder = "config/table";

std::string TextOfTable(std::string_view fileName) {
    const auto asset = qv::load().LoadAsset<TextAsset>(TString::format("{0}/{1}", kFolder, fileName));
    // The error leaves the construction of the tables and is caught in `onFolderLoaded`.
    return asset ? asset->text : throw Error("the file is missing");
}

void Fail(std::string_view cause) {
    qv::log().Error("Start-up failed: the table {0}", cause);
    qv::instance()->FailStartUp();
}

void OnFolderFailed(const std::string& folder, Enums::LoadStatus, const std::string& errorMessage, const Value&) {
    Fail("folder " + folder + ": " + errorMessage);
}

} // namespace

ConfigCommon::ConfigCommon() {
    qv::load().LoadAssetAllAsync<TextAsset>(kFolder,
                                            LoadCallbacks({this, &ConfigCommon::onFolderLoaded}, &OnFolderFailed));
    SDKConfig::instance().Init();
}

cfg::Tables* ConfigCommon::dData() const {
    if (!bInitEnd) {
        qv::log().Error("ConfigCommon Not Init");
    }
    return _dData.get();
}

// Does not call `ShutdownInternal`: this module keeps no local record, so there is nothing to
// write.
void ConfigCommon::Shutdown() {
    _dData.reset();
    SDKConfig::Clear();
}

cfg::TableBase* ConfigCommon::FindTable(std::string_view name, const Type& type) const {
    if (name.empty()) {
        qv::log().Error("获取表名为空 sTableName: null");
        return nullptr;
    }
    auto* const table = _dData ? _dData->GetTable<cfg::TableBase>(name) : nullptr;
    // The type check makes the static cast in `GetTable` valid. Tables not yet loaded end in the
    // same warning as an unknown name.
    if (!table || !table->GetType().IsA(type)) {
        qv::log().Warning("不存在配置表，请检查 {0}", name);
        return nullptr;
    }
    return table;
}

void ConfigCommon::onFolderLoaded(const std::string&, const std::shared_ptr<Asset>& assets, float, const Value&) {
    try {
        // If this throws, `_dData` stays null and `bInitEnd` false, so no half-built tables can be
        // seen.
        _dData = std::make_unique<cfg::Tables>(&TextOfTable);
        bInitEnd = true;
    } catch (const Error& error) {
        Fail(error.what());
    }
    // Reached on success and failure alike, and only after the texts have been read.
    qv::load().UnloadAsset(assets);
}

} // namespace QV
