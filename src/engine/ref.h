#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace tavrin {

// Something the scene owns and everyone else watches through a Ref.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

 protected:
  // Every Ref reads as none from here on.
  void Expire() { life_.reset(); }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void FailOnEmptyRef();

// A weak handle to a node, a component or an interface that a component implements. It is used like
// the pointer it converts to, and reads as null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : object_(object) {
    if (!object) return;
    if constexpr (std::is_base_of_v<Object, U>) {
      life_ = static_cast<const Object*>(object)->life_;
    } else {
      life_ = dynamic_cast<const Object&>(*object).life_;
    }
  }

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.expired() ? nullptr : object_; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (life_.expired()) FailOnEmptyRef();
    return object_;
  }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace tavrin
