/*
 * Checks run-time type descriptions, the Value type that holds anything, and the JSON reading and
 * writing built on both. Animal, Cat, Kennel and Diary are described by the REFLECT macros, and
 * the tests then reach them by name, through Value or through JSON text. CatLinks stands between
 * JSON and the objects or assets it names, so the same Kennel is read once with links, as content,
 * and once without, as data from outside.
 */
#include "engine/reflect/Reflect.h"

#include "engine/core/OrderedMap.h"

#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>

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

// Has one member for each case the tests need: a property with a getter and a setter, a private
// field, a static method, a method that takes and returns references, an overloaded one and a
// private one.
class Cat final : public Animal {
public:
    // The narrow parameter lets a call fail on range: 21 fits, while 70000 is above the 32767 that
    // 16 bits can hold.
    static int Twice(std::int16_t number) { return 2 * number; }

    float weight() const { return _weight; }
    // Never stores less than 1, so a test can tell a write through the setter from a write
    // straight into the field.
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

// Each field takes another path through JSON: text, an enum by name, a map with number keys, an
// optional, a list of mixed values and a pointer to a further record.
struct Diary {
    std::string title = "none";
    Mood mood = Mood::Calm;
    OrderedMap<int, bool> days;
    std::optional<float> score;
    std::vector<Value> extras;
    std::shared_ptr<Diary> next;

    REFLECT_RECORD(Diary, title, mood, days, score, extras, next)
};

/// Members of the kinds that content fills through its links.
class Kennel final : public Object {
public:
    Ref<Cat> resident;
    std::shared_ptr<Animal> visitor;
    Value note;
    Diary diary;

    // A getter with no setter makes this a member that can be read but not set.
    int size() const { return 2; }

    REFLECTED
};

REFLECT(Kennel, Object, resident, visitor, note, diary, size)

/// Answers every name with its own cat, and every asset with a new one; remembers what it was asked.
class CatLinks final : public JsonLinks {
public:
    Object* FindObject(std::string_view path, const Type& type) override {
        asked.push_back(fmt::format("{} {}", type.name(), path));
        // Hands out the address of its own member, so the links must live as long as the pointer
        // is in use.
        return &cat;
    }
    std::shared_ptr<Object> LoadAsset(std::string_view path, const Type& type) override {
        asked.push_back(fmt::format("{} {}", type.name(), path));
        return std::make_shared<Cat>();
    }

    Cat cat;
    std::vector<std::string> asked;
};

/// Copyable, and no more.
struct Pinned {
    // This constructor takes away the default one, so no value of the type can be made from
    // nothing.
    explicit Pinned(int) {}
};

// Goes through the written text and not just the Json tree, so digits lost in printing would show.
template <class T> T RoundTrip(const T& value) { return FromJson<T>(Json::Parse(ToJson(value).Dump())); }

TEST(ReflectTest, MembersAreDescribedAsTheyAreDeclared) {
    const Type& type = *Type::Find("Testing.Cat");
    EXPECT_EQ(Type::FindByAnyName("Cat"), &type);
    EXPECT_EQ(type.base(), &TypeOf<Animal>());

    std::vector<std::string> described;
    for (const Member& member : type.members()) {
        described.push_back(std::string(member.isPublic ? "public " : "") + (member.isProperty ? "property " : "") +
                            std::string(member.name));
    }
    // Only Cat's own members are listed, not the inherited legs. The getter and setter named
    // weight make one property.
    EXPECT_THAT(described, ElementsAre("public property weight", "_weight"));
    EXPECT_TRUE(type.FindMethod("Twice")->isStatic);
    EXPECT_FALSE(type.FindMethod("Purr")->isPublic);
    // Two overloads share the name, so a lookup by name cannot settle on one.
    EXPECT_TRUE(type.FindMethod("Jump")->isAmbiguous());
    EXPECT_EQ(type.FindMethod("Befriend")->signature(), "Ref<Testing.Animal> Befriend(Ref<Testing.Animal>, string)");

    const auto cat = type.Create();
    // The int 0 is accepted for a float property, and the setter raises it to 1. The field read
    // next shows that Set went through the setter.
    type.FindMember("weight")->Set(cat.get(), 0);
    EXPECT_EQ(type.FindMember("_weight")->Get(cat.get()).As<float>(), 1);
    EXPECT_EQ(type.FindMethod("get_weight")->Invoke(cat.get()).ToString(), "1");
    // Speak is described on Animal alone: the lookup reaches the base type, and the virtual call
    // still ends in Cat.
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

    // In turn: a number too large for 16 bits, a text where a number is due, and a missing
    // argument.
    EXPECT_THROW(call("Twice", nullptr, {70000}), Error);
    EXPECT_THROW(call("Twice", nullptr, {"21"}), Error);
    EXPECT_THROW(call("Twice", nullptr, {}), Error);
    // A method that is not static needs an instance, and one of the right type: dog is an Animal
    // but no Cat.
    EXPECT_THROW(call("Purr", nullptr, {}), Error);
    EXPECT_THROW(call("Purr", &dog, {}), Error);
    EXPECT_THROW(call("Jump", &cat, {}), Error);
    // The parameter is a reference, so null cannot stand for it.
    EXPECT_THROW(call("Befriend", &cat, {nullptr, "hi"}), Error);
}

TEST(ReflectTest, AValueOwnsItsContentAndIsReadExactly) {
    // A hundred characters do not fit inside a string object, so the text lies on the heap and a
    // shallow copy would lose it when large is overwritten.
    Value large = Diary{.title = std::string(100, 'x')};
    const Value copy = large;
    large = 5;
    EXPECT_EQ(copy.As<Diary>().title.size(), 100U);
    // As does no conversion between number types: an int is not read as a float, although Set
    // above takes one for a float member.
    EXPECT_THROW(large.As<float>(), Error);
    EXPECT_EQ(large, Value(5));

    const Value shared = std::shared_ptr<Animal>(std::make_shared<Cat>());
    // Held as a pointer to Animal, yet read as Cat: the object's real type decides. A plain Animal
    // is refused below.
    EXPECT_EQ(shared.As<std::shared_ptr<Cat>>()->Speak(), "meow");
    // Two handles of different kinds are equal when they point to the same object.
    EXPECT_EQ(shared, Value(shared.As<Ref<Cat>>()));
    EXPECT_FALSE(Value(std::make_shared<Animal>()).Is<Ref<Cat>>());
    EXPECT_EQ(Value(true).ToString() + Value(Mood::Wild).ToString() + Value(0.1f).ToString(), "TrueWild0.1");
}

TEST(ReflectTest, AValueCanBeAssignedWhatItHolds) {
    for (const bool moves : {false, true}) {
        Value outer = std::vector<Value>{Value(Diary{.title = std::string(100, 'x')})};
        // This refers to a Value inside the content of outer. Assigning it to outer replaces the
        // very content that holds the source, so the new content must be secured before the old is
        // destroyed.
        Value& inner = static_cast<std::vector<Value>*>(outer.data())->front();
        if (moves) {
            outer = std::move(inner);
        } else {
            outer = inner;
        }
        EXPECT_EQ(outer.As<Diary>().title.size(), 100U) << moves;
    }
}

TEST(ReflectTest, AValueComparesOnlyWhatItCan) {
    EXPECT_EQ(Value(), Value());
    // Values of different types are unequal even when their numbers match.
    EXPECT_NE(Value(0), Value(0.0f));
    EXPECT_NE(Value(5), Value());
    const Value list = std::vector<int>{1};
    // The list is unequal even to itself, because a vector's content is not compared.
    EXPECT_NE(list, list);
}

TEST(ReflectTest, AValueSaysWhatItCannotDo) {
    Cat cat;
    // Each attempt is paired with a part of the message it must give. The lambdas run one by one
    // inside the matcher, so one failure does not hide the others.
    for (const auto& [attempt, message] : std::initializer_list<std::pair<std::function<void()>, std::string>>{
             {[] { Value::Default(TypeOf<Pinned>()); }, "has no default value"},
             {[] { Value::FromJson(TypeOf<Pinned>(), Json()); }, "cannot be read from JSON"},
             {[] { Value(Pinned(1)).ToJson(); }, "cannot be written as JSON"},
             {[] { Value::FromJson(TypeOf<int>(), Json("five")); }, "expected a number, found a text"},
             {[] { Value().As<int>(); }, "Cannot convert an empty value to int."},
             {[&cat] { Value(&cat).As<int>(); }, "Cannot convert Testing.Cat to int."},
         }) {
        EXPECT_THAT(attempt, ThrowsMessage<Error>(HasSubstr(message)));
    }
    EXPECT_EQ(Value::FromJson(TypeOf<Mood>(), Json("Wild")).As<Mood>(), Mood::Wild);
    // A Value has no fixed form of its own to read into, so it keeps the JSON as it came.
    EXPECT_EQ(Value::FromJson(TypeOf<Value>(), Json::Parse("[1]")).As<Json>().Dump(), "[1]");
    EXPECT_EQ(Value().ToJson().Dump(), "null");
}

TEST(ReflectTest, DataIsShownWithTwoDecimals) {
    EXPECT_EQ(Value(Vec3(1, 0.5f, -2)).ToString(), "(1.00, 0.50, -2.00)");
    // The constructor takes w first, but the text shows x, y, z and then w.
    EXPECT_EQ(Value(Quat(1, 0, 0, 0)).ToString(), "(0.00, 0.00, 0.00, 1.00)");
    EXPECT_EQ(Value(Color{0, 0.5f, 1, 1}).ToString(), "RGBA(0.00, 0.50, 1.00, 1.00)");
    EXPECT_EQ(Value(Json::Parse(R"({"a":[1]})")).ToString(), R"({"a":[1]})");
}

TEST(ReflectTest, DataKeepsItsLayoutInJson) {
    const Mat4 moved = glm::translate(Mat4(1), Vec3(1, 2, 3));
    const Json matrix = ToJson(moved);
    // The names give row, then column, so the translation stands in column 3: 1 + 2 + 3 = 6. A
    // transposed matrix would have it in row 3, where m30 must be 0.
    EXPECT_EQ(matrix.At("m03").AsNumber() + matrix.At("m13").AsNumber() + matrix.At("m23").AsNumber(), 6);
    EXPECT_EQ(matrix.At("m30").AsNumber(), 0);
    EXPECT_EQ(RoundTrip(moved), moved);

    const Quat turned = Euler({10, 20, 30});
    EXPECT_EQ(RoundTrip(turned), turned);
    // Three numbers are read as angles. A quaternion and its negative are the same turn, so the
    // absolute dot product is compared with 1, with room for rounding.
    EXPECT_GT(std::abs(glm::dot(FromJson<Quat>(Json::Parse("[10, 20, 30]")), turned)), 1 - 1e-6f);
    EXPECT_EQ(RoundTrip(Rect{{1, 2}, {3, 4}}), (Rect{{1, 2}, {3, 4}}));
    EXPECT_EQ(RoundTrip(Vec4(1, 2, 3, 4)), Vec4(1, 2, 3, 4));
    EXPECT_EQ(RoundTrip(Color{0.25f, 0.5f, 0.75f, 0.1f}), (Color{0.25f, 0.5f, 0.75f, 0.1f}));
}

TEST(ReflectTest, ContentWritesDataShortly) {
    // One number fills all components, and a vector component left out becomes 0.
    EXPECT_EQ(FromJson<Vec3>(Json::Parse("2")), Vec3(2));
    EXPECT_EQ(FromJson<Vec3>(Json::Parse(R"({"y": 5})")), Vec3(0, 5, 0));
    EXPECT_EQ(FromJson<Vec2>(Json::Parse("[1, 2]")), Vec2(1, 2));
    EXPECT_EQ(FromJson<Color>(Json::Parse(R"("#ff0000")")), (Color{1, 0, 0, 1}));
    // Colour components left out become 1, not 0: here alpha, and below red, green and blue.
    EXPECT_EQ(FromJson<Color>(Json::Parse("[0, 0, 0]")), (Color{0, 0, 0, 1}));
    EXPECT_EQ(FromJson<Color>(Json::Parse(R"({"a": 0.5})")), (Color{1, 1, 1, 0.5f}));
    EXPECT_THAT([] { FromJson<Vec3>(Json::Parse("[1, 2]")); }, ThrowsMessage<Error>(HasSubstr("expected 3 numbers")));
    EXPECT_THAT([] { FromJson<Color>(Json::Parse(R"("#12")")); },
                ThrowsMessage<Error>(HasSubstr(R"("#12" is not a valid Color)")));
}

TEST(ReflectTest, ContentNamesObjectsAndAssetsThroughItsLinks) {
    CatLinks links;
    Kennel kennel;
    kennel.diary.title = "kept";
    ReadJson(kennel, Json::Parse(R"({"resident": "Yard/Tom", "visitor": "animals/rex", "note": [1, "two"],
                             "diary": {"mood": "Wild"}})"),
             &links);
    EXPECT_EQ(kennel.resident, &links.cat);
    EXPECT_EQ(kennel.visitor->Speak(), "meow");
    // The links are asked with the type the member is declared with, so visitor asks for an Animal
    // although it receives a Cat.
    EXPECT_THAT(links.asked, ElementsAre("Cat Yard/Tom", "Animal animals/rex"));
    EXPECT_EQ(kennel.note.As<Json>().Dump(), R"([1,"two"])");
    // Reading an inner record changes just the members that the JSON names.
    EXPECT_EQ(kennel.diary.title, "kept");
    EXPECT_EQ(kennel.diary.mood, Mood::Wild);

    EXPECT_THAT([&] { ReadJson(kennel, Json::Parse(R"({"size": 3})"), &links); },
                ThrowsMessage<Error>(HasSubstr("size: this member cannot be set")));
    EXPECT_THAT([&] { ReadJson(kennel, Json::Parse(R"({"sise": 3})"), &links); },
                ThrowsMessage<Error>(HasSubstr(R"(Kennel has no member "sise")")));
}

TEST(ReflectTest, DataFromOutsideNamesNoObjectOrAsset) {
    Kennel kennel;
    EXPECT_THROW(ReadJson(kennel, Json::Parse(R"({"resident": "Yard/Tom"})")), Error);
    EXPECT_THROW(ReadJson(kennel, Json::Parse(R"({"visitor": "animals/rex"})")), Error);
    EXPECT_FALSE(kennel.resident || kennel.visitor);

    // Without links a pointer can still be filled from an object written in place. The members
    // size and sise, errors when read with links, are passed over here.
    ReadJson(kennel, Json::Parse(R"({"visitor": {"legs": 3}, "size": 3, "sise": 3})"));
    EXPECT_EQ(kennel.visitor->legs, 3);
}

TEST(ReflectTest, RecordsGoToAndFromJson) {
    const std::string text = R"({"title":"a\"b","mood":"Wild","days":{"3":true,"1":false},"score":0.1,)"
                             R"("extras":[1,null,{"x":[]}],"next":null})";
    // The map keeps the order of its keys, 3 before 1, and number keys are written as text. Equal
    // text also shows that the escaped quote, the null and 0.1 survive.
    EXPECT_EQ(ToJson(FromJson<Diary>(Json::Parse(text))).Dump(), text);
    // Names are matched by case, so Title is not title, and the default stays.
    EXPECT_EQ(FromJson<Diary>(Json::Parse(R"({"Title":"other case"})")).title, "none");
    EXPECT_THAT([] { FromJson<Diary>(Json::Parse(R"({"next":{"mood":"Sad"}})")); },
                ThrowsMessage<Error>(HasSubstr("next: mood: \"Sad\"")));
    // Inherited members come first, and the private _weight is left out.
    EXPECT_EQ(ToJson(Cat()).Dump(), R"({"legs":4,"weight":3})");

    const auto circular = std::make_shared<Diary>();
    circular->next = circular;
    EXPECT_THROW(ToJson(circular), Error);
    // The record owns itself through next, so without this its count would never reach zero and it
    // would not be freed.
    circular->next = nullptr;
}

} // namespace
} // namespace Testing
