#pragma once
#include <cstddef>
#include <memory>
#include <utility>

#include "framework/RuntimeException.h"

/// A counted reference; it may hold nothing. Using an empty one throws NilObjectException.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> p) : m_p(std::move(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : m_p(other.shared()) {}

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!m_p)
            throw NilObjectException();
        return *m_p;
    }
    explicit operator bool() const { return static_cast<bool>(m_p); }
    bool IsNil() const { return !m_p; }
    T* get() const { return m_p.get(); }
    const std::shared_ptr<T>& shared() const { return m_p; }
    void Reset() { m_p.reset(); }

    /// A reference of a derived type, or nothing when the object is not of that type.
    template <class U>
    Ref<U> Cast() const { return Ref<U>(std::dynamic_pointer_cast<U>(m_p)); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_p == b.m_p; }
    friend bool operator!=(const Ref& a, const Ref& b) { return a.m_p != b.m_p; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.m_p; }
    friend bool operator!=(const Ref& a, std::nullptr_t) { return static_cast<bool>(a.m_p); }

private:
    std::shared_ptr<T> m_p;
};

/// Creates a new object and returns the first reference to it.
template <class T, class... Args>
Ref<T> New(Args&&... args)
{
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}
