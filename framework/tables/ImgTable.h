#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/tables/BeanBase.h"

namespace cfg {

/// An image by its id.
class ImgTable final : public BeanBase {
public:
    std::string id;
    std::string path;       ///< The id, when empty.
    std::string imagePlist; ///< The folder of images that holds it, if any.
    std::string des;

    ImgTable() = default;
    ImgTable(std::initializer_list<Value> columns) { Assign(columns); }
    static std::shared_ptr<ImgTable> DeserializeImgTable(std::string_view json) { return Deserialize<ImgTable>(json); }

    int GetTypeId() const override { return 1; }

    REFLECTED
};

} // namespace cfg
