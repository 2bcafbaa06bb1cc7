#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "platform/canvas.h"

namespace nolie {

/// Unpacks atlas pages ahead of the picture that first shows them, one after another on a thread of its
/// own, so that the drawing thread only has to upload them. What it holds ready never passes its room.
class PageReader {
public:
    /// Called on the reader's thread; what it throws is thrown again by `take`.
    using Unpack = std::function<Image(int page)>;

    explicit PageReader(Unpack unpack);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;
    ~PageReader();

    /// Queues, in this order, the pages that are not being read or ready already: before all others if
    /// they are soon to be shown, after them otherwise.
    enum class Order { soon, later };
    void ask(const std::vector<int>& pages, Order order);
    /// Whether `take` has the page, ready or being read. A page that is only queued leaves the queue, for
    /// the caller to read it at once.
    bool claim(int page);
    /// The claimed page, once it is unpacked.
    Image take(int page);
    /// Of the pages ready, unclaimed and unpacked without fault, the one read first; none if there is
    /// none. Taking it does not wait.
    std::optional<int> firstReady() const;
    /// Forgets the pages, queued or ready, that are not marked.
    void keepOnly(const std::vector<bool>& pages);
    /// How many bytes of pages it may hold ready. A page that turns out not to fit is let go, to be read
    /// when it is shown, and so are those read last once there is less room than they hold.
    void setRoom(std::size_t bytes);
    std::size_t readyBytes() const;
    /// Waits until nothing is queued or being read; false if that takes longer than `limit`.
    bool waitUntilIdle(std::chrono::milliseconds limit);

private:
    struct Ready {
        Image image;
        std::exception_ptr error;
        long readAt = 0;  ///< how many pages had been read before, with this one
    };

    void work(const std::stop_token& stop);
    bool mayRead() const { return !queue_.empty() && readyBytes_ < room_; }

    Unpack unpack_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<int> queue_;
    int reading_ = -1;
    bool dropReading_ = false;  ///< forgotten while it was being read
    std::set<int> claimed_;
    std::map<int, Ready> ready_;
    std::size_t readyBytes_ = 0;
    long pagesRead_ = 0;
    std::size_t room_ = 0;
    std::jthread worker_;  ///< last, so that it stops before the rest goes
};

}  // namespace nolie
