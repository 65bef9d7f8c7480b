#include "engine/reflect/Reflect.h"

#include "engine/core/OrderedMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

using namespace Engine;

class Animal : public Object {
public:
    int legs = 4;

    virtual std::string Speak() const { return "..."; }

    REFLECTED
};

class Cat final : public Animal {
public:
    static int Twice(std::int16_t number) { return 2 * number; }

    float weight() const { return _weight; }
    void weight(float value) { _weight = std::max(value, 1.0f); }
    std::string Speak() const override { return "meow"; }
    Animal& Befriend(Animal& other, std::string_view /*greeting*/) { return other; }
    void Jump() {}
    void Jump(int, int) {}

private:
    void Purr() {}

    float _weight = 3;

    REFLECTED
};

REFLECT(Animal, Object, legs, Speak)
REFLECT(Cat, Animal, weight, _weight, Twice, Befriend, Jump, Purr)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Wild = 7 };

struct Diary {
    std::string title = "none";
    Mood mood = Mood::Calm;
    OrderedMap<int, bool> days;
    std::optional<float> score;
    std::vector<Value> extras;
    std::shared_ptr<Diary> next;

    REFLECT_RECORD(Diary, title, mood, days, score, extras, next)
};

TEST(ReflectTest, MembersAreDescribedAsTheyAreDeclared) {
    const Type& type = *Type::Find("Testing.Cat");
    EXPECT_EQ(Type::FindByAnyName("Cat"), &type);
    EXPECT_EQ(type.base(), &TypeOf<Animal>());

    std::vector<std::string> described;
    for (const Member& member : type.members()) {
        described.push_back(std::string(member.isPublic ? "public " : "") + (member.isProperty ? "property " : "") +
                            std::string(member.name));
    }
    EXPECT_THAT(described, ElementsAre("public property weight", "_weight"));
    EXPECT_TRUE(type.FindMethod("Twice")->isStatic);
    EXPECT_FALSE(type.FindMethod("Purr")->isPublic);
    EXPECT_TRUE(type.FindMethod("Jump")->isAmbiguous());
    EXPECT_EQ(type.FindMethod("Befriend")->signature(), "Ref<Testing.Animal> Befriend(Ref<Testing.Animal>, string)");

    const auto cat = type.Create();
    type.FindMember("weight")->Set(cat.get(), 0);
    EXPECT_EQ(type.FindMember("_weight")->Get(cat.get()).As<float>(), 1);
    EXPECT_EQ(type.FindMethod("get_weight")->Invoke(cat.get()).ToString(), "1");
    EXPECT_EQ(type.FindMethod("Speak")->Invoke(cat.get()).ToString(), "meow");
}

TEST(ReflectTest, CallsAreChecked) {
    Cat cat;
    Animal dog;
    const auto call = [](std::string_view name, Object* instance, const std::vector<Value>& arguments) {
        return TypeOf<Cat>().FindMethod(name)->Invoke(instance, arguments);
    };
    EXPECT_EQ(call("Twice", nullptr, {21}).As<int>(), 42);
    EXPECT_EQ(call("Befriend", &cat, {&dog, "hi"}).object(), &dog);

    EXPECT_THROW(call("Twice", nullptr, {70000}), Error);
    EXPECT_THROW(call("Twice", nullptr, {"21"}), Error);
    EXPECT_THROW(call("Twice", nullptr, {}), Error);
    EXPECT_THROW(call("Purr", nullptr, {}), Error);
    EXPECT_THROW(call("Purr", &dog, {}), Error);
    EXPECT_THROW(call("Jump", &cat, {}), Error);
    EXPECT_THROW(call("Befriend", &cat, {nullptr, "hi"}), Error);
}

TEST(ReflectTest, AValueOwnsItsContentAndIsReadExactly) {
    Value large = Diary{.title = std::string(100, 'x')};
    const Value copy = large;
    large = 5;
    EXPECT_EQ(copy.As<Diary>().title.size(), 100U);
    EXPECT_THROW(large.As<float>(), Error);
    EXPECT_EQ(large, Value(5));

    const Value shared = std::shared_ptr<Animal>(std::make_shared<Cat>());
    EXPECT_EQ(shared.As<std::shared_ptr<Cat>>()->Speak(), "meow");
    EXPECT_EQ(shared, Value(shared.As<Ref<Cat>>()));
    EXPECT_FALSE(Value(std::make_shared<Animal>()).Is<Ref<Cat>>());
    EXPECT_EQ(Value(true).ToString() + Value(Mood::Wild).ToString() + Value(0.1f).ToString(), "TrueWild0.1");
}

TEST(ReflectTest, RecordsGoToAndFromJson) {
    const std::string text = R"({"title":"a\"b","mood":"Wild","days":{"3":true,"1":false},"score":0.1,)"
                             R"("extras":[1,null,{"x":[]}],"next":null})";
    EXPECT_EQ(ToJson(FromJson<Diary>(Json::Parse(text))).Dump(), text);
    EXPECT_EQ(FromJson<Diary>(Json::Parse(R"({"Title":"other case"})")).title, "none");
    EXPECT_THAT([] { FromJson<Diary>(Json::Parse(R"({"next":{"mood":"Sad"}})")); },
                ThrowsMessage<Error>(HasSubstr("next: mood: \"Sad\"")));
    EXPECT_EQ(ToJson(Cat()).Dump(), R"({"legs":4,"weight":3})");

    const auto circular = std::make_shared<Diary>();
    circular->next = circular;
    EXPECT_THROW(ToJson(circular), Error);
    circular->next = nullptr;
}

} // namespace
} // namespace Testing
