#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tavrin {

// Keeps a handler on a Signal for as long as it lives. It may outlive the signal.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
  Connection& operator=(Connection other) noexcept {
    std::swap(disconnect_, other.disconnect_);
    return *this;
  }
  ~Connection() {
    if (disconnect_) disconnect_();
  }

 private:
  std::function<void()> disconnect_;
};

// A list of handlers, called oldest first. A raise walks the list as it was when the raise began, so
// handlers added or removed meanwhile count from the next one.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Adds a handler for the rest of the signal's life: for a widget wired to the screen that owns it.
  void Add(Handler handler) { Append(std::move(handler)); }

  [[nodiscard]] Connection Connect(Handler handler) {
    const Handler* added = Append(std::move(handler));
    return Connection([weak = std::weak_ptr(state_), added] {
      const auto state = weak.lock();
      if (!state) return;
      auto remaining = std::make_shared<List>(*state->handlers);
      std::erase_if(*remaining, [added](const auto& entry) { return entry.get() == added; });
      state->handlers = std::move(remaining);
    });
  }

  void operator()(Args... args) const {
    if (!state_) return;
    const auto snapshot = state_->handlers;
    for (const auto& handler : *snapshot) (*handler)(args...);
  }

 private:
  using List = std::vector<std::shared_ptr<const Handler>>;
  struct State {
    std::shared_ptr<const List> handlers = std::make_shared<List>();
  };

  const Handler* Append(Handler handler) {
    if (!state_) state_ = std::make_shared<State>();
    auto longer = std::make_shared<List>(*state_->handlers);
    longer->push_back(std::make_shared<const Handler>(std::move(handler)));
    state_->handlers = longer;
    return longer->back().get();
  }

  std::shared_ptr<State> state_;
};

}  // namespace tavrin
