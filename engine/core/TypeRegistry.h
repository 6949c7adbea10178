#pragma once
// Reflection: every component type describes itself once, next to its code, with
//
//     REGISTER_COMPONENT(Coconut, Interactable) {
//         type.Field("text", &Coconut::text).Method("Interact", &Coconut::Interact);
//     }
//
// The same table serves the scene loader, UI bindings, animation events, timers and host
// callbacks called by name, the runner's dump and the tests.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Event;
struct TypeInfo;

enum class FieldKind { Bool, Int, Float, String, Vector2, Vector3, Color, Quaternion, ObjectRef, ComponentRef, List, Event, AudioClip };

// How a field's value is stored. Lists and references carry the operations the loader and the
// dump need, so neither has to know the field's C++ type.
struct FieldType {
    FieldKind kind;
    const TypeInfo* refType = nullptr;     // ComponentRef: the component type referred to
    const FieldType* element = nullptr;    // List: the element type
    const std::vector<std::string>* choices = nullptr;  // String: the only values scene data may give
    Object* (*getRef)(const void*) = nullptr;
    void (*setRef)(void*, Object*) = nullptr;
    size_t (*listSize)(const void*) = nullptr;
    void (*listResize)(void*, size_t) = nullptr;
    void* (*listAt)(void*, size_t) = nullptr;
};

struct FieldInfo {
    std::string name;
    const FieldType* type;
    void* (*address)(Component*, size_t offsetHolder) = nullptr;
    size_t member = 0;  // opaque: read by `address`
    void* Address(Component& c) const { return address(&c, member); }
};

struct MethodInfo {
    std::string name;
    ArgumentKind parameter;
    std::function<void(Component&, const Argument&)> call;
};

// The lifecycle hooks a class overrides, found at compile time so the frame loop visits only them.
struct HookSet {
    bool update = false;
    bool fixedUpdate = false;
    bool lateUpdate = false;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    HookSet hooks;
    std::function<Component*(GameObject&)> addTo;  // null for abstract types
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    bool IsA(const TypeInfo& other) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    // Own and inherited fields, base first.
    std::vector<const FieldInfo*> AllFields() const;
};

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static void Add(TypeInfo& info);
    // Calls a registered method by name with an argument converted to its parameter.
    // Returns false (and writes why to `error`) when the method or the argument does not fit.
    static bool Call(Component& target, const std::string& method, const Argument& arg, std::string* error = nullptr);
};

template <class T>
TypeInfo& TypeOf();

namespace detail {

template <class T>
struct HookProbe : T {
    using T::Update;
    using T::FixedUpdate;
    using T::LateUpdate;
};

template <class T, class Base>
constexpr bool Overrides(void (Base::*)()) { return !std::is_same_v<Base, typename T::HookRoot>; }

template <class T>
HookSet HooksOf() {
    if constexpr (std::is_final_v<T>) {
        return {true, true, true};
    } else {
        return {Overrides<T>(&HookProbe<T>::Update), Overrides<T>(&HookProbe<T>::FixedUpdate),
                Overrides<T>(&HookProbe<T>::LateUpdate)};
    }
}

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class M>
const FieldType& FieldTypeOf();

// A wrapper that stores its value as its first member (or as its only, non-virtual base) and names
// it `ReflectedAs` is reflected as that value: scene data and copies write the value in place,
// code assigns through the wrapper.
template <class M>
concept ReflectsAsValue = requires { typename M::ReflectedAs; } &&
                          (std::is_standard_layout_v<M> || std::is_base_of_v<typename M::ReflectedAs, M>);

template <class M>
FieldType MakeFieldType() {
    if constexpr (ReflectsAsValue<M>) return MakeFieldType<typename M::ReflectedAs>();
    else if constexpr (std::is_same_v<M, bool>) return {FieldKind::Bool};
    else if constexpr (std::is_same_v<M, int>) return {FieldKind::Int};
    else if constexpr (std::is_same_v<M, float>) return {FieldKind::Float};
    else if constexpr (std::is_same_v<M, std::string>) return {FieldKind::String};
    else if constexpr (std::is_same_v<M, Vector2>) return {FieldKind::Vector2};
    else if constexpr (std::is_same_v<M, Vector3>) return {FieldKind::Vector3};
    else if constexpr (std::is_same_v<M, Color>) return {FieldKind::Color};
    else if constexpr (std::is_same_v<M, Quaternion>) return {FieldKind::Quaternion};
    else if constexpr (std::is_same_v<M, Event>) return {FieldKind::Event};
    else if constexpr (std::is_same_v<M, AudioClip>) return {FieldKind::AudioClip};
    else if constexpr (IsRef<M>::value) {
        using Target = typename IsRef<M>::Target;
        FieldType t{std::is_same_v<Target, GameObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef};
        if constexpr (!std::is_same_v<Target, GameObject>) t.refType = &TypeOf<Target>();
        t.getRef = [](const void* p) -> Object* { return static_cast<const M*>(p)->Get(); };
        t.setRef = [](void* p, Object* o) { *static_cast<M*>(p) = M(static_cast<Target*>(o)); };
        return t;
    } else if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        FieldType t{FieldKind::List};
        t.element = &FieldTypeOf<E>();
        t.listSize = [](const void* p) { return static_cast<const M*>(p)->size(); };
        t.listResize = [](void* p, size_t n) { static_cast<M*>(p)->resize(n); };
        t.listAt = [](void* p, size_t i) -> void* { return &(*static_cast<M*>(p))[i]; };
        return t;
    } else {
        static_assert(sizeof(M) == 0, "field type not supported by reflection");
    }
}

template <class M>
const FieldType& FieldTypeOf() {
    static const FieldType type = MakeFieldType<M>();
    return type;
}

template <class Arg>
constexpr ArgumentKind ParameterKind() {
    using A = std::remove_cvref_t<Arg>;
    if constexpr (std::is_same_v<A, int>) return ArgumentKind::Int;
    else if constexpr (std::is_same_v<A, float>) return ArgumentKind::Float;
    else if constexpr (std::is_same_v<A, bool>) return ArgumentKind::Bool;
    else if constexpr (std::is_same_v<A, std::string>) return ArgumentKind::String;
    else static_assert(sizeof(A) == 0, "methods called by name take no argument, or an int, float, bool or string");
}

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class M>
    TypeBuilder& Field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f{name, &detail::FieldTypeOf<M>()};
        // The member pointer is kept in a small static table; `member` is its index.
        f.member = Members<C, M>().size();
        Members<C, M>().push_back(member);
        f.address = [](Component* c, size_t index) -> void* {
            return &(static_cast<T*>(c)->*(Members<C, M>()[index]));
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A text field that scene data may only set to one of `choices`: another value is refused at
    // load, naming the field, as a mistyped kind of shape or light should be.
    template <class C>
    TypeBuilder& Choice(const char* name, std::string C::*member, const std::vector<std::string>& choices) {
        Field(name, member);
        static std::deque<FieldType> types;  // stable addresses, one per choice field
        types.push_back(detail::FieldTypeOf<std::string>());
        types.back().choices = &choices;
        info_.fields.back().type = &types.back();
        return *this;
    }

    // A field of a plain object the component holds by value (a helper that is not a component),
    // listed under `name` as if it were the component's own. The member may belong to a base of
    // the helper, so helpers that share a base share its fields.
    template <class C, class H, class B, class M>
    TypeBuilder& Field(const char* name, H C::*holder, M B::*member) {
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<B, H>);
        FieldInfo f{name, &detail::FieldTypeOf<M>()};
        f.member = Nested<C, H, B, M>().size();
        Nested<C, H, B, M>().push_back({holder, member});
        f.address = [](Component* c, size_t index) -> void* {
            const auto& [h, m] = Nested<C, H, B, M>()[index];
            return &((static_cast<T*>(c)->*h).*m);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class C, class R>
    TypeBuilder& Method(const char* name, R (C::*method)()) {
        info_.methods.push_back({name, ArgumentKind::None, [method](Component& c, const Argument&) {
                                     (static_cast<T&>(c).*method)();
                                 }});
        return *this;
    }

    template <class C, class R, class A>
    TypeBuilder& Method(const char* name, R (C::*method)(A)) {
        using Plain = std::remove_cvref_t<A>;
        info_.methods.push_back({name, detail::ParameterKind<A>(), [method](Component& c, const Argument& a) {
                                     (static_cast<T&>(c).*method)(std::get<Plain>(a));
                                 }});
        return *this;
    }

    static bool Register(const char* name, const TypeInfo* base, void (*describe)(TypeBuilder<T>&)) {
        TypeInfo& info = TypeOf<T>();
        info.name = name;
        info.base = base;
        TypeBuilder<T> builder(info);
        describe(builder);
        TypeRegistry::Add(info);
        return true;
    }

private:
    template <class C, class M>
    static std::vector<M C::*>& Members() {
        static std::vector<M C::*> members;
        return members;
    }
    template <class C, class H, class B, class M>
    static std::vector<std::pair<H C::*, M B::*>>& Nested() {
        static std::vector<std::pair<H C::*, M B::*>> members;
        return members;
    }
    TypeInfo& info_;
};

// Defined in GameObject.h, where adding a component is known.
template <class T>
Component* AddComponentOfType(GameObject& object);

template <class T>
TypeInfo& TypeOf() {
    static TypeInfo info = [] {
        TypeInfo t;
        t.hooks = detail::HooksOf<T>();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            t.addTo = [](GameObject& o) { return AddComponentOfType<T>(o); };
        return t;
    }();
    return info;
}

}  // namespace engine

#define REGISTER_COMPONENT(Type, Base)                                                              \
    static void Describe_##Type(::engine::TypeBuilder<Type>& type);                                \
    [[maybe_unused]] static const bool registered_##Type =                                         \
        ::engine::TypeBuilder<Type>::Register(#Type, &::engine::TypeOf<Base>(), &Describe_##Type); \
    static void Describe_##Type([[maybe_unused]] ::engine::TypeBuilder<Type>& type)
