#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace corecode {

// The name of the item selected in the inventory bar; empty when nothing is selected.
using SelectedItem = std::optional<std::string>;

// The function of a mouse listener, with an identity, so that unregistering can find "the same
// function" again (std::function cannot be compared): a method bound to an object equals every
// other binding of that method on that object; any other function equals only its own copies.
class MouseFunc {
    template <class M>
    struct ClassOf;
    template <class C, class R, class... A>
    struct ClassOf<R (C::*)(A...)> {
        using type = C;
    };
    template <auto Method>
    using MethodClass = typename ClassOf<decltype(Method)>::type;

public:
    using Fn = std::function<void(const SelectedItem&)>;

    MouseFunc() = default;
    MouseFunc(std::nullptr_t) {}
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, MouseFunc> && std::is_invocable_v<F&, const SelectedItem&>)
    MouseFunc(F fn) : m_fn(std::move(fn)) {
        if (!m_fn) return;
        // Only the control block matters: it outlives the token as long as a copy refers to it.
        const auto token = std::make_shared<char>(0);
        m_identity = token;
    }

    // Binds a method to an object held weakly: the object is held strongly during a call, and a
    // call after it has gone does nothing.
    template <auto Method, class T>
    static MouseFunc bind(const std::shared_ptr<T>& owner) {
        MouseFunc f;
        if (!owner) return f;
        f.m_fn = [weak = std::weak_ptr<T>(owner)](const SelectedItem& item) {
            if (const std::shared_ptr<T> o = weak.lock()) ((*o).*Method)(item);
        };
        // Kept as the method's own class, so boundObject() can give it back as that.
        f.m_identity = std::shared_ptr<const MethodClass<Method>>(owner);
        f.m_method = &s_methodKey<Method>;
        return f;
    }

    // The object a binding of Method calls; null for any other function, or once the object has
    // gone. Tells what a registered listener is (a hotspot, and which items it takes).
    template <auto Method>
    std::shared_ptr<MethodClass<Method>> boundObject() const {
        if (m_method != &s_methodKey<Method>) return nullptr;
        return std::static_pointer_cast<MethodClass<Method>>(std::const_pointer_cast<void>(m_identity.lock()));
    }

    explicit operator bool() const { return static_cast<bool>(m_fn); }
    void operator()(const SelectedItem& item) const {
        if (m_fn) m_fn(item);
    }
    bool operator==(const MouseFunc& other) const {
        return m_method == other.m_method && !m_identity.owner_before(other.m_identity) &&
               !other.m_identity.owner_before(m_identity);
    }

private:
    // One distinct address per bound method. Not const, so no linker ever folds two of them.
    template <auto Method>
    static inline char s_methodKey = 0;

    Fn m_fn;
    std::weak_ptr<const void> m_identity;
    const void* m_method = nullptr;
};

} // namespace corecode
