#pragma once
// A bounded set of database connections shared by the request threads. A thread borrows one for one piece of
// work; connections are made when first needed, up to the limit, and a thread that finds none free waits.
// A connection found broken is dropped instead of returned, and a new one is made the next time.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace server {

template <class Connection>
class ConnectionPool {
 public:
  using Factory = std::function<std::unique_ptr<Connection>()>;

  ConnectionPool(Factory make, size_t limit) : make_(std::move(make)), limit_(limit < 1 ? 1 : limit) {}

  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> c) : pool_(&pool), c_(std::move(c)) {}
    Lease(Lease&& other) noexcept : pool_(other.pool_), c_(std::move(other.c_)), broken_(other.broken_) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Lease& operator=(Lease&&) = delete;
    ~Lease() {
      if (c_) pool_->Return(std::move(c_), broken_);
    }
    Connection& operator*() { return *c_; }
    Connection* operator->() { return c_.get(); }
    // The connection is not returned to the pool (it failed in a way that may have left it unusable).
    void MarkBroken() { broken_ = true; }

   private:
    ConnectionPool* pool_;
    std::unique_ptr<Connection> c_;
    bool broken_ = false;
  };

  // Throws whatever the factory throws when a new connection cannot be made.
  Lease Borrow() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return !idle_.empty() || open_ < limit_; });
    if (!idle_.empty()) {
      auto c = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(c));
    }
    ++open_;
    lock.unlock();
    try {
      return Lease(*this, make_());
    } catch (...) {
      lock.lock();
      --open_;
      freed_.notify_one();
      throw;
    }
  }

 private:
  void Return(std::unique_ptr<Connection> c, bool broken) {
    std::lock_guard lock(mutex_);
    if (broken) {
      --open_;
      c.reset();
    } else {
      idle_.push_back(std::move(c));
    }
    freed_.notify_one();
  }

  Factory make_;
  size_t limit_;
  size_t open_ = 0;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::mutex mutex_;
  std::condition_variable freed_;
};

}  // namespace server
