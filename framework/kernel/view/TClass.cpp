#include "framework/kernel/view/TClass.h"

#include "framework/kernel/log/IGameLog.h"

#include <map>

namespace QV {

using TClass = qv::ui::TClass;

namespace {

std::map<const Type*, TClass::Methods> _dClassFuncs;
std::map<const Type*, TClass::Methods> _dClassFuncsDepth;
std::map<const Type*, TClass::Fields> _dClassFields;
std::map<const Type*, TClass::Fields> _dClassFieldsDepth;

template <class Map, class Build> const Map& Cached(std::map<const Type*, Map>& cache, const Type& type, Build build) {
    const auto found = cache.find(&type);
    return found != cache.end() ? found->second : cache.emplace(&type, build()).first->second;
}

template <class Map> Map Merged(Map into, const Map& own) {
    for (const auto& [name, member] : own) {
        into[name] = member;
    }
    return into;
}

/// Applies `add` to the bases below `end`, from the top, and then to the class.
template <class Map, class Add> Map WalkDown(const Type& type, const Type* end, Add add) {
    return add(type, type.base() && type.base() != end ? WalkDown<Map>(*type.base(), end, add) : Map());
}

} // namespace

const Method* TClass::GetMethodInfo(const Type& type, std::string_view sFunName, bool bDepth, const Type* typeEnd) {
    const auto find = [&](const Methods& methods) {
        return methods.contains(sFunName) ? methods.at(sFunName) : nullptr;
    };
    return bDepth ? find(GetMethodInfoDepth(type, typeEnd)) : find(GetMethodInfoDict(type));
}

TClass::Methods TClass::GetMethodInfoDict(const Type& type, Methods dMethods, bool bSDKSealed) {
    const auto build = [&] {
        Methods own;
        for (const Method& method : type.methods()) {
            if (bSDKSealed && std::ranges::count(GetSDKSealedInfo(), method.name) > 0) {
                log().Error("{0} is sealed,can not override or new,please use KXAwake replace",
                            type.fullName() + ":" + method.name);
            } else if (!method.isStatic) {
                own[method.name] = &method;
            }
        }
        return own;
    };
    return Merged(std::move(dMethods), Cached(_dClassFuncs, type, build));
}

const TClass::Methods& TClass::GetMethodInfoDepth(const Type& type, const Type* typeEnd, bool bSDKSealed) {
    const auto add = [&](const Type& each, Methods methods) {
        return GetMethodInfoDict(each, std::move(methods), bSDKSealed && each == type);
    };
    return Cached(_dClassFuncsDepth, type, [&] { return WalkDown<Methods>(type, typeEnd, add); });
}

TClass::Fields TClass::GetFieldInfoDict(const Type& type, Fields dFields) {
    const Fields& own = Cached(_dClassFields, type, [&] {
        Fields fields;
        for (const Member& field : type.members()) {
            if (field.isProperty || field.isStatic) {
                continue;
            }
            if (dFields.contains(field.name)) {
                log().Error("{0} 不能有多个。若一定要，请使用get函数或者重写函数等方法代替。",
                            (type.fullName() + ":").append(field.name));
            } else {
                fields[field.name] = &field;
            }
        }
        return fields;
    });
    return Merged(std::move(dFields), own);
}

const TClass::Fields& TClass::GetFieldInfoDepth(const Type& type, const Type* typeEnd) {
    return Cached(_dClassFieldsDepth, type, [&] { return WalkDown<Fields>(type, typeEnd, &GetFieldInfoDict); });
}

std::span<const std::string_view> TClass::GetSDKSealedInfo() {
    static constexpr std::array<std::string_view, 5> kHooks{"OnCreate", "OnEnable", "OnStart", "OnDisable",
                                                            "OnDestroy"};
    return kHooks;
}

Value TClass::DOClassMethod(std::string_view sClassName, std::string_view sMethod, std::span<const Value> lParams) {
    const Type* type = Type::Find(sClassName);
    const Method* method = type ? type->FindMethod(sMethod) : nullptr;
    if (!method || !method->isPublic) {
        log().Error("类名为：{0}{1}", sClassName, type ? "的Init函数不存在" : "不存在");
        return {};
    }
    return method->Invoke(method->isStatic ? nullptr : type->Create().get(), lParams);
}

void TClass::Clear() {
    log().Info("TClass Clear");
    _dClassFuncs.clear();
    _dClassFuncsDepth.clear();
    _dClassFields.clear();
    _dClassFieldsDepth.clear();
}

} // namespace QV
