#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gm {

// Base of everything that a weak handle can point at.
class Tracked {
public:
    // Names one life of one object: a slot is reused, its generation is not.
    struct Id {
        uint32_t slot = 0, generation = 0;

        bool IsAlive() const { return generation != 0 && generations_[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    Id Identity() const { return id_; }
    bool IsAlive() const { return id_.IsAlive(); }

protected:
    // Makes every handle read as absent, ahead of the release of the memory.
    void Expire();

private:
    static inline uint32_t* generations_ = nullptr;
    Id id_;
};

[[noreturn]] void FailOnAbsentHandle();

// A weak handle: it reads as absent once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), id_(target ? target->Identity() : Tracked::Id{}) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return id_.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.IsAlive()) FailOnAbsentHandle();
        return target_;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    Tracked::Id id_;
};

}  // namespace gm
